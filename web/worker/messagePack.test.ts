import { encode } from "@msgpack/msgpack";
import { describe, expect, it } from "vitest";
import { decodeMessagePack, type ReadResult } from "./messagePack";

const read = (...bytes: number[]): ReadResult => decodeMessagePack(Uint8Array.from(bytes));
const nestedLists = (depth: number, innermost: number[]): number[] => [...Array(depth).fill(0x91), ...innermost];

describe("decodeMessagePack: values", () => {
  it.each<[string, number[], unknown]>([
    ["nil", [0xc0], null],
    ["false / true", [0x92, 0xc2, 0xc3], [false, true]],
    ["positive and negative fixint", [0x92, 0x7f, 0xe0], [127, -32]],
    ["uint 8/16/32", [0x93, 0xcc, 0xff, 0xcd, 0xff, 0xff, 0xce, 0xff, 0xff, 0xff, 0xff], [255, 65535, 4294967295]],
    ["int 8/16/32", [0x93, 0xd0, 0x80, 0xd1, 0x80, 0x00, 0xd2, 0x80, 0, 0, 0], [-128, -32768, -2147483648]],
    ["float 32 widened exactly", [0xca, 0x3f, 0xc0, 0x00, 0x00], 1.5],
    ["float 64", [0xcb, 0x40, 0x09, 0x21, 0xfb, 0x54, 0x44, 0x2d, 0x18], Math.PI],
    ["uint 64 at the safe limit", [0xcf, 0x00, 0x1f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff], 9007199254740991],
    ["uint 64 beyond it", [0xcf, 0x00, 0x20, 0, 0, 0, 0, 0, 0], 9007199254740992n],
    ["uint 64 maximum", [0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff], 18446744073709551615n],
    ["int 64 −1", [0xd3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff], -1],
    ["int 64 at −(2^53 − 1)", [0xd3, 0xff, 0xe0, 0, 0, 0, 0, 0, 0x01], -9007199254740991],
    ["int 64 at −2^53", [0xd3, 0xff, 0xe0, 0, 0, 0, 0, 0, 0], -9007199254740992n],
    ["int 64 minimum", [0xd3, 0x80, 0, 0, 0, 0, 0, 0, 0], -9223372036854775808n],
    ["fixstr", [0xa2, 0x68, 0x69], "hi"],
    ["str 8 / 16 / 32", [0x93, 0xd9, 1, 0x61, 0xda, 0, 1, 0x62, 0xdb, 0, 0, 0, 1, 0x63], ["a", "b", "c"]],
    ["text with a byte-order mark", [0xa4, 0xef, 0xbb, 0xbf, 0x41], "A"],
    ["only the first byte-order mark is dropped", [0xa6, 0xef, 0xbb, 0xbf, 0xef, 0xbb, 0xbf], "\ufeff"],
    ["ill-formed byte", [0xa1, 0xff], "\ufffd"],
    ["truncated sequence inside a longer text", [0xa4, 0x61, 0xe3, 0x81, 0x62], "a\ufffdb"],
    ["Korean text", [0xa6, 0xed, 0x95, 0x9c, 0xea, 0xb8, 0x80], "한글"],
    ["extension as a list element", [0x92, 0xd6, 0x01, 1, 2, 3, 4, 0x05], [null, 5]],
    ["extension as a map value", [0x81, 0xa1, 0x6b, 0xd6, 0x01, 1, 2, 3, 4], { k: null }],
    [
      "ext 8 / 16 / 32 skipped whole",
      [0x93, 0xc7, 1, 9, 0, 0xc8, 0, 1, 9, 0, 0xc9, 0, 0, 0, 1, 9, 0],
      [null, null, null],
    ],
    [
      "fixext 1 / 2 / 8 / 16",
      [0x94, 0xd4, 1, 0, 0xd5, 1, 0, 0, 0xd7, 1, ...Array(8).fill(0), 0xd8, 1, ...Array(16).fill(0)],
      [null, null, null, null],
    ],
    ["empty list and map", [0x92, 0x90, 0x80], [[], {}]],
    ["array 16 / map 16", [0x92, 0xdc, 0, 1, 1, 0xde, 0, 1, 0xa1, 0x61, 2], [[1], { a: 2 }]],
    ["array 32 / map 32", [0x92, 0xdd, 0, 0, 0, 1, 1, 0xdf, 0, 0, 0, 1, 0xa1, 0x61, 2], [[1], { a: 2 }]],
  ])("%s", (_name, bytes, expected) => {
    expect(read(...bytes)).toEqual({ value: expected });
  });

  it("bytes are views into the input, not copies", () => {
    const input = Uint8Array.from([0x92, 0xc4, 2, 7, 8, 0xc5, 0, 1, 9]);
    const result = decodeMessagePack(input);
    if (!("value" in result) || !Array.isArray(result.value)) throw new Error("expected a list");
    const [first, second] = result.value as Uint8Array[];
    expect([...first]).toEqual([7, 8]);
    expect([...second]).toEqual([9]);
    expect(first.buffer).toBe(input.buffer);
    expect(first.byteOffset).toBe(3);
  });
});

