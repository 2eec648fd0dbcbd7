import { describe, expect, it } from "vitest";
import { encode } from "@msgpack/msgpack";
import { above0, equal, field, idText, isSet, type Field } from "./fields";
import { decodeMessagePack } from "./messagePack";

describe("reading conventions", () => {
  it.each<[string, Field, boolean]>([
    ["missing", undefined, false],
    ["nil", null, false],
    ["false", false, false],
    ["true", true, true],
    ["zero", 0, false],
    ["NaN", NaN, false],
    ["negative number", -1, true],
    ["big integer zero", 0n, false],
    ["big integer", 2n ** 60n, true],
    ["empty text", "", false],
    ["text", "0", true],
    ["empty list", [], true],
    ["empty map", {}, true],
    ["empty bytes", new Uint8Array(), true],
  ])("set: %s", (_name, value, expected) => {
    expect(isSet(value)).toBe(expected);
  });

  it.each<[string, Field, Field, boolean]>([
    ["numbers by value", 1, 1.0, true],
    ["number and text", 1, "1", false],
    ["number and big integer", 1, 1n, false],
    ["big integers", 2n ** 60n, 2n ** 60n, true],
    ["missing and missing", undefined, undefined, true],
    ["missing and nil", undefined, null, false],
    ["nil and nil", null, null, true],
    ["NaN and NaN", NaN, NaN, false],
    ["lists by value", [1, "a"], [1, "a"], true],
    ["lists of other order", [1, 2], [2, 1], false],
    ["maps by value", { a: 1, b: [2] }, { b: [2], a: 1 }, true],
    ["a list and a map", [1], { "0": 1 }, false],
    ["bytes by value", Uint8Array.from([1, 2]), Uint8Array.from([1, 2]), true],
  ])("equal: %s", (_name, a, b, expected) => {
    expect(equal(a, b)).toBe(expected);
    expect(equal(b, a)).toBe(expected);
  });

  it("above 0 holds for positive numbers and big integers only", () => {
    expect([1, 0.5, 1n, 0, -1, -1n, "5", true, null, undefined].map((value) => above0(value as Field))).toEqual([
      true,
      true,
      true,
      false,
      false,
      false,
      false,
      false,
      false,
      false,
    ]);
  });

  it("a field is missing when the parent is not a map, and inherited names are never fields", () => {
    expect(field([1, 2], "0")).toBeUndefined();
    expect(field({}, "constructor")).toBeUndefined();
    expect(field({}, "toString")).toBeUndefined();
    expect(field({ a: null }, "a")).toBeNull();
    expect(field({}, "__proto__")).toBeUndefined();
    expect(field(new Uint8Array([1]), "0")).toBeUndefined();
    // The same names as keys of the file's own maps are fields like any other.
    const own = decodeMessagePack(encode({ constructor: 1, toString: [], ["__proto__"]: { x: 2 } }));
    const map = "value" in own ? own.value : undefined;
    expect(["constructor", "toString", "__proto__"].map((key) => field(map, key))).toEqual([1, [], { x: 2 }]);
  });

  it("ids are looked up under the reader's key text", () => {
    expect([idText(12), idText(1.5), idText(-0), idText(2n ** 64n), idText("7"), idText(null)]).toEqual([
      "12",
      "1.5",
      "0",
      "18446744073709551616",
      "7",
      undefined,
    ]);
  });
});
