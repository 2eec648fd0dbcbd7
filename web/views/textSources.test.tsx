// @vitest-environment happy-dom
// Every text the views show comes from the message table of the interface language, apart from names,
// numbers, glyphs and the few fixed texts the views name themselves.
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, waitFor } from "@testing-library/preact";
import { messages } from "../i18n/messages";
import { FakeApi, game, shown, snapshot, tables } from "./testFixtures";

afterEach(cleanup);

const fixedTexts = [
  "ALL",
  "vs.",
  "zephlora",
  "zephlora.example.org",
  "Commons Licence / Publisher, Illustrator",
  "한국어",
  "日本語",
  "English",
];

function allowedIn(language: "ko" | "ja") {
  const escape = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  const patterns = Object.values(messages[language]).map(
    (text) =>
      new RegExp(
        `^${text
          .split(/\{\d+\}/)
          .map(escape)
          .join(".*")}$`,
        "s",
      ),
  );
  const roster = tables.goddessRoster[language];
  const names = new Set([
    ...roster,
    ...roster.map((name) => Array.from(name)[0]),
    ...roster.map((name) => `${name} A1`),
    ...Object.values(tables.cardNames).map((row) => row[language === "ko" ? 0 : 1]),
    ...fixedTexts,
  ]);
  // A text without letters (numbers, glyphs, blanks) needs no table; a glyph may lead a text.
  const single = (text: string) => {
    const bare = text.trim().replace(/^[^\p{L}?]+ /u, "");
    return !/\p{L}/u.test(bare) || names.has(bare) || patterns.some((pattern) => pattern.test(bare));
  };
  // The history's summary line joins three texts with a middle dot.
  return (text: string) => single(text) || text.split(" \u00B7 ").every(single);
}

function shownTexts(root: Element): string[] {
  const texts: string[] = [];
  const walker = root.ownerDocument.createTreeWalker(root, 4 /* text nodes */);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) texts.push(node.textContent ?? "");
  for (const element of root.querySelectorAll("[title], [aria-label]")) {
    for (const attribute of ["title", "aria-label"]) {
      const value = element.getAttribute(attribute);
      // A strip's tooltip holds name, key and edition on lines of their own.
      if (value !== null)
        texts.push(...value.split("\n").filter((line) => !/^[a-z]{2}_\d\d_/.test(line) && !line.includes(" · n")));
    }
  }
  return texts;
}

describe("text sources", () => {
  it.each(["ko", "ja"] as const)(
    "in %s every shown text is from the table, a name or a fixed text",
    async (language) => {
      const record = game({
        Status: ["partial", "botConfig"],
        Unclassified: ["na_01_alpha_o_n_1"],
        Cards: [
          [0, "na_01_alpha_o_n_1", 1, 2, 3, 4],
          [1, "na_02_beta_a1_n_1", 1, 2, 3, 4],
        ],
        WentFirst: null,
      });
      const api = new FakeApi(
        snapshot({
          games: [record, game({ Result: "Loss" }), game({ Result: "Draw", MyCandidates: "101,7,9" })],
          settings: { Language: language, Zoom: 100, Images: "", ShareReplays: null },
          replayLoading: true,
          artStatus: "fetchImages",
          downloadMB: 8,
          keys: ["na_01_alpha_o_n_1"],
          editions: { na_01_alpha_o_n_1: "nb_01_alpha_o_n_1" },
        }),
      );
      api.answer = () => Promise.reject("Unknown link");
      const { container } = await shown(api);
      fireEvent.click(container.querySelector(".titlebar > button")!);
      fireEvent.click(container.querySelector(".history .row .link")!);
      await waitFor(() => expect(container.querySelector(".sheet")).not.toBeNull());

      const allowed = allowedIn(language);
      const stray = shownTexts(container).filter((text) => !allowed(text));
      // The error bar shows the host's failure text untranslated; nothing else may stray.
      expect(stray).toEqual([]);
      fireEvent.click(container.querySelector(".modal .dialog button")!);
      await waitFor(() => expect(container.querySelector(".error")).not.toBeNull());
      expect(shownTexts(container).filter((text) => !allowed(text))).toEqual(["Unknown link \u00D7"]);
    },
  );
});
