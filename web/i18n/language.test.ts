import { describe, expect, it } from "vitest";
import { messages } from "./messages";
import { cardNameColumn, englishLabel, interfaceLanguage, translatorFor } from "./language";

describe("message table", () => {
  it("holds the same 60 keys, in the same order, in ko, en and ja, in that order", () => {
    expect(Object.keys(messages)).toEqual(["ko", "en", "ja"]);
    const keys = Object.keys(messages.ko);
    expect(keys).toHaveLength(60);
    expect(Object.keys(messages.en)).toEqual(keys);
    expect(Object.keys(messages.ja)).toEqual(keys);
    for (const language of ["ko", "en", "ja"] as const) {
      for (const key of keys)
        expect(messages[language][key as keyof typeof messages.ko], `${language}.${key}`).not.toBe("");
    }
  });

  it("gives each language the same placeholders for a key", () => {
    const placeholders = (text: string) => [...text.matchAll(/\{\d+\}/g)].map((m) => m[0]).sort();
    for (const key of Object.keys(messages.en) as Array<keyof typeof messages.en>) {
      expect(placeholders(messages.ko[key]), key).toEqual(placeholders(messages.en[key]));
      expect(placeholders(messages.ja[key]), key).toEqual(placeholders(messages.en[key]));
    }
  });

  it("holds the record statuses and art states as keys", () => {
    for (const key of [
      "complete",
      "partial",
      "unknown",
      "botConfig",
      "load",
      "fetchImages",
      "extractImages",
      "imagesReady",
      "imageFailure",
    ]) {
      expect(Object.hasOwn(messages.en, key), key).toBe(true);
    }
  });
});

describe("interface language", () => {
  it.each([
    ["system", "ko-KR", "ko", 0],
    ["system", "ja", "ja", 1],
    ["system", "zh-CN", "en", 2],
    ["system", "fr", "en", 2],
    ["system", "", "en", 2],
    ["system", "KO-KR", "en", 2],
    ["system", "en-US", "en", 2],
    ["ja", "ko-KR", "ja", 1],
    ["ko", "en-US", "ko", 0],
    ["en", "ja-JP", "en", 2],
    ["de", "ko-KR", "en", 2],
    ["", "ko-KR", "en", 2],
    [undefined, "ko-KR", "en", 2],
  ])("setting %j with locale %j gives %s, card-name column %i", (setting, locale, language, column) => {
    const found = interfaceLanguage(setting, locale);
    expect(found).toBe(language);
    expect(cardNameColumn(found)).toBe(column);
  });
});

describe("translate", () => {
  it("fills placeholders where each language places them", () => {
    expect(translatorFor("en")("fetchImages", 12)).toBe("Downloading card images · 12 MB");
    expect(translatorFor("en")("cycleTurn", 2, "?")).toBe("Cycle 2, turn ?");
    expect(translatorFor("ko")("cycleTurn", 2, "?")).toBe("2순 ?턴");
    expect(translatorFor("ja")("cycleTurn", 2, "?")).toBe("2巡目 ?ターン");
  });

  it("ignores arguments of a text without placeholders", () => {
    expect(translatorFor("en")("imagesReady", 5)).toBe("Card images ready");
  });

  it("fills in one pass, so an argument that looks like a placeholder stays as it is", () => {
    expect(translatorFor("en")("cycleTurn", "{1}", 3)).toBe("Cycle {1}, turn 3");
  });

  it("shows a missing key as the key itself, placeholders filled, in every language", () => {
    for (const language of ["ko", "en", "ja"] as const) {
      expect(translatorFor(language)("noSuchKey")).toBe("noSuchKey");
      expect(translatorFor(language)("toString")).toBe("toString");
      expect(translatorFor(language)("missing{0}", 7)).toBe("missing7");
    }
  });

  it("labels the title bar in English before the first state", () => {
    expect(["title", "minimizeWindow", "toggleWindow", "close"].map(englishLabel)).toEqual([
      "zephlora",
      "Minimize",
      "Maximize or restore",
      "Close",
    ]);
  });
});
