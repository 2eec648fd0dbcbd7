// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, waitFor } from "@testing-library/preact";
import type { CardStatRow } from "../worker/gameRecord";
import { FakeApi, game, snapshot, shown } from "./testFixtures";

afterEach(cleanup);

const cards: CardStatRow[] = [
  [0, "na_01_alpha_o_n_1", 2, 3, 1, 0],
  [0, "na_01_alpha_o_n_2", 0, 5, 1, 2],
  [0, "na_01_alpha_o_s_1", 0, 4, 1, 0],
  [1, "na_02_beta_a1_n_1", 0, 0, 2, 0],
];

describe("card statistics", () => {
  it("shows each side's rows of the tab highest first, with metric badges, or the no-record text", async () => {
    const { container } = await shown(new FakeApi(snapshot({ games: [game({ Cards: cards })] })));
    const stats = container.querySelector(".stats")!;
    expect(stats.querySelector("h3")!.textContent).toBe("Match statistics");
    const tabs = [...stats.querySelectorAll(".tabs button")];
    expect(tabs.map((tab) => tab.textContent)).toEqual(["Life damage", "Aura damage", "Uses", "Covers"]);
    expect(tabs.map((tab) => tab.className)).toEqual(["selected", "", "", ""]);
    const [mine, theirs] = [...stats.querySelectorAll(".two > section")];
    expect(mine.querySelector("b")!.textContent).toBe("My cards");
    expect([...mine.querySelectorAll(".strip strong")].map((n) => n.textContent)).toEqual([
      "Alpha Two",
      "Alpha Special",
      "Alpha One",
    ]);
    expect([...mine.querySelectorAll(".strip .metric")].map((n) => n.textContent)).toEqual(["5", "4", "3"]);
    expect(mine.querySelector(".cost")).toBeNull();
    expect(theirs.querySelector("b")!.textContent).toBe("Opponent cards");
    expect(theirs.querySelector("p")!.textContent).toBe("No record");
  });

  it("keeps equal values in their order and keeps the chosen tab across matches", async () => {
    const first = game({ Cards: cards, MyCandidates: "1,2,3" });
    const second = game({
      Cards: [
        [0, "na_01_alpha_o_n_2", 0, 0, 0, 1],
        [0, "na_01_alpha_o_n_1", 0, 0, 0, 1],
      ],
      MyCandidates: "1,2,3",
    });
    const { container } = await shown(new FakeApi(snapshot({ games: [first, second] })));
    const names = () =>
      [...container.querySelectorAll(".stats .two > section:first-child strong")].map((n) => n.textContent);
    fireEvent.click(container.querySelectorAll(".stats .tabs button")[2]);
    await waitFor(() => expect(names()).toEqual(["Alpha One", "Alpha Two", "Alpha Special"]));
    fireEvent.click(container.querySelectorAll(".stats .tabs button")[3]);
    fireEvent.click(container.querySelectorAll(".history .row")[1]);
    await waitFor(() => expect(names()).toEqual(["Alpha Two", "Alpha One"]));
    expect(container.querySelector(".stats .tabs .selected")!.textContent).toBe("Covers");
  });

  it("holds only the heading and the tabs without an active match", async () => {
    const { container } = await shown(new FakeApi());
    expect([...container.querySelector(".stats")!.children].map((child) => child.tagName)).toEqual(["H3", "DIV"]);
  });
});

describe("match history", () => {
  const now = new Date(2026, 11, 17, 0, 10).getTime();
  const at = (...parts: [number, number, number, number, number]) => new Date(...parts).getTime() / 1000;

  it("writes age, who went first, cycle and turn and the result; '?' for what is unknown", async () => {
    const games = [
      game({ Time: at(2026, 11, 16, 23, 50), WentFirst: false, Cycle: 4, FinalTurn: 9, Result: "Loss" }),
      game({ Time: at(2026, 11, 17, 0, 5), WentFirst: null, Cycle: null, FinalTurn: null, Result: "Interrupted" }),
      game({ Time: at(2026, 11, 12, 8, 0), Result: "Draw" }),
    ];
    const { container } = await shown(new FakeApi(snapshot({ games })), { now: () => now });
    const history = container.querySelector(".history")!;
    expect(history.querySelector("h3")!.textContent).toBe("Opponent Goddesses");
    const rows = [...history.querySelectorAll(".row")];
    expect(rows.map((row) => row.querySelector("small.right")!.textContent)).toEqual([
      "1 day ago",
      "0 days ago",
      "5 days ago",
    ]);
    expect(rows.map((row) => row.querySelector(".sub")!.textContent)).toEqual([
      "Went second · Cycle 4, turn 9 · L",
      "? · Cycle ?, turn ? · Stop",
      "Went first · Cycle 3, turn 7 · D",
    ]);
    const line = rows[0].querySelector(".line")!;
    expect(line.firstElementChild!.textContent).toBe("vs.");
    expect([...line.querySelectorAll(".names > span")].map((span) => span.className)).toEqual(["", "", "dim"]);
    expect(rows[0].getAttribute("tabindex")).toBe("0");
    expect(rows[0].getAttribute("role")).toBe("button");
  });

  it("selects a row by click or by Enter, not by other keys nor by Enter on its export button", async () => {
    const games = [game(), game(), game()];
    const { container } = await shown(new FakeApi(snapshot({ games })));
    const rows = () => [...container.querySelectorAll(".history .row")];
    const selected = () => rows().findIndex((row) => row.classList.contains("selected"));
    fireEvent.keyDown(rows()[1], { key: " " });
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(selected()).toBe(0);
    fireEvent.keyDown(rows()[1], { key: "Enter" });
    await waitFor(() => expect(selected()).toBe(1));
    fireEvent.keyDown(rows()[2].querySelector("button")!, { key: "Enter" });
    fireEvent.click(rows()[2].querySelector("button")!);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(selected()).toBe(1);
    fireEvent.click(rows()[0]);
    await waitFor(() => expect(selected()).toBe(0));
  });
});

