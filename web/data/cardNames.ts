// The card-name table: card key -> [Korean, Japanese, English]. Bundled from data/card-names.json.
import table from "../../data/card-names.json";
import { ownEntries } from "./ownEntries";

export type CardNames = readonly [korean: string, japanese: string, english: string];

export const cardNames: Readonly<Record<string, CardNames>> = ownEntries(table as unknown as Record<string, CardNames>);
