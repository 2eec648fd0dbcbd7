// @vitest-environment happy-dom
import { describe, expect, it } from "vitest";
import { render } from "preact";
import type { JSX } from "preact";
import { createLooks } from "./looks";
import { cardGoddess, cardStrip, cardType, cssUrl, hoverPosition, typeDotStyle } from "./cards";
import { game, snapshot, tables } from "./testFixtures";

const art = (key: string) => `asset://${key}`;
const looksWith = (keys: string[], language = "en") =>
  createLooks(
    snapshot({ keys, settings: { Language: language, Zoom: 100, Images: "", ShareReplays: false } }),
    art,
    tables,
  );

function draw(element: JSX.Element): HTMLElement {
  const host = document.createElement("div");
  render(element, host);
  return host.firstElementChild as HTMLElement;
}

describe("goddess helpers", () => {
  it.each([
    [["portrait_26_a1", "portrait_26_o1"], "IMG", "asset://portrait_26_a1"],
    [["portrait_26_o1"], "IMG", "asset://portrait_26_o1"],
    [["portrait_26"], "SPAN", "G"],
    [[], "SPAN", "G"],
  ])("goddess 126 with pictures %j shows %s %s", (keys, tag, shown) => {
    const face = draw(looksWith(keys).goddessFace(126));
    expect(face.tagName).toBe(tag);
    expect(face.className).toBe("face");
    expect(tag === "IMG" ? face.getAttribute("src") : face.textContent).toBe(shown);
  });

  it("names forms, goddesses without a roster entry and goddess 0", () => {
    const looks = looksWith([]);
    expect(looks.goddessName(126)).toBe("Goddess26 A1");
    expect(looks.goddessName(27)).toBe("27");
    expect(draw(looks.goddessFace(27)).textContent).toBe("2");
    expect(looks.goddessName(0)).toBe("");
    expect(draw(looks.goddessFace(0)).textContent).toBe("");
    expect(draw(looksWith(["portrait_00"]).goddessFace(0)).getAttribute("src")).toBe("asset://portrait_00");
    expect(draw(looksWith(["portrait_03"]).goddessFace(3)).getAttribute("src")).toBe("asset://portrait_03");
    expect(looksWith([], "ko").goddessName(3)).toBe("여신3");
  });

  it("dims the unchosen items of a names list, nothing without a chosen list", () => {
    const looks = looksWith([]);
    const classes = (element: JSX.Element) => [...draw(element).children].map((child) => child.className);
    expect(classes(looks.goddessNames("4,5,6", "4,6"))).toEqual(["", "dim", ""]);
    expect(classes(looks.goddessNames("4,5,6"))).toEqual(["", "", ""]);
    expect(draw(looks.goddessNames("104")).textContent).toBe("G Goddess4 A1");
  });
});

