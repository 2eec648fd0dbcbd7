// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, waitFor } from "@testing-library/preact";
import { FakeApi, game, snapshot, shown } from "./testFixtures";

afterEach(cleanup);

const names = (element: Element) =>
  [...element.querySelectorAll(".deckhead .names > span")].map(
    (span) => `${span.textContent}${span.className ? "(dim)" : ""}`,
  );

describe("export sheet", () => {
  it("holds one deck, 420 px wide, with its chosen goddesses and only the credit line in the footer", async () => {
    const { container } = await shown(new FakeApi(snapshot({ games: [game({ Result: "Win" })] })));
    fireEvent.click(container.querySelector(".deckhead .link")!);
    const sheet = (await waitFor(() => container.querySelector(".export > .sheet"))) as HTMLElement;
    expect(sheet.style.width).toBe("420px");
    const decks = sheet.firstElementChild!;
    expect(decks.className).toBe("");
    expect(decks.children).toHaveLength(1);
    expect(names(decks)).toEqual(["G Goddess1", "G Goddess2"]);
    expect(sheet.querySelector(".deckhead .link")).toBeNull();
    expect(sheet.querySelector("b")).toBeNull();
    expect([...sheet.querySelector("footer")!.children].map((child) => child.outerHTML)).toEqual([
      "<small>Commons Licence / Publisher, Illustrator</small>",
    ]);
    expect(sheet.querySelectorAll(".cost")).toHaveLength(1);
  });

  it.each([
    ["Win", "Victory"],
    ["Loss", "Defeat"],
    ["Draw", undefined],
    ["Interrupted", undefined],
  ] as const)("holds both decks, 832 px wide, labelled, all candidates, for a %s the word %s", async (Result, word) => {
    const record = game({ Result });
    const { container } = await shown(new FakeApi(snapshot({ games: [game(), record] })));
    const rows = container.querySelectorAll(".history .row");
    fireEvent.click(rows[1].querySelector(".link")!);
    const sheet = (await waitFor(() => container.querySelector(".export > .sheet"))) as HTMLElement;
    expect(rows[0].className).toBe("row selected");
    expect(sheet.style.width).toBe("832px");
    const decks = sheet.firstElementChild!;
    expect(decks.className).toBe("two");
    expect([...decks.children].map((deck) => deck.firstElementChild!.outerHTML)).toEqual([
      "<b>My deck</b>",
      "<b>Opponent deck</b>",
    ]);
    expect(names(decks.children[0])).toEqual(["G Goddess1", "G Goddess2", "G Goddess3(dim)"]);
    expect(names(decks.children[1])).toEqual(["G Goddess4", "G Goddess5", "G Goddess6(dim)"]);
    const footer = sheet.querySelector("footer")!;
    expect(footer.querySelector("b")?.textContent).toBe(word);
  });
});

describe("export dialog", () => {
  it("is the only element with both classes; copying renders the sheet, hands it over and closes", async () => {
    const api = new FakeApi(
      snapshot({ games: [game()], settings: { Language: "en", Zoom: 100, Images: "", ShareReplays: null } }),
    );
    const rendered: Array<[HTMLElement, unknown]> = [];
    const { container } = await shown(api, {
      renderJpeg: async (element, settings) => {
        rendered.push([element, settings]);
        return "data:image/jpeg;base64,AAAA";
      },
    });
    fireEvent.click(container.querySelector(".deckhead .link")!);
    const dialog = await waitFor(() => container.querySelector(".dialog.actions")!);
    expect(container.querySelectorAll(".dialog.actions")).toHaveLength(1);
    expect([...dialog.querySelectorAll("button")].map((b) => b.textContent)).toEqual([
      "Copy to clipboard",
      "Save as JPEG…",
      "Close",
    ]);
    const frame = container.querySelector(".app-window")!;
    expect([...frame.children].slice(-2).map((child) => child.className)).toEqual(["modal", "export"]);

    fireEvent.click(dialog.querySelector("button")!);
    await waitFor(() => expect(container.querySelector(".dialog.actions")).toBeNull());
    expect(container.querySelector(".export")).toBeNull();
    expect(rendered).toHaveLength(1);
    expect(rendered[0][0].className).toBe("sheet");
    expect(rendered[0][1]).toEqual({ quality: 0.92, pixelRatio: 2, backgroundColor: "white" });
    expect(api.calls).toEqual([["export", { uri: "data:image/jpeg;base64,AAAA", copy: true }]]);
  });

  it("stays open with the same request and shows the failure; Close closes it", async () => {
    const api = new FakeApi(snapshot({ games: [game()] }));
    api.answer = () => Promise.reject("Expected JPEG");
    const { container } = await shown(api);
    fireEvent.click(container.querySelector(".deckhead .link")!);
    const dialog = await waitFor(() => container.querySelector(".dialog.actions")!);
    fireEvent.click(dialog.querySelectorAll("button")[1]);
    await waitFor(() => expect(container.querySelector(".error")?.textContent).toBe("Expected JPEG \u00D7"));
    expect(api.calls).toEqual([["export", { uri: "data:image/jpeg;base64,/9j/", copy: false }]]);
    expect(container.querySelector(".dialog.actions")).not.toBeNull();
    expect((container.querySelector(".sheet") as HTMLElement).style.width).toBe("420px");
    fireEvent.click(container.querySelector(".modal")!);
    fireEvent.keyDown(container.querySelector(".dialog.actions")!, { key: "Escape" });
    expect(container.querySelector(".dialog.actions")).not.toBeNull();
    fireEvent.click(container.querySelectorAll(".dialog.actions button")[2]);
    await waitFor(() => expect(container.querySelector(".dialog.actions")).toBeNull());
  });

  it("shows a renderer failure's message and waits for every picture, a broken one included", async () => {
    const api = new FakeApi(snapshot({ games: [game()], keys: ["na_01_alpha_o_n_1", "portrait_01"] }));
    let decoded = 0;
    const { container } = await shown(api, {
      renderJpeg: async () => {
        throw new Error(`rendered after ${decoded} pictures`);
      },
    });
    fireEvent.click(container.querySelector(".deckhead .link")!);
    await waitFor(() => container.querySelector(".sheet")!);
    const pictures = [...container.querySelectorAll(".sheet img")] as HTMLImageElement[];
    expect(pictures.length).toBeGreaterThan(1);
    pictures.forEach((picture, index) => {
      picture.decode = () => {
        decoded++;
        return index === 0 ? Promise.reject(new Error("broken")) : Promise.resolve();
      };
    });
    fireEvent.click(container.querySelector(".dialog.actions button")!);
    await waitFor(() =>
      expect(container.querySelector(".error")?.textContent).toBe(`rendered after ${pictures.length} pictures \u00D7`),
    );
    expect(api.calls).toEqual([]);
  });
});
