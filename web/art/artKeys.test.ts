import { describe, expect, it } from "vitest";
import { cardAlias } from "../data/cardAlias";
import { cardNames, type CardNames } from "../data/cardNames";
import { artKeyForPath, cardKeyByName } from "./art";
import { createArtKeyForPath } from "./artKeyForPath";
import { buildCardKeyByName } from "./cardKeyByName";
import { editionBase } from "./editionBase";

const names: Record<string, CardNames> = {
  na_01_lyra_o_n_1: ["가나", "あい", "Foo-Bar.Baz"],
  na_01_lyra_o_n_2: ["다라", "うえ", "Shared Name"],
  na_01_lyra_o_n_3: ["마바", "おか", "shared name"],
  na_01_lyra_o_n_4: ["사아", "ｆｕｌｌ", "FULL"], // two spellings of one name, both of this card
  na_01_lyra_o_n_5: ["자차", "", ""],
};
const alias = { source: "na_01_lyra_o_n_9_s1_9", target: "na_01_lyra_o_n_9_s1_1" };

describe("cardKeyByName", () => {
  it("maps each normalised name to its one card, shared names to null", () => {
    const index = buildCardKeyByName(names);
    expect(index.get("foo-bar.baz")).toBe("na_01_lyra_o_n_1");
    expect(index.get("あい")).toBe("na_01_lyra_o_n_1");
    expect(index.get("shared name")).toBeNull();
    expect(index.get("full")).toBe("na_01_lyra_o_n_4");
    expect(index.has("")).toBe(false);
  });

  it("holds the program's table", () => {
    expect(cardKeyByName.get("drift glimmer")).toBe("na_00_basic_a_n_1");
    expect(cardKeyByName.get("crown sable")).toBeNull();
  });
});

describe("artKeyForPath", () => {
  const keyFor = createArtKeyForPath(
    buildCardKeyByName({ ...names, na_01_lyra_o_n_1: ["가나", "あい", "Other"] }),
    alias,
  );
  const keyByName = createArtKeyForPath(buildCardKeyByName(names), alias);

  it.each([
    ["C:\\pictures\\Foo-Bar.Baz.PNG", "foo_bar_baz"],
    ["/home/player/pictures/x.jpg.png", "x_jpg"],
    ["/data/commons-cards/na_01_lyra_o_n_2.png", "na_01_lyra_o_n_2"],
    ["/data/commons-cards/portrait_16_aa1.png", "portrait_16_aa1"],
    ["/pics/NA-01-LYRA-O-N-2.jpeg", "na_01_lyra_o_n_2"],
    ["/pics/Shared Name.png", "shared name"],
    ["/pics/ＦＵＬＬ.png", "na_01_lyra_o_n_4"],
    ["/pics/name.", "name_"],
    ["/pics/na_01_lyra_o_n_9_s1_9.png", "na_01_lyra_o_n_9_s1_1"],
    ["/pics/NA-01-Lyra-O-N-9-S1-9.JPG", "na_01_lyra_o_n_9_s1_1"],
    ["/pics/na.01.lyra.o.n.9.s1.9.png", "na_01_lyra_o_n_9_s1_1"],
  ])("%s gives %s", (path, key) => {
    expect(keyFor(path)).toBe(key);
  });

  it("takes the card of a name before the spelled key", () => {
    expect(keyByName("/pics/Foo-Bar.Baz.PNG")).toBe("na_01_lyra_o_n_1");
    expect(keyByName("/pics/うえ.png")).toBe("na_01_lyra_o_n_2");
  });

  it("applies the program's alias pair", () => {
    expect(artKeyForPath(`/x/${cardAlias.source.toUpperCase().replaceAll("_", "-")}.png`)).toBe(cardAlias.target);
    expect(Object.hasOwn(cardNames, cardAlias.target)).toBe(true);
  });
});

describe("editionBase", () => {
  it.each([
    ["na_01_lyra_o_n_1", "01_lyra_o_n_1"],
    ["na_01_lyra_o_n_1_s9", "01_lyra_o_n_1"],
    ["re_01_lyra_o_n_1_s10_2", "01_lyra_o_n_1"],
    ["na_01_lyra_o_n_1_ex2_s3", "01_lyra_o_n_1_ex2"],
    ["na_01_lyra_o_s_1", "01_lyra_o_s_1"],
    ["na_01_lyra_o_n_1_s3_r", "01_lyra_o_n_1_s3_r"],
    ["na_02_brisa_a2_s_b_2", "02_brisa_a2_s_b_2"],
  ])("%s has the base %s", (key, base) => {
    expect(editionBase(key)).toBe(base);
  });
});