describe("decodeMessagePack: map keys", () => {
  it.each<[string, number[], unknown]>([
    [
      "number key 1 and text key 1 are one entry, the later value wins",
      [0x82, 0x01, 0xa1, 0x61, 0xa1, 0x31, 0xa1, 0x62],
      { "1": "b" },
    ],
    ["float key 1.5", [0x81, 0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0, 0xc0], { "1.5": null }],
    ["int 64 key −1", [0x81, 0xd3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xc0], { "-1": null }],
    ["negative zero key", [0x81, 0xcb, 0x80, 0, 0, 0, 0, 0, 0, 0, 0xc0], { "0": null }],
    [
      "big integer key",
      [0x81, 0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xc0],
      { "18446744073709551615": null },
    ],
    [
      "large float key in exponent form",
      [0x81, 0xcb, 0x44, 0x4b, 0x1a, 0xe4, 0xd6, 0xe2, 0xef, 0x50, 0xc0],
      { "1e+21": null },
    ],
    [
      "small float key in exponent form",
      [0x81, 0xcb, 0x3e, 0x7a, 0xd7, 0xf2, 0x9a, 0xbc, 0xaf, 0x48, 0xc0],
      { "1e-7": null },
    ],
    [
      "key __proto__ is an own entry",
      [0x81, 0xa9, ...[..."__proto__"].map((c) => c.charCodeAt(0)), 0x81, 0xa1, 0x78, 1],
      { ["__proto__"]: { x: 1 } },
    ],
  ])("%s", (_name, bytes, expected) => {
    const result = read(...bytes);
    expect(result).toEqual({ value: expected });
    if ("value" in result) expect(Object.getPrototypeOf(result.value)).toBe(Object.prototype);
  });
});

describe("decodeMessagePack: failures", () => {
  it.each<[string, number[], string]>([
    ["empty input", [], "Truncated MessagePack"],
    ["list count beyond the bytes left", [0x91], "Invalid container size"],
    ["map count beyond the bytes left", [0x82, 0x01], "Invalid container size"],
    ["count passes, pairs need more", [0x88, 1, 1, 1, 1, 1, 1, 1, 0xcd], "Truncated MessagePack"],
    ["array 32 claiming 4 Gi elements", [0xdd, 0xff, 0xff, 0xff, 0xff], "Invalid container size"],
    ["str 32 claiming 4 GiB", [0xdb, 0xff, 0xff, 0xff, 0xff], "Truncated MessagePack"],
    ["bin 32 claiming 4 GiB", [0xc6, 0xff, 0xff, 0xff, 0xff, 0], "Truncated MessagePack"],
    ["ext 32 claiming 4 GiB", [0xc9, 0xff, 0xff, 0xff, 0xff, 1], "Truncated MessagePack"],
    ["truncated length field", [0xda, 0x01], "Truncated MessagePack"],
    ["truncated number", [0xcb, 0, 0, 0], "Truncated MessagePack"],
    ["fixext missing its type byte", [0xd4], "Truncated MessagePack"],
    ["nil key", [0x81, 0xc0, 0x01], "Invalid map key"],
    ["boolean key", [0x81, 0xc3, 0x01], "Invalid map key"],
    ["bytes key", [0x81, 0xc4, 0, 0x01], "Invalid map key"],
    ["list key", [0x81, 0x90, 0x01], "Invalid map key"],
    ["map key", [0x81, 0x80, 0x01], "Invalid map key"],
    ["extension key", [0x81, 0xd4, 1, 0, 0x01], "Invalid map key"],
    ["tag 0xc1 at the root", [0xc1], "Unsupported MessagePack tag 193"],
    ["tag 0xc1 inside a list", [0x92, 0x01, 0xc1], "Unsupported MessagePack tag 193"],
    ["one byte after the value", [0xc0, 0x00], "Trailing replay bytes"],
    ["101 nested lists around a number", nestedLists(101, [0x01]), "Invalid nesting"],
  ])("%s", (_name, bytes, message) => {
    expect(read(...bytes)).toEqual({ error: message });
  });

  it("nesting: 100 lists around a number read, and 101 lists whose innermost is empty", () => {
    let expected: unknown = 1;
    for (let level = 0; level < 100; level++) expected = [expected];
    expect(read(...nestedLists(100, [0x01]))).toEqual({ value: expected });
    expect("value" in read(...nestedLists(100, [0x90]))).toBe(true);
  });

  it("nesting counts map keys: a text key at depth 101 fails", () => {
    expect(read(...nestedLists(100, [0x81, 0xa1, 0x61, 0x01]))).toEqual({ error: "Invalid nesting" });
    expect("value" in read(...nestedLists(99, [0x81, 0xa1, 0x61, 0x01]))).toBe(true);
  });

  it("keeps thousands of distinct short keys apart, and repeated keys equal", () => {
    const value: Record<string, unknown> = {};
    for (let n = 0; n < 3000; n++)
      value[`k${n.toString(36)}`] = [{ ID: n, OwnerId: n % 2 }, { [`k${n.toString(36)}`]: n }];
    expect(decodeMessagePack(encode(value))).toEqual({ value });
    expect(decodeMessagePack(encode({ "\uFEFFA": 1, A: 2, "\uFEFF\uFEFFA": 3 }))).toEqual({
      value: { A: 2, "\uFEFFA": 3 },
    });
  });

  it("reads what a real encoder writes for a nested replay-like value", () => {
    const value = { Time: 5, Records: [{ Index: 1, GameState: { CardsStatus: [{ ID: 3 }] } }], X: "한" };
    expect(decodeMessagePack(encode(value))).toEqual({ value });
  });
});
