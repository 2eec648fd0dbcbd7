// The card-type table: card key -> [main type 1..3, sub-type 0..2]. Bundled from data/card-types.json.
import table from "../../data/card-types.json";
import { ownEntries } from "./ownEntries";

export type CardType = readonly [mainType: number, subType: number];

export const cardTypes: Readonly<Record<string, CardType>> = ownEntries(table as unknown as Record<string, CardType>);
