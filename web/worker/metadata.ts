// One player's card facts from the card snapshot: main type with sub-type, and cost.
import type { SideMetadata } from "./gameRecord";
import { equal, field, type Field } from "./fields";
import { lookup, setEntry } from "./ownEntries";
import type { Value } from "./messagePack";

export function sideMetadata(
  snapshot: readonly Value[],
  player: Field,
  resolve: (id: Field) => string | undefined,
  cardTypes: Readonly<Record<string, readonly [number, number]>>,
): SideMetadata {
  const metadata: SideMetadata = { types: {}, costs: {} };
  for (const entry of snapshot) {
    if (!equal(field(entry, "OwnerId"), player)) continue;
    const key = resolve(field(entry, "ID"));
    if (key === undefined) continue;
    const cost = field(entry, "Cost");
    if (typeof cost === "number" && Number.isInteger(cost) && cost >= 0) setEntry(metadata.costs, key, cost);
    const mainType = field(entry, "MainType");
    if (mainType === undefined || mainType === null) continue;
    if (mainType === 1 || mainType === 2 || mainType === 3) {
      setEntry(metadata.types, key, [mainType, subType(field(entry, "SubType"), lookup(cardTypes, key), mainType)]);
    } else {
      setEntry(metadata.types, key, null);
    }
  }
  return metadata;
}

/** The snapshot's sub-type when given, else the table's when its main type agrees, else 0. */
function subType(given: Field, row: readonly [number, number] | undefined, mainType: number): number {
  if (typeof given === "number") return given;
  if (typeof given === "bigint") return Number(given);
  return row !== undefined && row[0] === mainType ? row[1] : 0;
}
