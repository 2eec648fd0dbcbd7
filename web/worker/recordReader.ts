// Reads a replay file for its match record. Every byte is checked exactly as the full reader checks it (tags,
// lengths, counts, nesting, map key kinds, the end of the input), so a damaged file fails with the same
// message at the same fault; but values are built only where the record reads them. The rest, above all the
// card-status list that every record repeats, is walked over without building anything.
import { field } from "./fields";
import { maxDepth, Reader, ReadFault, type ReadResult, type Value, type ValueMap } from "./messagePack";
import { fieldSizes, heldSizes, Kind, Tag, tagKinds, unsignedAt } from "./messagePackFormat";

/**
 * What the record reads of a value. A container of another kind than the shape expects is walked over and
 * stands as an empty container of its own kind: the record reads only its kind, never its contents.
 */
type Shape =
  | { kind: "all" }
  /** a map of which only these keys are read */
  | { kind: "map"; fields: Fields }
  /** a list of which only the element at position 1 is read (an action's payload) */
  | { kind: "second"; element: Shape }
  /** the match's records: the card snapshot is the first non-empty card-status list among them */
  | { kind: "records"; element: Shape }
  /** a record's card-status list: read whole until a card snapshot has been found, then walked over */
  | { kind: "snapshot" };

/** The keys of a map shape, as texts and as their UTF-8 bytes, and the shape of each key's value. */
interface Fields {
  names: string[];
  bytes: Uint8Array[];
  shapes: Shape[];
}

const all: Shape = { kind: "all" };
const mapOf = (fields: Record<string, Shape>): Shape => ({
  kind: "map",
  fields: {
    names: Object.keys(fields),
    bytes: Object.keys(fields).map((name) => new TextEncoder().encode(name)),
    shapes: Object.values(fields),
  },
});
const allOf = (...keys: string[]): Shape => mapOf(Object.fromEntries(keys.map((key) => [key, all])));

/** The keys of an action's payload that the card events read. */
export const payloadKeys = [
  "CardId",
  "UserId",
  "OwnerId",
  "PlayerId",
  "CardDataId",
  "AttackId",
  "SourceCardId",
  "EffectId",
  "DamageReason",
  "DamageSource",
  "MoveCount",
  "TokenType",
  "OriginZoneId",
  "TargetZoneId",
  "CardIds",
];

const recordShape = mapOf({
  Index: all,
  GameState: mapOf({ BoardStatus: allOf("Turn", "TurnPlayer"), CardsStatus: { kind: "snapshot" } }),
  Action: mapOf({
    ActionType: all,
    ActionReason: all,
    Group: all,
    PlayerId: all,
    Payload: { kind: "second", element: allOf(...payloadKeys) },
  }),
});

/** The parts of a replay that the match record, its decks, metadata and card events read. */
const replayShape = mapOf({
  Time: all,
  Result: all,
  IsDraw: all,
  IsInterrupted: all,
  LocalPlayerId: all,
  CharaIds: all,
  OpponentCharaIds: all,
  MatchSetting: allOf("Version", "AiScript", "BotCardList"),
  InitData: allOf("PlayersData", "AllCardsData", "CardZones", "TokenZones", "SelectedCards"),
  Records: { kind: "records", element: recordShape },
});

/** Reads the whole input as one MessagePack value, built only as far as the match record reads it. */
export function readForRecord(bytes: Uint8Array): ReadResult {
  const reader = new RecordReader(bytes);
  try {
    const value = reader.shaped(replayShape, 0) as Value;
    if (reader.position !== bytes.length) return { error: "Trailing replay bytes" };
    return { value };
  } catch (fault) {
    if (fault instanceof ReadFault) return { error: fault.message };
    throw fault;
  }
}

const skipped = Symbol("skipped");

class RecordReader extends Reader {
  /** Whether a record of the current records list had a non-empty card-status list. */
  private snapshotFound = false;

