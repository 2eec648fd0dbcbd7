// Goddess numbers as the record writes them, and the draft rule.
import { equal, field, type Field } from "./fields";
import type { Value } from "./messagePack";

/** A failure of the build with its own text (the reader's failures travel separately). */
export class BuildFault {
  constructor(readonly text: string) {}
}

/** The numbers of a goddess list in ascending order, joined with ","; a missing list gives "". */
export function goddessText(parent: Field, key: string): string {
  const list = field(parent, key);
  if (list === undefined) return "";
  if (list === null) throw new BuildFault(`Error: Goddess list ${key} is nil`);
  if (!Array.isArray(list)) return "";
  const numbers = list.map((item) => {
    if (typeof item !== "number") throw new BuildFault(`Error: Goddess list ${key} holds a value that is not a number`);
    return item;
  });
  return numbers
    .sort((a, b) => a - b)
    .map(String)
    .join(",");
}

/** `CharaIds` of the first `PlayersData` entry whose `ID` equals the player, else the candidates. */
export function chosenText(playersData: readonly Value[], player: Field, candidates: string): string {
  const entry = playersData.find((item) => equal(field(item, "ID"), player));
  const chosen = entry === undefined ? "" : goddessText(entry, "CharaIds");
  return chosen === "" ? candidates : chosen;
}

/** Three distinct candidates above 0, two distinct chosen goddesses among them. */
export function sidePassesDraft(candidates: string, chosen: string): boolean {
  const candidateParts = candidates.split(",");
  if (candidateParts.length !== 3 || new Set(candidateParts).size !== 3) return false;
  if (!candidateParts.every((part) => Number(part) > 0)) return false;
  const chosenParts = chosen.split(",");
  return (
    chosenParts.length === 2 &&
    chosenParts[0] !== chosenParts[1] &&
    chosenParts.every((part) => candidateParts.includes(part))
  );
}
