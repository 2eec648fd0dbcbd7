// How the art matcher compares names: Unicode NFKC, then lower case.
export function normaliseName(text: string): string {
  return text.normalize("NFKC").toLowerCase();
}