describe("decks", () => {
  it("draws the player's deck first with sections, type summaries and cost badges", async () => {
    const record = game({
      Special: ["na_01_alpha_o_s_1", "na_01_alpha_o_n_1"],
      Metadata: [
        { types: {}, costs: { na_01_alpha_o_s_1: 0 } },
        { types: {}, costs: {} },
      ],
    });
    const { container } = await shown(new FakeApi(snapshot({ games: [record] })));
    const right = container.querySelector(".columns > article:last-child")!;
    const [mine, theirs] = [...right.children];
    expect(mine.querySelector(".deckhead .names")!.textContent).toBe("G Goddess1G Goddess2");
    expect(mine.querySelector(".deckhead .link")!.textContent).toBe("\u{1F4E4} Export");
    expect(mine.querySelector(":scope > small")).toBeNull();
    const sections = [...mine.querySelectorAll("section")];
    expect(sections.map((s) => s.querySelector(".section")!.firstChild!.textContent)).toEqual([
      "Normal cards",
      "Special cards",
    ]);
    expect(sections[0].querySelector(".section small")!.textContent).toBe(" 1  1 ");
    expect(sections[0].querySelectorAll(".cost")).toHaveLength(0);
    expect([...sections[1].querySelectorAll(".cost")].map((b) => b.textContent)).toEqual(["0", "?"]);
    expect(theirs.querySelector(".deckhead .names")!.textContent).toBe("G Goddess4G Goddess5");
  });

  it("notes an incomplete deck and puts a computer opponent's unclassified cards in a third section", async () => {
    const record = game({ Status: ["partial", "botConfig"], Unclassified: ["#812"], OtherSpecial: [] });
    const { container } = await shown(new FakeApi(snapshot({ games: [record] })));
    const [mine, theirs] = [...container.querySelector(".columns > article:last-child")!.children];
    expect(mine.querySelector(":scope > small")!.textContent).toBe("Partially confirmed");
    expect(theirs.querySelector(":scope > small")!.textContent).toBe("AI setup list · deck unconfirmed");
    const sections = [...theirs.querySelectorAll("section")];
    expect(sections.map((s) => s.querySelector(".section")!.firstChild!.textContent)).toEqual([
      "Normal cards",
      "Special cards",
      "Unavailable",
    ]);
    const strip = sections[2].querySelector(".strip")!;
    expect(strip.querySelector("strong")!.textContent).toBe("#812");
    expect(strip.querySelector(".face")!.textContent).toBe("");
    expect((strip.querySelector(".dot") as HTMLElement).getAttribute("style")).toContain("1px solid #778");
  });

  it("places the hover card from the strip's box and hides it on leave or while an export is open", async () => {
    const api = new FakeApi(snapshot({ games: [game()], keys: ["na_01_alpha_o_n_1"] }));
    const { container } = await shown(api);
    Object.defineProperty(window, "innerWidth", { value: 1000, configurable: true });
    Object.defineProperty(window, "innerHeight", { value: 800, configurable: true });
    const strips = [...container.querySelectorAll(".columns > article:last-child .strip")] as HTMLElement[];
    strips[0].getBoundingClientRect = () =>
      ({
        left: 700,
        top: 300,
        right: 900,
        bottom: 332,
        width: 200,
        height: 32,
        x: 700,
        y: 300,
        toJSON() {},
      }) as DOMRect;
    fireEvent.mouseEnter(strips[0]);
    const card = await waitFor(() => container.querySelector(".hovercard") as HTMLImageElement);
    expect(card.getAttribute("src")).toBe("asset://art/na_01_alpha_o_n_1.png");
    expect(card.style.left).toBe("430px");
    expect(card.style.top).toBe("160px");
    fireEvent.mouseLeave(strips[0]);
    await waitFor(() => expect(container.querySelector(".hovercard")).toBeNull());

    fireEvent.mouseEnter(strips[1]);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(container.querySelector(".hovercard")).toBeNull();

    fireEvent.click(container.querySelector(".deckhead .link")!);
    fireEvent.mouseEnter(strips[0]);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(container.querySelector(".hovercard")).toBeNull();
  });
});