  /** Reads a value as the shape says; `skipped` for a card-status list that is no longer needed. */
  shaped(shape: Shape, depth: number): Value | typeof skipped {
    if (shape.kind === "all") return this.value(depth);
    if (shape.kind === "snapshot") {
      if (!this.snapshotFound) return this.value(depth);
      this.skip(depth);
      return skipped;
    }
    if (depth > maxDepth) throw new ReadFault("Invalid nesting");
    const tag = this.bytes[this.position];
    const kind = tagKinds[tag];
    const isMap = kind === Kind.Map;
    if (!isMap && kind !== Kind.List) return this.value(depth);
    if (isMap !== (shape.kind === "map")) {
      this.skip(depth);
      return isMap ? {} : [];
    }
    this.position++;
    const count = this.size(tag);
    this.checkCount(count);
    if (shape.kind === "map") return this.shapedMap(shape.fields, count, depth);
    if (shape.kind === "records") this.snapshotFound = false;
    const list: Value[] = new Array(count);
    for (let index = 0; index < count; index++) {
      if (shape.kind === "second" && index !== 1) {
        this.skip(depth + 1);
        list[index] = null;
        continue;
      }
      const element = this.shaped(shape.element, depth + 1) as Value;
      list[index] = element;
      if (shape.kind === "records" && !this.snapshotFound) this.snapshotFound = hasCardStatus(element);
    }
    return list;
  }

  private shapedMap(fields: Fields, count: number, depth: number): ValueMap {
    const map: ValueMap = {};
    const bytes = this.bytes;
    for (let pair = 0; pair < count; pair++) {
      const tag = bytes[this.position];
      let index: number;
      if (depth + 1 <= maxDepth && tag >= Tag.fixStr && tag <= Tag.fixStrLast && bytes[this.position + 1] !== 0xef) {
        // A short text key without a byte-order mark: it names a field exactly when its bytes do.
        this.position++;
        const length = heldSizes[tag];
        index = fieldIndex(fields, bytes, this.take(length), length);
      } else {
        index = fields.names.indexOf(this.key(depth + 1));
      }
      if (index < 0) {
        this.skip(depth + 1);
        continue;
      }
      const value = this.shaped(fields.shapes[index], depth + 1);
      if (value !== skipped) map[fields.names[index]] = value;
    }
    return map;
  }

  /** Walks over one value with every check of the full reader, building nothing. */
  private skip(depth: number): void {
    this.position = walkOver(this.bytes, this.position, depth);
  }
}

// The walk's stack: per open list or map, the items (elements, or keys and values) still to come, whether it
// is a map, and whether it is itself a map key (which fails once it has been walked).
const itemsLeft = new Float64Array(maxDepth + 2);
const isMapLevel = new Uint8Array(maxDepth + 2);
const isKeyLevel = new Uint8Array(maxDepth + 2);

/**
 * Walks over the value at `start`, read at `depth`, and returns the position after it. Fails exactly where
 * and as the full reader fails: the nesting test before each tag, each fixed part taken whole, container
 * counts against the bytes left, a map key's kind tested once the key has been read.
 */
