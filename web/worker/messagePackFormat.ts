// The MessagePack format as the worker's readers read it: the tags by name, what each tag opens (its kind, and
// where its count, length or data size stands) and the big-endian reading of counts and lengths. The full-tree
// reader, the record reader and its walk all read the format from here.

/** The tag bytes by name; a range of tags by its first and last. */
export const enum Tag {
  positiveFixInt = 0x00,
  positiveFixIntLast = 0x7f,
  fixMap = 0x80,
  fixMapLast = 0x8f,
  fixArray = 0x90,
  fixArrayLast = 0x9f,
  fixStr = 0xa0,
  fixStrLast = 0xbf,
  nil = 0xc0,
  /** the one tag that MessagePack never uses */
  neverUsed = 0xc1,
  false = 0xc2,
  true = 0xc3,
  bin8 = 0xc4,
  bin16 = 0xc5,
  bin32 = 0xc6,
  ext8 = 0xc7,
  ext16 = 0xc8,
  ext32 = 0xc9,
  float32 = 0xca,
  float64 = 0xcb,
  uint8 = 0xcc,
  uint16 = 0xcd,
  uint32 = 0xce,
  uint64 = 0xcf,
  int8 = 0xd0,
  int16 = 0xd1,
  int32 = 0xd2,
  int64 = 0xd3,
  fixExt1 = 0xd4,
  fixExt2 = 0xd5,
  fixExt4 = 0xd6,
  fixExt8 = 0xd7,
  fixExt16 = 0xd8,
  str8 = 0xd9,
  str16 = 0xda,
  str32 = 0xdb,
  array16 = 0xdc,
  array32 = 0xdd,
  map16 = 0xde,
  map32 = 0xdf,
  negativeFixInt = 0xe0,
  negativeFixIntLast = 0xff,
}

/** What a tag opens. The kinds up to `Text` may stand as map keys. */
export const enum Kind {
  Number,
  Text,
  Nil,
  Boolean,
  Binary,
  /** a type byte and data, skipped whole */
  Extension,
  List,
  Map,
  /** the tag MessagePack never uses */
  Unused,
}

/** Each tag's kind. */
export const tagKinds = new Uint8Array(256);
/** The bytes of the count or length field after each tag (1, 2 or 4), or 0 where the tag holds its size. */
export const fieldSizes = new Uint8Array(256);
/**
 * The size each tag without a field holds: a list's element count, a map's pair count, a text's length, the
 * data bytes of a number or an extension (not counting the extension's type byte); 0 where there is none.
 */
export const heldSizes = new Uint8Array(256);

/** The format's rows: a tag or range of tags, its kind, its field size, and the size it holds. */
const formats: [first: Tag, last: Tag, kind: Kind, field: 0 | 1 | 2 | 4, held: number | "offset in range"][] = [
  [Tag.positiveFixInt, Tag.positiveFixIntLast, Kind.Number, 0, 0],
  [Tag.fixMap, Tag.fixMapLast, Kind.Map, 0, "offset in range"],
  [Tag.fixArray, Tag.fixArrayLast, Kind.List, 0, "offset in range"],
  [Tag.fixStr, Tag.fixStrLast, Kind.Text, 0, "offset in range"],
  [Tag.nil, Tag.nil, Kind.Nil, 0, 0],
  [Tag.neverUsed, Tag.neverUsed, Kind.Unused, 0, 0],
  [Tag.false, Tag.true, Kind.Boolean, 0, 0],
  [Tag.bin8, Tag.bin8, Kind.Binary, 1, 0],
  [Tag.bin16, Tag.bin16, Kind.Binary, 2, 0],
  [Tag.bin32, Tag.bin32, Kind.Binary, 4, 0],
  [Tag.ext8, Tag.ext8, Kind.Extension, 1, 0],
  [Tag.ext16, Tag.ext16, Kind.Extension, 2, 0],
  [Tag.ext32, Tag.ext32, Kind.Extension, 4, 0],
  [Tag.float32, Tag.float32, Kind.Number, 0, 4],
  [Tag.float64, Tag.float64, Kind.Number, 0, 8],
  [Tag.uint8, Tag.uint8, Kind.Number, 0, 1],
  [Tag.uint16, Tag.uint16, Kind.Number, 0, 2],
  [Tag.uint32, Tag.uint32, Kind.Number, 0, 4],
  [Tag.uint64, Tag.uint64, Kind.Number, 0, 8],
  [Tag.int8, Tag.int8, Kind.Number, 0, 1],
  [Tag.int16, Tag.int16, Kind.Number, 0, 2],
  [Tag.int32, Tag.int32, Kind.Number, 0, 4],
  [Tag.int64, Tag.int64, Kind.Number, 0, 8],
  [Tag.fixExt1, Tag.fixExt1, Kind.Extension, 0, 1],
  [Tag.fixExt2, Tag.fixExt2, Kind.Extension, 0, 2],
  [Tag.fixExt4, Tag.fixExt4, Kind.Extension, 0, 4],
  [Tag.fixExt8, Tag.fixExt8, Kind.Extension, 0, 8],
  [Tag.fixExt16, Tag.fixExt16, Kind.Extension, 0, 16],
  [Tag.str8, Tag.str8, Kind.Text, 1, 0],
  [Tag.str16, Tag.str16, Kind.Text, 2, 0],
  [Tag.str32, Tag.str32, Kind.Text, 4, 0],
  [Tag.array16, Tag.array16, Kind.List, 2, 0],
  [Tag.array32, Tag.array32, Kind.List, 4, 0],
  [Tag.map16, Tag.map16, Kind.Map, 2, 0],
  [Tag.map32, Tag.map32, Kind.Map, 4, 0],
  [Tag.negativeFixInt, Tag.negativeFixIntLast, Kind.Number, 0, 0],
];

for (const [first, last, kind, field, held] of formats) {
  for (let tag = first; tag <= last; tag++) {
    tagKinds[tag] = kind;
    fieldSizes[tag] = field;
    heldSizes[tag] = held === "offset in range" ? tag - first : held;
  }
}

/** A big-endian unsigned number of 1, 2 or 4 bytes at `at`. */
export function unsignedAt(bytes: Uint8Array, at: number, size: number): number {
  if (size === 1) return bytes[at];
  if (size === 2) return (bytes[at] << 8) | bytes[at + 1];
  return ((bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]) >>> 0;
}