describe("card strips", () => {
  it.each([
    ["na_02_beta_a1_n_1", 102],
    ["na_02_beta_o_n_1", 2],
    ["na_26_zeta_o2_s_3", 26],
    ["na_05_two_word_a1_n_1", 5],
    ["na_00_basic_a_n_1", 0],
    ["na_04_x_aa1_n_1", 4],
    ["#812", NaN],
  ])("%s belongs to goddess %d", (key, goddess) => {
    expect(cardGoddess(key)).toBe(goddess);
  });

  it("takes the replay's type first, its null as unknown, else the table's", () => {
    const record = game({
      Metadata: [
        { types: { na_01_alpha_o_n_1: null, na_01_alpha_o_n_2: [3, 0] }, costs: {} },
        { types: {}, costs: {} },
      ],
    });
    expect(cardType(record, "na_01_alpha_o_n_1", 0, tables.cardTypes)).toBeNull();
    expect(cardType(record, "na_01_alpha_o_n_2", 0, tables.cardTypes)).toEqual([3, 0]);
    expect(cardType(record, "na_01_alpha_o_n_2", 1, tables.cardTypes)).toEqual([2, 1]);
    expect(cardType(record, "na_99_none_o_n_1", 1, tables.cardTypes)).toBeNull();
  });

  it.each([
    [null, { border: "1px solid #778" }],
    [[0, 0], { border: "1px solid #778", background: "transparent" }],
    [[1, 0], { border: "none", background: "#b9100f" }],
    [[2, 1], { border: "none", background: "linear-gradient(120deg,#099f32 50%,#c326c4 50%)" }],
    [[3, 2], { border: "none", background: "linear-gradient(120deg,#635bd8 50%,#fdf8b4 50%)" }],
  ])("type %j gives a dot %j", (type, style) => {
    expect(typeDotStyle(type)).toEqual(style);
  });

  it("shows name, face, art, tooltip with a borrowed edition, and falls back to the key for a missing name", () => {
    const looks = createLooks(
      snapshot({ keys: ["na_02_beta_a1_n_1", "portrait_02_a1"], editions: { na_02_beta_a1_n_1: "nb_02_beta_a1_n_1" } }),
      art,
      tables,
    );
    const host = { looks, exportOpen: false, setHoverCard: () => {} };
    const strip = draw(cardStrip(host, game(), "na_02_beta_a1_n_1", 0, 1));
    expect(strip.className).toBe("strip");
    expect(strip.querySelector("strong")!.textContent).toBe("na_02_beta_a1_n_1");
    expect(strip.getAttribute("title")).toBe(
      "na_02_beta_a1_n_1\nna_02_beta_a1_n_1\nOther edition artwork · nb_02_beta_a1_n_1",
    );
    expect(strip.firstElementChild!.getAttribute("src")).toBe("asset://portrait_02_a1");
    const caption = strip.querySelector(".caption") as HTMLElement;
    expect(caption.getAttribute("style")).toMatch(
      /linear-gradient\(90deg, ?#000d, ?transparent\), ?url\("?asset:\/\/na_02_beta_a1_n_1"?\)/,
    );
    expect(caption.querySelector(".metric, .cost")).toBeNull();

    const korean = createLooks(
      snapshot({ settings: { Language: "ko", Zoom: 100, Images: "", ShareReplays: false } }),
      art,
      tables,
    );
    const plain = draw(cardStrip({ ...host, looks: korean }, game(), "na_01_alpha_o_n_1", 0, 0, 3, true));
    expect(plain.querySelector("strong")!.textContent).toBe("알파 일");
    expect(plain.getAttribute("title")).toBe("알파 일\nna_01_alpha_o_n_1");
    expect(plain.querySelector(".caption")!.getAttribute("style")).not.toContain("url(");
    expect(plain.querySelector(".metric")!.textContent).toBe("3");
  });

  it("keeps the art of a picture whose folder name holds parentheses, a quote or a blank", () => {
    // The shell's asset address encodes each path segment with encodeURIComponent, which leaves ( ) ' alone.
    const assetUrl = (key: string) =>
      `asset://localhost/home/me/Pictures (2)/it's ${key}.png`
        .split("/")
        .map((part, index) => (index < 3 ? part : encodeURIComponent(part)))
        .join("/");
    const looks = createLooks(snapshot({ keys: ["na_01_alpha_o_n_1"] }), assetUrl, tables);
    const strip = draw(
      cardStrip({ looks, exportOpen: false, setHoverCard: () => {} }, game(), "na_01_alpha_o_n_1", 0, 0),
    );
    expect(strip.querySelector(".caption")!.getAttribute("style")).toContain(
      "asset://localhost/home/me/Pictures%20%282%29/it%27s%20na_01_alpha_o_n_1.png",
    );
    expect(cssUrl(`a b"c\\d`)).toBe("url(a%20b%22c%5Cd)");
  });

  it.each([
    [
      { left: 700, top: 300 },
      { left: 430, top: 160 },
    ],
    [
      { left: 20, top: 2 },
      { left: 4, top: 4 },
    ],
    [
      { left: 990, top: 100 },
      { left: 680, top: 100 },
    ],
  ])("in a 1000 × 800 window a strip at %j puts the hover card at %j", (box, position) => {
    expect(hoverPosition(box, 1000, 800)).toEqual(position);
  });
});
