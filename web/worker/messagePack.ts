// A strict MessagePack reader for one replay file: exactly one value covering the whole input, nesting and
// container counts bounded, every fault one of six fixed messages. `decodeMessagePack` builds the whole tree:
// the worker itself reads replays with the record reader (recordReader.ts), which builds only what the match
// record reads and is held to this reader, the reference, by the tests and the decoder benchmark. The `Reader`
// class holds the steps both share.
import { setEntry } from "./ownEntries";
import { fieldSizes, heldSizes, Kind, Tag, tagKinds, unsignedAt } from "./messagePackFormat";
import { decodeUtf8 } from "./utf8";

/** One value of the tree. Maps are plain objects with text keys; bytes are views into the input. */
export type Value = null | boolean | number | bigint | string | Uint8Array | Value[] | ValueMap;
export interface ValueMap {
  [key: string]: Value;
}

export type ReaderMessage =
  | "Truncated MessagePack"
  | "Invalid nesting"
  | "Invalid container size"
  | "Invalid map key"
  | "Unsupported MessagePack tag 193"
  | "Trailing replay bytes";

export type ReadResult = { value: Value } | { error: ReaderMessage };

export const maxDepth = 100;
const safeMax = Number.MAX_SAFE_INTEGER;
const twoTo32 = 4294967296;
const cachedKeyLength = 16;
const keyCacheSlots = 512;

export class ReadFault {
  constructor(readonly message: ReaderMessage) {}
}

/** Reads the whole input as one MessagePack value. */
export function decodeMessagePack(bytes: Uint8Array): ReadResult {
  const reader = new Reader(bytes);
  try {
    const value = reader.value(0);
    if (reader.position !== bytes.length) return { error: "Trailing replay bytes" };
    return { value };
  } catch (fault) {
    if (fault instanceof ReadFault) return { error: fault.message };
    throw fault;
  }
}

/** The reader's position and its steps, shared with readers that build only parts of the tree. */
export class Reader {
  position = 0;
  protected readonly view: DataView;
  private readonly keyCache = {
    lengths: new Uint8Array(keyCacheSlots),
    starts: new Uint32Array(keyCacheSlots),
    texts: new Array<string>(keyCacheSlots).fill(""),
  };

  constructor(protected readonly bytes: Uint8Array) {
    this.view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  }

  /** Moves past `length` bytes and returns where they start; fails when fewer are left. */
  protected take(length: number): number {
    const start = this.position;
    if (length > this.bytes.length - start) throw new ReadFault("Truncated MessagePack");
    this.position = start + length;
    return start;
  }

  value(depth: number): Value {
    if (depth > maxDepth) throw new ReadFault("Invalid nesting");
    const tag = this.bytes[this.take(1)];
    if (tag <= Tag.positiveFixIntLast) return tag;
    if (tag >= Tag.negativeFixInt) return tag - 256;
    // The maps, lists and texts whose size the tag holds, the bulk of a replay, before the table's kinds.
    if (tag <= Tag.fixMapLast) return this.map(heldSizes[tag], depth);
    if (tag <= Tag.fixArrayLast) return this.list(heldSizes[tag], depth);
    if (tag <= Tag.fixStrLast) return this.text(heldSizes[tag]);
    switch (tagKinds[tag]) {
      case Kind.Map:
        return this.map(this.size(tag), depth);
      case Kind.List:
        return this.list(this.size(tag), depth);
      case Kind.Text:
        return this.text(this.size(tag));
      case Kind.Number:
        return this.number(tag);
      case Kind.Nil:
        return null;
      case Kind.Boolean:
        return tag === Tag.true;
      case Kind.Binary:
        return this.binary(this.size(tag));
      case Kind.Extension:
        return this.skipExtension(this.size(tag));
      default:
        throw new ReadFault("Unsupported MessagePack tag 193");
    }
  }

  /** The count, length or data size of the value that `tag` opens: held in the tag, or taken from its field. */
  protected size(tag: number): number {
    const field = fieldSizes[tag];
    return field === 0 ? heldSizes[tag] : unsignedAt(this.bytes, this.take(field), field);
  }

