import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
// @ts-expect-error the generator is plain JavaScript
import { gameDataFiles } from "../../data/generate.mjs";
import { cardAlias } from "./cardAlias";
import { cardNames } from "./cardNames";
import { cardTypes } from "./cardTypes";
import { goddessRoster } from "./goddessRoster";
import { cardIdTable, cardTypes as workerCardTypes } from "../worker/cardTables";

const dataDir = join(__dirname, "../../data");
const readSource = (name: string): string => readFileSync(join(dataDir, name), "utf8");

// The whole key grammar: prefix, goddess number, word (one key has two parts), form, kind, number (a letter
// may carry a second number; one "st" key has none), then optional "ex", season and short suffixes.
const keyGrammar =
  /^[a-z]{2}_(\d\d)_[a-z]+(_[a-z]+)?_(o[1-3]?|a[12]?|b|aa1)_(n|s|f|p|t|tf|cp|mp|u|st)(_([1-9]|[a-e](_\d)?))?(_ex[1-5])?(_s([1-9]|10)(_\d)?)?(_[a-z]{1,2})?$/;

describe("game-data source", () => {
  it("is exactly what the committed generator writes", () => {
    const files = gameDataFiles() as Record<string, string>;
    for (const [name, text] of Object.entries(files)) expect(readSource(name), name).toBe(text);
  });
});

describe("copies of the tables", () => {
  it("page and worker hold the same card-type rows in the same order", () => {
    expect(Object.entries(workerCardTypes)).toEqual(Object.entries(cardTypes));
  });

  it("the page's card names equal the host's card-name document entry by entry, in order", () => {
    // The host embeds this file's text unchanged (cmake/generated.cmake); its own test checks the embedding.
    const hostDocument = JSON.parse(readSource("card-names.json")) as Record<string, string[]>;
    expect(Object.entries(cardNames)).toEqual(Object.entries(hostDocument));
  });

  it("no copy answers for inherited names", () => {
    for (const table of [cardNames, cardTypes, workerCardTypes, cardIdTable]) {
      expect(table["constructor"]).toBeUndefined();
      expect("toString" in table).toBe(false);
    }
  });

  it("the worker's card-data-id table lists its ids in ascending order", () => {
    const ids = Object.keys(cardIdTable).map(Number);
    expect(ids).toEqual([...ids].sort((a, b) => a - b));
    const sourceOrder = [...readSource("card-ids.json").matchAll(/^"(\d+)":/gm)].map((match) => Number(match[1]));
    expect(ids).toEqual(sourceOrder);
  });
});

