// Turns the listed picture files into the page's map of pictures: each file gives its key, and a card
// without a picture of its own borrows the picture of another edition of the same card.
import type { CardNames } from "../data/cardNames";
import type { ArtIndex } from "./artIndex";
import { editionBase } from "./editionBase";

export interface ArtMatcherTables {
  cardNames: Readonly<Record<string, CardNames>>;
  artKeyForPath: (path: string) => string;
  /** the page's locale-aware text comparison, for the last tie */
  compare: (left: string, right: string) => number;
}

const finalNumber = /_\d+$/;

function setPrefix(key: string): string {
  return key.slice(0, 2);
}

/** How a lender relates to the borrower: same edition base, or only after a final number is removed. */
function lendsTo(lender: string, borrower: string): "base" | "number" | undefined {
  const lenderBase = editionBase(lender);
  const borrowerBase = editionBase(borrower);
  if (lenderBase === borrowerBase) return "base";
  if (
    setPrefix(lender) !== setPrefix(borrower) &&
    lenderBase.replace(finalNumber, "") === borrowerBase.replace(finalNumber, "")
  ) {
    return "number";
  }
  return undefined;
}

export function createMatchArtFiles(tables: ArtMatcherTables): (paths: string[]) => ArtIndex {
  const { cardNames, artKeyForPath, compare } = tables;

  return (paths) => {
    // Keys come from file names, so the maps have no inherited members for a name to collide with.
    const ownPaths: Record<string, string> = Object.create(null);
    for (const path of paths) ownPaths[artKeyForPath(path)] = path;

    // The cards with a picture of their own, by their Korean and Japanese names; only these lend.
    const lendersByNames = new Map<string, string[]>();
    for (const key of Object.keys(ownPaths)) {
      if (!Object.hasOwn(cardNames, key)) continue;
      const [korean, japanese] = cardNames[key];
      const names = JSON.stringify([korean, japanese]);
      lendersByNames.set(names, [...(lendersByNames.get(names) ?? []), key]);
    }

    const result: ArtIndex = { paths: Object.assign(Object.create(null), ownPaths), editions: Object.create(null) };
    for (const [key, [korean, japanese]] of Object.entries(cardNames)) {
      if (Object.hasOwn(ownPaths, key) || japanese === "") continue;
      const lenders = lendersByNames.get(JSON.stringify([korean, japanese])) ?? [];
      const candidates = lenders
        .map((lender) => ({ lender, relation: lendsTo(lender, key) }))
        .filter((candidate) => candidate.relation !== undefined);
      if (candidates.length === 0) continue;
      candidates.sort(
        (left, right) =>
          Number(right.relation === "base") - Number(left.relation === "base") ||
          Number(setPrefix(right.lender) === setPrefix(key)) - Number(setPrefix(left.lender) === setPrefix(key)) ||
          left.lender.length - right.lender.length ||
          compare(left.lender, right.lender),
      );
      const chosen = candidates[0].lender;
      result.paths[key] = ownPaths[chosen];
      result.editions[key] = chosen;
    }
    return result;
  };
}