  /** A number whose data follows its tag (the fixints are whole in theirs): the data taken and read. */
  private number(tag: number): number | bigint {
    const at = this.take(heldSizes[tag]);
    const view = this.view;
    switch (tag) {
      case Tag.uint8:
        return this.bytes[at];
      case Tag.uint16:
        return view.getUint16(at);
      case Tag.uint32:
        return view.getUint32(at);
      case Tag.uint64:
        return this.uint64(at);
      case Tag.int8:
        return view.getInt8(at);
      case Tag.int16:
        return view.getInt16(at);
      case Tag.int32:
        return view.getInt32(at);
      case Tag.int64:
        return this.int64(at);
      case Tag.float32:
        return view.getFloat32(at);
      default:
        return view.getFloat64(at);
    }
  }

  protected checkCount(count: number): void {
    if (count > this.bytes.length - this.position) throw new ReadFault("Invalid container size");
  }

  private list(count: number, depth: number): Value[] {
    this.checkCount(count);
    const list: Value[] = new Array(count);
    for (let index = 0; index < count; index++) list[index] = this.value(depth + 1);
    return list;
  }

  private map(count: number, depth: number): ValueMap {
    this.checkCount(count);
    const map: ValueMap = {};
    for (let pair = 0; pair < count; pair++) {
      const key = this.key(depth + 1);
      const value = this.value(depth + 1);
      if (key === "__proto__") setEntry(map, key, value);
      else map[key] = value;
    }
    return map;
  }

  /** A map key: texts as they are, numbers and big integers as their text; anything else fails. */
  protected key(depth: number): string {
    if (depth > maxDepth) throw new ReadFault("Invalid nesting");
    const tag = this.bytes[this.position];
    if (tag >= Tag.fixStr && tag <= Tag.fixStrLast) {
      this.position++;
      const length = heldSizes[tag];
      return length <= cachedKeyLength ? this.cachedText(length) : this.text(length);
    }
    const key = this.value(depth);
    switch (typeof key) {
      case "string":
        return key;
      case "number":
        return String(key);
      case "bigint":
        return key.toString();
      default:
        throw new ReadFault("Invalid map key");
    }
  }

  /**
   * A short key text, decoded once per distinct byte sequence in this read: replays repeat a few dozen
   * keys hundreds of thousands of times, and handing back the same string keeps building maps cheap.
   */
  private cachedText(length: number): string {
    const start = this.take(length);
    const bytes = this.bytes;
    let hash = length;
    for (let index = start; index < start + length; index++) hash = Math.imul(hash ^ bytes[index], 0x01000193);
    const slot = (hash ^ (hash >>> 15)) & (keyCacheSlots - 1);
    const cache = this.keyCache;
    if (cache.lengths[slot] === length + 1) {
      const cachedStart = cache.starts[slot];
      let same = true;
      for (let offset = 0; offset < length; offset++) {
        if (bytes[cachedStart + offset] !== bytes[start + offset]) {
          same = false;
          break;
        }
      }
      if (same) return cache.texts[slot];
    }
    const text = decodeUtf8(bytes, start, start + length);
    cache.lengths[slot] = length + 1;
    cache.starts[slot] = start;
    cache.texts[slot] = text;
    return text;
  }

  private text(length: number): string {
    const start = this.take(length);
    return decodeUtf8(this.bytes, start, start + length);
  }

  private binary(length: number): Uint8Array {
    const start = this.take(length);
    return this.bytes.subarray(start, start + length);
  }

  /** An extension of any type is skipped whole (its type byte and data) and stands as nil. */
  private skipExtension(length: number): null {
    this.take(1);
    this.take(length);
    return null;
  }

  private uint64(start: number): number | bigint {
    const high = this.view.getUint32(start);
    const low = this.view.getUint32(start + 4);
    const value = high * twoTo32 + low;
    return high < 0x200000 ? value : this.view.getBigUint64(start);
  }

  private int64(start: number): number | bigint {
    const high = this.view.getInt32(start);
    const low = this.view.getUint32(start + 4);
    const value = high * twoTo32 + low;
    return value >= -safeMax && value <= safeMax ? value : this.view.getBigInt64(start);
  }
}