export function walkOver(bytes: Uint8Array, start: number, depth: number): number {
  const end = bytes.length;
  let position = start;
  // The open container's state, kept in locals; the stack holds the containers around it.
  let level = 0;
  let left = 1;
  let inMap = false;
  let isKeyContainer = false;
  // Every item of a container lies one level deeper than the container, so the nesting test that the full
  // reader makes before each tag is made once, when a container with items opens.
  if (depth > maxDepth) throw new ReadFault("Invalid nesting");
  for (;;) {
    if (left === 0) {
      if (isKeyContainer) throw new ReadFault("Invalid map key");
      if (level === 0) return position;
      level--;
      left = itemsLeft[level];
      inMap = isMapLevel[level] === 1;
      isKeyContainer = isKeyLevel[level] === 1;
      continue;
    }
    let isKey = inMap && (left & 1) === 0;
    if (isKey) {
      // Pairs of a short text key and a scalar value that is whole in its tag byte or a short text, the
      // bulk of a replay, in a tight loop; anything else (or a pair cut short) goes the general way below.
      while (left >= 2) {
        const keyTag = bytes[position];
        // Written so that the end of the input, where the tag reads as undefined, leaves the loop too.
        if (!(keyTag >= Tag.fixStr && keyTag <= Tag.fixStrLast)) break;
        const at = position + 1 + (keyTag - Tag.fixStr);
        if (at >= end) break;
        const next = at + pairValueSize[bytes[at]];
        if (next === at || next > end) break;
        position = next;
        left -= 2;
      }
      if (left === 0) continue;
    }
    if (isKey && position < end && bytes[position] >= Tag.fixStr && bytes[position] <= Tag.fixStrLast) {
      // A short text key, the common case, taken with its value in one step.
      const keyEnd = position + 1 + (bytes[position] - Tag.fixStr);
      if (keyEnd > end) throw truncated();
      position = keyEnd;
      left--;
      isKey = false;
    }
    left--;
    if (position >= end) throw truncated();
    const tag = bytes[position++];
    if (tag <= Tag.positiveFixIntLast || tag >= Tag.negativeFixInt) continue;
    const kind = tagKinds[tag];
    // The count of a list or map, the length of a text or bytes, the data bytes of a number or an extension.
    let size = heldSizes[tag];
    const field = fieldSizes[tag];
    if (field !== 0) {
      if (field > end - position) throw truncated();
      size = unsignedAt(bytes, position, field);
      position += field;
    }
    if (kind >= Kind.List) {
      if (kind === Kind.Unused) throw new ReadFault("Unsupported MessagePack tag 193");
      if (size > end - position) throw new ReadFault("Invalid container size");
      if (size > 0 && depth + level + 1 > maxDepth) throw new ReadFault("Invalid nesting");
      itemsLeft[level] = left;
      isMapLevel[level] = inMap ? 1 : 0;
      isKeyLevel[level] = isKeyContainer ? 1 : 0;
      level++;
      inMap = kind === Kind.Map;
      left = inMap ? size * 2 : size;
      isKeyContainer = isKey;
      continue;
    }
    if (kind === Kind.Extension) {
      // Its type byte.
      if (position >= end) throw truncated();
      position += 1;
    }
    if (size > end - position) throw truncated();
    position += size;
    if (isKey && kind > Kind.Text) throw new ReadFault("Invalid map key");
  }
}

/**
 * The bytes a value takes, from its tag, for the values the walk's pair loop takes whole: those that are
 * whole in their tag byte, and short texts; 0 for every other tag.
 */
const pairValueSize = new Uint8Array(256);
for (let tag = 0; tag < 256; tag++) {
  const kind = tagKinds[tag];
  const wholeInTag = (kind === Kind.Number && heldSizes[tag] === 0) || kind === Kind.Nil || kind === Kind.Boolean;
  const shortText = kind === Kind.Text && fieldSizes[tag] === 0;
  if (wholeInTag || shortText) pairValueSize[tag] = 1 + heldSizes[tag];
}

function truncated(): ReadFault {
  return new ReadFault("Truncated MessagePack");
}

/** The position of the field whose name is the `length` bytes at `start`, or −1. */
function fieldIndex(fields: Fields, bytes: Uint8Array, start: number, length: number): number {
  const names = fields.bytes;
  search: for (let index = 0; index < names.length; index++) {
    const name = names[index];
    if (name.length !== length) continue;
    for (let offset = 0; offset < length; offset++) if (name[offset] !== bytes[start + offset]) continue search;
    return index;
  }
  return -1;
}

/** Whether a record holds a non-empty card-status list. */
function hasCardStatus(record: Value): boolean {
  const cards = field(field(record, "GameState"), "CardsStatus");
  return Array.isArray(cards) && cards.length > 0;
}
