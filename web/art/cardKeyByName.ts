// The index from a normalised card name to its card, or to null when several cards share the name.
import type { CardNames } from "../data/cardNames";
import { normaliseName } from "./normaliseName";

export type CardKeyByName = ReadonlyMap<string, string | null>;

/**
 * Each card's distinct non-empty names, normalised, in the table's order: a name met for the first time
 * maps to its card; a name that an earlier card already has maps to null for good.
 */
export function buildCardKeyByName(cardNames: Readonly<Record<string, CardNames>>): CardKeyByName {
  const index = new Map<string, string | null>();
  for (const [key, names] of Object.entries(cardNames)) {
    const distinct = new Set(names.filter((name) => name !== "").map(normaliseName));
    for (const name of distinct) index.set(name, index.has(name) ? null : key);
  }
  return index;
}
