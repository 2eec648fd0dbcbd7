// A strict MessagePack reader for one replay file: exactly one value covering the whole input, nesting and
// container counts bounded, every fault one of six fixed messages.
import { setEntry } from "./fields";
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
    if (tag <= 0x7f) return tag;
    if (tag >= 0xe0) return tag - 256;
    if (tag <= 0x8f) return this.map(tag - 0x80, depth);
    if (tag <= 0x9f) return this.list(tag - 0x90, depth);
    if (tag <= 0xbf) return this.text(tag - 0xa0);
    const view = this.view;
    switch (tag) {
      case 0xc0:
        return null;
      case 0xc2:
        return false;
      case 0xc3:
        return true;
      case 0xc4:
        return this.binary(this.bytes[this.take(1)]);
      case 0xc5:
        return this.binary(view.getUint16(this.take(2)));
      case 0xc6:
        return this.binary(view.getUint32(this.take(4)));
      case 0xc7:
        return this.skipExtension(this.bytes[this.take(1)]);
      case 0xc8:
        return this.skipExtension(view.getUint16(this.take(2)));
      case 0xc9:
        return this.skipExtension(view.getUint32(this.take(4)));
      case 0xca:
        return view.getFloat32(this.take(4));
      case 0xcb:
        return view.getFloat64(this.take(8));
      case 0xcc:
        return this.bytes[this.take(1)];
      case 0xcd:
        return view.getUint16(this.take(2));
      case 0xce:
        return view.getUint32(this.take(4));
      case 0xcf:
        return this.uint64();
      case 0xd0:
        return view.getInt8(this.take(1));
      case 0xd1:
        return view.getInt16(this.take(2));
      case 0xd2:
        return view.getInt32(this.take(4));
      case 0xd3:
        return this.int64();
      case 0xd4:
        return this.skipExtension(1);
      case 0xd5:
        return this.skipExtension(2);
      case 0xd6:
        return this.skipExtension(4);
      case 0xd7:
        return this.skipExtension(8);
      case 0xd8:
        return this.skipExtension(16);
      case 0xd9:
        return this.text(this.bytes[this.take(1)]);
      case 0xda:
        return this.text(view.getUint16(this.take(2)));
      case 0xdb:
        return this.text(view.getUint32(this.take(4)));
      case 0xdc:
        return this.list(view.getUint16(this.take(2)), depth);
      case 0xdd:
        return this.list(view.getUint32(this.take(4)), depth);
      case 0xde:
        return this.map(view.getUint16(this.take(2)), depth);
      case 0xdf:
        return this.map(view.getUint32(this.take(4)), depth);
      default:
        // 0xc1, the one tag that MessagePack never uses.
        throw new ReadFault("Unsupported MessagePack tag 193");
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
    if (tag >= 0xa0 && tag <= 0xbf) {
      this.position++;
      const length = tag - 0xa0;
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

  private uint64(): number | bigint {
    const start = this.take(8);
    const high = this.view.getUint32(start);
    const low = this.view.getUint32(start + 4);
    const value = high * twoTo32 + low;
    return high < 0x200000 ? value : this.view.getBigUint64(start);
  }

  private int64(): number | bigint {
    const start = this.take(8);
    const high = this.view.getInt32(start);
    const low = this.view.getUint32(start + 4);
    const value = high * twoTo32 + low;
    return value >= -safeMax && value <= safeMax ? value : this.view.getBigInt64(start);
  }
}
