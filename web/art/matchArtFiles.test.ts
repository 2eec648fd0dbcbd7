import { describe, expect, it } from "vitest";
import type { CardNames } from "../data/cardNames";
import { createArtKeyForPath } from "./artKeyForPath";
import { buildCardKeyByName } from "./cardKeyByName";
import { createMatchArtFiles } from "./matchArtFiles";
import { matchArtFiles as programMatcher } from "./art";

const same: CardNames = ["같은", "おなじ", "Same"];
const names: Record<string, CardNames> = {
  na_01_lyra_o_n_1: same,
  na_01_lyra_o_n_1_s5: same,
  na_01_lyra_o_n_1_s7: same,
  na_01_lyra_o_n_1_s10: same,
  na_01_lyra_o_n_1_s2: same,
  re_01_lyra_o_n_1: same,
  re_01_lyra_o_n_1_s3: ["같은", "おなじ", "Another English name"],
  re_01_lyra_o_n_2: same,
  na_01_lyra_o_n_2: same,
  na_01_lyra_o_n_3: ["같은", "ちがう", "Same"],
  na_01_lyra_o_n_4: ["빈", "", "Empty"],
  re_01_lyra_o_n_4: ["빈", "", "Empty"],
};

const matcher = (table: Record<string, CardNames> = names) =>
  createMatchArtFiles({
    cardNames: table,
    artKeyForPath: createArtKeyForPath(buildCardKeyByName(table), { source: "none", target: "none" }),
    compare: new Intl.Collator().compare,
  });

const installed = (key: string) => `/data/commons-cards/${key}.png`;

describe("matchArtFiles", () => {
  it("keeps the last file of a key, so the image folder beats the installed picture", () => {
    const index = matcher()([installed("na_01_lyra_o_n_1"), "/mine/NA-01-LYRA-O-N-1.jpg", installed("portrait_01")]);
    expect(index.paths.na_01_lyra_o_n_1).toBe("/mine/NA-01-LYRA-O-N-1.jpg");
    expect(index.paths.portrait_01).toBe(installed("portrait_01"));
  });

  it("lets a card with its own file never borrow", () => {
    const index = matcher()([installed("na_01_lyra_o_n_1"), installed("na_01_lyra_o_n_1_s5")]);
    expect(index.paths.na_01_lyra_o_n_1_s5).toBe(installed("na_01_lyra_o_n_1_s5"));
    expect(index.editions.na_01_lyra_o_n_1_s5).toBeUndefined();
    expect(index.editions.na_01_lyra_o_n_1).toBeUndefined();
  });

  it.each([
    [
      "the edition base beats a match after removing the number, whatever the set",
      ["re_01_lyra_o_n_2", "re_01_lyra_o_n_1_s3"],
      "re_01_lyra_o_n_1_s3",
    ],
    [
      "between equal bases, the borrower's set wins over a shorter key",
      ["re_01_lyra_o_n_1", "na_01_lyra_o_n_1_s10"],
      "na_01_lyra_o_n_1_s10",
    ],
    ["then the shorter key", ["na_01_lyra_o_n_1_s10", "na_01_lyra_o_n_1_s5"], "na_01_lyra_o_n_1_s5"],
    ["then the collation", ["na_01_lyra_o_n_1_s7", "na_01_lyra_o_n_1_s5"], "na_01_lyra_o_n_1_s5"],
    ["a number match counts across sets only", ["na_01_lyra_o_n_2", "re_01_lyra_o_n_2"], "re_01_lyra_o_n_2"],
  ])("candidate order: %s", (_rule, own, lender) => {
    const index = matcher()(own.map(installed));
    expect(index.editions.na_01_lyra_o_n_1_s2).toBe(lender);
    expect(index.paths.na_01_lyra_o_n_1_s2).toBe(installed(lender));
  });

  it("borrows only from a card with both the Korean and the Japanese name, and only across sets by number", () => {
    const index = matcher()([installed("na_01_lyra_o_n_2"), installed("na_01_lyra_o_n_3")]);
    // na_01_lyra_o_n_2 matches na_01_lyra_o_n_1 only after the number is removed, within one set: no borrowing.
    expect(index.editions.na_01_lyra_o_n_1).toBeUndefined();
    expect(index.editions.re_01_lyra_o_n_1).toBe("na_01_lyra_o_n_2");
    expect(Object.values(index.editions)).not.toContain("na_01_lyra_o_n_3");
  });

  it("never chains a borrowed picture on", () => {
    // re_01_lyra_o_n_1 lends to na_01_lyra_o_n_2 (other set, same base once the number goes); the card
    // re_01_lyra_o_n_2 could only borrow from na_01_lyra_o_n_2, which has no file of its own.
    const index = matcher({
      re_01_lyra_o_n_1: same,
      na_01_lyra_o_n_2: same,
      re_01_lyra_o_n_2: same,
    })([installed("re_01_lyra_o_n_1")]);
    expect(index.editions).toEqual({ na_01_lyra_o_n_2: "re_01_lyra_o_n_1" });
    expect(Object.keys(index.paths).sort()).toEqual(["na_01_lyra_o_n_2", "re_01_lyra_o_n_1"]);
  });

  it("never lends to a card whose Japanese name is empty", () => {
    const index = matcher()([installed("re_01_lyra_o_n_4")]);
    expect(index.paths.na_01_lyra_o_n_4).toBeUndefined();
    expect(index.editions).toEqual({});
  });

  it("gives an empty index for no files, and keys from file names never reach inherited members", () => {
    expect(matcher()([])).toEqual({ paths: {}, editions: {} });
    const index = matcher()(["/mine/__proto__.png", "/mine/constructor.png"]);
    expect(Object.keys(index.paths).sort()).toEqual(["__proto__", "constructor"]);
    expect(Object.getPrototypeOf(index.paths)).toBeNull();
  });

  it("lends across the program's table", () => {
    const index = programMatcher(["/data/commons-cards/na_01_aurelle_a2_n_2.png"]);
    expect(index.editions.na_01_aurelle_a2_n_2_s1_2).toBe("na_01_aurelle_a2_n_2");
    expect(index.paths.na_01_aurelle_a2_n_2_s1_2).toBe("/data/commons-cards/na_01_aurelle_a2_n_2.png");
  });
});
