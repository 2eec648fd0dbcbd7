import { decode, encode, ExtData } from "@msgpack/msgpack";
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { decodeMessagePack, type Value } from "./messagePack";

const readerMessages = new Set([
  "Truncated MessagePack",
  "Invalid nesting",
  "Invalid container size",
  "Invalid map key",
  "Unsupported MessagePack tag 193",
  "Trailing replay bytes",
]);

/** What an encoder can write: every MessagePack kind, extensions included. */
const encodable = fc.letrec((tie) => ({
  value: fc.oneof(
    { depthSize: "small", withCrossShrink: true },
    fc.constant(null),
    fc.boolean(),
    fc.integer({ min: -(2 ** 31), max: 2 ** 32 - 1 }),
    fc.maxSafeInteger(),
    fc.bigInt({ min: -(2n ** 63n), max: 2n ** 64n - 1n }),
    fc.double(),
    fc.string({ unit: "binary", maxLength: 40 }),
    fc.string({ unit: "grapheme-ascii", minLength: 25, maxLength: 300 }),
    fc.uint8Array({ maxLength: 40 }),
    fc
      .record({ type: fc.integer({ min: 0, max: 127 }), data: fc.uint8Array({ maxLength: 20 }) })
      .map(({ type, data }) => new ExtData(type, data)),
    fc.array(tie("value"), { maxLength: 6 }),
    // @msgpack/msgpack refuses the key "__proto__" (the reader keeps it as an own entry; see the unit tests).
    fc.dictionary(
      fc.string({ unit: "binary", maxLength: 12 }).filter((key) => key !== "__proto__"),
      tie("value"),
      { maxKeys: 6 },
    ),
  ),
})).value;

/**
 * The other decoder's tree under the reader's conventions: safe 64-bit integers as numbers, extensions as
 * nil, a leading byte-order mark of every text (keys too) dropped.
 */
function underReaderConventions(value: unknown): unknown {
  if (typeof value === "string") return withoutMark(value);
  if (typeof value === "bigint")
    return value >= -BigInt(Number.MAX_SAFE_INTEGER) && value <= BigInt(Number.MAX_SAFE_INTEGER)
      ? Number(value)
      : value;
  if (value instanceof ExtData || value instanceof Date) return null;
  if (value instanceof Uint8Array) return value;
  if (Array.isArray(value)) return value.map(underReaderConventions);
  if (value !== null && typeof value === "object") {
    const result: Record<string, unknown> = {};
    for (const [key, item] of Object.entries(value)) result[withoutMark(key)] = underReaderConventions(item);
    return result;
  }
  return value;
}

function withoutMark(text: string): string {
  return text.startsWith("\uFEFF") ? text.slice(1) : text;
}

function plain(value: Value): unknown {
  if (value instanceof Uint8Array) return Uint8Array.from(value);
  if (Array.isArray(value)) return value.map(plain);
  if (value !== null && typeof value === "object") {
    const result: Record<string, unknown> = {};
    for (const [key, item] of Object.entries(value)) result[key] = plain(item);
    return result;
  }
  return value;
}

describe("decodeMessagePack against @msgpack/msgpack", () => {
  it("gives the same tree for any value an encoder writes", () => {
    fc.assert(
      fc.property(encodable, fc.boolean(), (value, forceFloat32) => {
        const bytes = encode(value, { useBigInt64: true, forceFloat32 });
        const theirs = underReaderConventions(decode(bytes, { useBigInt64: true }));
        const ours = decodeMessagePack(bytes);
        expect("value" in ours).toBe(true);
        if ("value" in ours) expect(plain(ours.value)).toEqual(theirs);
      }),
      { numRuns: 1500 },
    );
  });

  it("returns a value or one of the six messages for any bytes, and never throws", () => {
    fc.assert(
      fc.property(fc.uint8Array({ maxLength: 200 }), (bytes) => {
        const result = decodeMessagePack(bytes);
        if ("error" in result) expect(readerMessages).toContain(result.error);
      }),
      { numRuns: 5000 },
    );
  });

  it("fails every proper prefix of an encoded value with a reader message", () => {
    fc.assert(
      fc.property(encodable, fc.nat(), (value, cut) => {
        const bytes = encode(value, { useBigInt64: true });
        if (bytes.length < 2) return;
        const result = decodeMessagePack(bytes.subarray(0, cut % bytes.length));
        expect("error" in result).toBe(true);
        if ("error" in result) expect(readerMessages).toContain(result.error);
      }),
      { numRuns: 1000 },
    );
  });
});
