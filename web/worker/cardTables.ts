// The worker's own copies of the card-type table and the card-data-id table (bundled from data/).
import typeTable from "../../data/card-types.json";
import idTable from "../../data/card-ids.json";
import { ownEntries } from "../data/ownEntries";

/** card key -> [main type, sub-type] */
export const cardTypes: Readonly<Record<string, readonly [number, number]>> = ownEntries(
  typeTable as unknown as Record<string, readonly [number, number]>,
);

/** card-data id as decimal text -> card key */
export const cardIdTable: Readonly<Record<string, string>> = ownEntries(idTable);