describe("table structure", () => {
  it("has the sizes of the served data", () => {
    expect(Object.keys(cardNames)).toHaveLength(786);
    expect(Object.keys(cardTypes)).toHaveLength(254);
    expect(Object.keys(cardIdTable)).toHaveLength(266);
  });

  it("roster: three languages of 27 names, the empty text first and 78 non-empty names", () => {
    expect(Object.keys(goddessRoster)).toEqual(["ko", "en", "ja"]);
    for (const names of Object.values(goddessRoster)) {
      expect(names).toHaveLength(27);
      expect(names[0]).toBe("");
      expect(names.slice(1).every((name) => name.length > 0)).toBe(true);
    }
  });

  it("card names: every name set except exactly four English names", () => {
    const rows = Object.values(cardNames);
    expect(rows.every((row) => row.length === 3 && row[0] !== "" && row[1] !== "")).toBe(true);
    expect(rows.filter((row) => row[2] === "")).toHaveLength(4);
  });

  it("every key follows the key grammar, with the served data's counts of each shape", () => {
    const keys = Object.keys(cardNames);
    expect(keys.filter((key) => !keyGrammar.test(key))).toEqual([]);
    const prefixes = new Map<string, number>();
    for (const key of keys) prefixes.set(key.slice(0, 2), (prefixes.get(key.slice(0, 2)) ?? 0) + 1);
    expect([...prefixes.values()].sort((a, b) => a - b)).toEqual([58, 728]);
    expect(keys.filter((key) => /_aa1_/.test(key))).toHaveLength(4);
    expect(keys.filter((key) => /_ex[1-5](_|$)/.test(key))).toHaveLength(45);
    expect(keys.filter((key) => /_s([1-9]|10)(_[a-z]{1,2})?$/.test(key))).toHaveLength(81);
    expect(keys.filter((key) => /_s([1-9]|10)_\d(_[a-z]{1,2})?$/.test(key))).toHaveLength(74);
    const shortSuffixes = keys.map((key) => /_s?\d(?:_\d)?_([a-z]{1,2})$/.exec(key)?.[1]).filter(Boolean);
    expect(shortSuffixes).toHaveLength(18);
    expect(new Set(shortSuffixes).size).toBe(2);
    expect(keys.filter((key) => /_[a-e]_\d$/.test(key))).toHaveLength(2);
    expect(keys.filter((key) => /_st$/.test(key))).toHaveLength(1);
  });

  it("goddess words: one per number, except one other word of goddess 22 and one word of two parts", () => {
    const wordsByNumber = new Map<string, Set<string>>();
    for (const key of Object.keys(cardNames)) {
      const [, number, word] = key.split("_");
      if (!wordsByNumber.has(number)) wordsByNumber.set(number, new Set());
      wordsByNumber.get(number)!.add(word);
    }
    expect([...wordsByNumber.keys()].sort()).toEqual(
      Array.from({ length: 27 }, (_, goddess) => String(goddess).padStart(2, "0")),
    );
    const several = [...wordsByNumber].filter(([, words]) => words.size > 1).map(([number]) => number);
    expect(several.sort()).toEqual(["22"]);
    const twoPart = Object.keys(cardNames).filter((key) => !/^[a-z]{2}_\d\d_[a-z]+_(o[1-3]?|a[12]?|b|aa1)_/.test(key));
    expect(twoPart).toHaveLength(1);
    // That key's form stands in the fifth part, not the fourth.
    expect(twoPart[0].split("_")[4]).toMatch(/^(o[1-3]?|a[12]?|b|aa1)$/);
    expect(twoPart[0].split("_")[3]).not.toMatch(/^(o[1-3]?|a[12]?|b|aa1)$/);
  });

  it("cross-references: card-data ids and card types name known cards, with 14 and 2 left over", () => {
    const idKeys = Object.values(cardIdTable);
    expect(new Set(idKeys).size).toBe(idKeys.length);
    expect(idKeys.filter((key) => !(key in cardNames))).toEqual([]);
    expect(Object.keys(cardTypes).filter((key) => !(key in cardNames))).toEqual([]);
    expect(idKeys.filter((key) => !(key in cardTypes))).toHaveLength(14);
    expect(Object.keys(cardTypes).filter((key) => !idKeys.includes(key))).toHaveLength(2);
    const ids = Object.keys(cardIdTable).map(Number);
    expect(Math.min(...ids)).toBeGreaterThanOrEqual(1);
    expect(Math.max(...ids)).toBeLessThanOrEqual(822);
    for (const [main, sub] of Object.values(cardTypes)) {
      expect([1, 2, 3]).toContain(main);
      expect([0, 1, 2]).toContain(sub);
    }
  });

  it("alias pair: equal length 23, differing in the last character; only the target is a card", () => {
    expect(cardAlias.source).toHaveLength(23);
    expect(cardAlias.target).toHaveLength(23);
    expect(cardAlias.source.slice(0, -1)).toBe(cardAlias.target.slice(0, -1));
    expect(cardAlias.source).not.toBe(cardAlias.target);
    expect(cardAlias.source in cardNames).toBe(false);
    expect(cardAlias.target in cardNames).toBe(true);
  });

  it("portraits: the 53 ids with face points inside the served range", () => {
    const ids = [...readSource("portraits.json").matchAll(/^"([^"]+)":\[(\d+),(\d+)\]/gm)];
    expect(ids).toHaveLength(53);
    const alternate =
      "01_a1 01_a2 02_a1 02_a2 03_a1 04_a1 04_a2 05_a1 05_a2 06_a1 07_a1 08_a1 09_a1 10_a1 10_a2 11_a1 12_a1 13_a1 14_a1 15_a1 16_a1 17_a1 19_a1 22_a1";
    const expected = [
      ...Array.from({ length: 25 }, (_, index) => String(index + 1).padStart(2, "0")),
      ...alternate.split(" "),
      "16_aa1",
      "26_o1",
      "26_o2",
      "26_o3",
    ];
    expect(ids.map((match) => match[1])).toEqual(expected);
    for (const [, , x, y] of ids) {
      expect(Number(x)).toBeGreaterThanOrEqual(31);
      expect(Number(x)).toBeLessThanOrEqual(44);
      expect(Number(y)).toBeGreaterThanOrEqual(12);
      expect(Number(y)).toBeLessThanOrEqual(25);
    }
  });
});
