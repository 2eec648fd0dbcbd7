// @vitest-environment happy-dom
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { cleanup, fireEvent, screen, waitFor } from "@testing-library/preact";
import { FakeApi, game, renderApp, snapshot, shown } from "./testFixtures";

afterEach(cleanup);

const pending = () => new Promise<never>(() => {});

describe("before the first snapshot", () => {
  it("draws only an English title bar without options and the ellipsis", () => {
    const api = new FakeApi(snapshot({ settings: { Language: "ko", Zoom: 100, Images: "", ShareReplays: false } }));
    api.state = pending;
    const { container } = renderApp(api);
    expect([...container.children].map((child) => child.tagName)).toEqual(["HEADER", "P"]);
    expect(container.querySelector("p")!.textContent).toBe("\u2026");
    expect(container.querySelector(".titlebar")!.textContent).not.toContain("Options");
    const labels = [...container.querySelectorAll(".window-controls button")].map((b) => b.getAttribute("aria-label"));
    expect(labels).toEqual(["Minimize", "Maximize or restore", "Close"]);
    expect(container.querySelector(".title-drag")!.textContent).toBe("zephlora");
  });

  it("shows a failed start-up in the placeholder, again at every notification", async () => {
    const api = new FakeApi(new Error("config failed"));
    const { container } = renderApp(api);
    await waitFor(() => expect(container.querySelector("p")!.textContent).toBe("config failed"));
    api.current = new Error("still failing");
    api.notify();
    await waitFor(() => expect(container.querySelector("p")!.textContent).toBe("still failing"));
    expect(container.querySelector(".app-window")).toBeNull();
  });
});

describe("document contract", () => {
  it("holds the points the self-test finds its way by", async () => {
    const api = new FakeApi(snapshot({ games: [game()] }));
    const { container } = await shown(api);
    const drag = container.querySelector(".titlebar .title-drag")!;
    const icon = drag.firstElementChild as HTMLImageElement;
    expect(drag.firstChild).toBe(icon);
    expect(icon.getAttribute("src")).toBe("petalune-transparent.svg");
    expect(icon.getAttribute("alt")).toBe("");
    expect(icon.nextSibling!.textContent!.trim()).toBe("zephlora");

    const site = container.querySelector(".titlebar a") as HTMLAnchorElement;
    expect(site.href).toBe("https://zephlora.example.org/");
    expect(site.textContent).toBe("zephlora.example.org");
    expect(site.nextElementSibling!.textContent).toContain("Options");

    const exportButton = container.querySelector(".deckhead .link")!;
    expect(exportButton.closest(".deckhead")!.textContent).toContain("Goddess1");
    expect(container.querySelectorAll(".dialog.actions")).toHaveLength(0);
    expect(container.querySelectorAll(".error")).toHaveLength(0);
  });

  it("orders the frame: title bar, navigation, error bar, columns", async () => {
    const api = new FakeApi(snapshot({ games: [game()] }));
    api.answer = () => Promise.reject("Unknown link");
    const { container } = await shown(api);
    fireEvent.click(container.querySelector(".website-link")!);
    await waitFor(() => expect(container.querySelector(".error")).not.toBeNull());
    const frame = container.querySelector(".app-window")!;
    expect([...frame.children].map((child) => `${child.tagName}.${child.className}`)).toEqual([
      "HEADER.titlebar",
      "NAV.",
      "BUTTON.error",
      "DIV.columns",
    ]);
    const columns = frame.querySelector(".columns")!;
    expect([...columns.children].map((child) => `${child.tagName}.${child.className}`)).toEqual([
      "ARTICLE.",
      "DIV.middle",
      "ARTICLE.",
    ]);
    expect([...columns.children[1].children].map((child) => child.className)).toEqual(["stats", "history"]);
  });
});

describe("title bar", () => {
  it("draws the window controls and calls the window operations", async () => {
    const { container, env } = await shown(new FakeApi());
    const buttons = [...container.querySelectorAll(".window-controls button")];
    expect(buttons.map((b) => b.textContent)).toEqual(["\u2500", "\u25A1", "\u00D7"]);
    expect(buttons.map((b) => b.getAttribute("title"))).toEqual(["Minimize", "Maximize or restore", "Close"]);
    expect(buttons[2].className).toBe("window-close");
    for (const button of buttons) fireEvent.click(button);
    expect(env.calls).toEqual(["minimize", "toggleMaximize", "close"]);
    expect(container.querySelector(".title-drag")!.hasAttribute("data-drag-region")).toBe(true);
    expect(container.querySelector(".mac-title")).toBeNull();
  });

  describe("with the style sheet", () => {
    const style = document.createElement("style");
    beforeAll(() => {
      style.textContent = readFileSync(join(import.meta.dirname, "..", "style.css"), "utf8");
      document.head.append(style);
    });
    afterAll(() => style.remove());

    /** The stacking level an element is drawn at: the z-index of its outermost positioned ancestor (or
     *  itself) that sets one, 0 when none does. */
    function stackLevel(element: Element | null): number {
      let level = 0;
      for (let node = element; node; node = node.parentElement) {
        const computed = getComputedStyle(node);
        if (computed.position !== "static" && /^-?\d+$/.test(computed.zIndex)) level = Number(computed.zIndex);
      }
      return level;
    }

    it.each(["consent", "options", "export"])(
      "keeps the drag strip and the window controls above the %s dialog's overlay, the rest beneath",
      async (overlay) => {
        const settings = { Language: "en", Zoom: 100, Images: "", ShareReplays: overlay === "consent" ? null : false };
        const { container, env } = await shown(new FakeApi(snapshot({ games: [game()], settings })));
        if (overlay === "options") fireEvent.click(container.querySelector(".titlebar > button")!);
        if (overlay === "export") fireEvent.click(container.querySelector(".deckhead .link")!);
        const modal = await waitFor(() => container.querySelector(".modal")!);
        expect(container.querySelectorAll(".modal")).toHaveLength(1);

        const titleBar = container.querySelector(".titlebar")!;
        for (const usable of [".title-drag", ".window-controls"]) {
          expect(stackLevel(titleBar.querySelector(usable))).toBeGreaterThan(stackLevel(modal));
        }
        for (const covered of [".website-link", ":scope > button"]) {
          expect(stackLevel(titleBar.querySelector(covered))).toBeLessThan(stackLevel(modal));
        }
        // The dialog is laid out below the title bar, never under it.
        expect(getComputedStyle(modal).paddingTop).toBe(getComputedStyle(titleBar).height);
        fireEvent.click(titleBar.querySelector(".window-close")!);
        expect(env.calls).toEqual(["close"]);
      },
    );
  });

  it("indents the title and draws no controls for macOS", async () => {
    const { container } = await shown(new FakeApi(), { ownWindowControls: false });
    expect(container.querySelector(".window-controls")).toBeNull();
    expect(container.querySelector(".title-drag")!.className).toBe("title-drag mac-title");
  });

  it("opens the web site through the host instead of navigating", async () => {
    const api = new FakeApi();
    const { container } = await shown(api);
    const click = new MouseEvent("click", { bubbles: true, cancelable: true });
    container.querySelector(".website-link")!.dispatchEvent(click);
    expect(click.defaultPrevented).toBe(true);
    expect(api.calls).toEqual([["link", "website"]]);
  });
});

describe("navigation and error bar", () => {
  it("runs the three library actions and shows the loading spinner and art status", async () => {
    const api = new FakeApi(snapshot({ replayLoading: true, artStatus: "fetchImages", downloadMB: 12 }));
    const { container } = await shown(api);
    const buttons = [...container.querySelectorAll("nav > button")];
    expect(buttons.map((b) => b.textContent)).toEqual([
      "\u21A7 Import replays",
      "\u25B1 Change folder",
      "\u21BB Refresh",
    ]);
    for (const button of buttons) fireEvent.click(button);
    expect(api.calls).toEqual([["files"], ["folder"], ["refresh"]]);
    const spinner = screen.getByRole("status");
    expect(spinner.className).toBe("replay-spinner");
    expect(spinner.getAttribute("aria-label")).toBe("Loading replays");
    expect(container.querySelector(".nav-status")!.textContent).toBe("Downloading card images · 12 MB");

    api.notify({ replayLoading: false, artStatus: "imagesReady" });
    await waitFor(() => expect(container.querySelector(".nav-status")!.textContent).toBe("Card images ready"));
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("says what failed and with which archive when the card art could not be installed", async () => {
    const failure =
      'The card-art archive "/home/p/Downloads/kestrava_commons_re.zip" cannot be used: Not a zip archive';
    const api = new FakeApi(snapshot({ artStatus: "imageFailure", artFailure: failure }));
    const { container } = await shown(api);
    expect(container.querySelector(".nav-status")!.textContent).toBe(
      `Card images not installed · retry in Options: ${failure}`,
    );
    api.notify({ artStatus: "imagesReady", artFailure: "" });
    await waitFor(() => expect(container.querySelector(".nav-status")!.textContent).toBe("Card images ready"));
  });

  it.each([
    ["a host failure text unchanged", "Unknown replay", "Unknown replay \u00D7"],
    ["a page failure's message", new Error("Invalid zoom"), "Invalid zoom \u00D7"],
    ["an object without a message as text", 42, "42 \u00D7"],
  ])("shows %s", async (_, failure, text) => {
    const api = new FakeApi();
    api.answer = () => Promise.reject(failure);
    const { container } = await shown(api);
    fireEvent.click(container.querySelector("nav > button")!);
    await waitFor(() => expect(container.querySelector(".error")?.textContent).toBe(text));
  });

  it("hides the bar on a click and shows only the next failure's text; an empty message shows nothing", async () => {
    const api = new FakeApi();
    let failure: unknown = "first";
    api.answer = () => Promise.reject(failure);
    const { container } = await shown(api);
    const refresh = () => fireEvent.click(container.querySelectorAll("nav > button")[2]);
    refresh();
    await waitFor(() => expect(container.querySelector(".error")?.textContent).toBe("first \u00D7"));
    fireEvent.click(container.querySelector(".error")!);
    expect(container.querySelector(".error")).toBeNull();
    failure = "second";
    refresh();
    await waitFor(() => expect(container.querySelector(".error")?.textContent).toBe("second \u00D7"));
    fireEvent.click(container.querySelector(".error")!);
    failure = new Error("");
    refresh();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(container.querySelector(".error")).toBeNull();
  });
});

describe("goddess filter and combinations", () => {
  const a = game({ MyCandidates: "1,2,3", Result: "Win" });
  const b = game({ MyCandidates: "4,5,6", Result: "Draw" });
  const c = game({ MyCandidates: "1,2,3", Result: "Loss" });
  const d = game({ MyCandidates: "1,2,3", Result: "Interrupted" });
  const e = game({ MyCandidates: "4,5,6", Result: "Interrupted" });

  it("lists combinations in order of their newest match with counts and rings", async () => {
    const { container } = await shown(new FakeApi(snapshot({ games: [a, b, c, d, e] })));
    const rows = [...container.querySelectorAll(".columns > article:first-child > .row")];
    expect(rows.map((row) => row.querySelector(".names")!.textContent)).toEqual([
      "G Goddess1G Goddess2G Goddess3",
      "G Goddess4G Goddess5G Goddess6",
    ]);
    expect(rows.map((row) => row.querySelector("b.right")!.textContent)).toEqual(["1-1", "0-0"]);
    expect((rows[0].querySelector(".ring") as HTMLElement).style.background).toContain("50%");
    expect((rows[1].querySelector(".ring") as HTMLElement).getAttribute("style")).toContain("#dfe7e7");
    expect(rows[0].className).toBe("row line selected");
    expect(rows[1].className).toBe("row line");
  });

  it("marks ALL, picks, dims the rest and hides the combinations that lack a pick", async () => {
    const { container } = await shown(new FakeApi(snapshot({ games: [a, b] })));
    const filterButtons = () => [...container.querySelectorAll(".filters button")];
    expect(filterButtons()).toHaveLength(27);
    expect(filterButtons()[0].textContent).toBe("ALL");
    expect(filterButtons().map((button) => button.className)).toEqual(["picked", ...Array(26).fill("")]);
    expect(filterButtons()[5].getAttribute("title")).toBe("Goddess5");

    fireEvent.click(filterButtons()[5]);
    await waitFor(() => expect(filterButtons()[5].className).toBe("picked"));
    expect(filterButtons()[0].className).toBe("");
    expect(filterButtons().filter((button) => button.className === "dim")).toHaveLength(25);
    const rows = container.querySelectorAll(".columns > article:first-child > .row");
    expect(rows).toHaveLength(1);
    expect(rows[0].textContent).toContain("Goddess5");

    fireEvent.click(filterButtons()[9]);
    await waitFor(() =>
      expect(container.querySelector(".columns > article:first-child")!.textContent).toContain("No matching games."),
    );
    expect(container.querySelector(".history")!.children).toHaveLength(1);
    expect(container.querySelector(".columns > article:last-child")!.textContent).toBe("No matching games.");

    fireEvent.click(filterButtons()[0]);
    await waitFor(() => expect(container.querySelectorAll(".columns > article:first-child > .row")).toHaveLength(2));
    expect(filterButtons().map((button) => button.className)).toEqual(["picked", ...Array(26).fill("")]);
  });

  it("brings the stored combination and match back when the filter clears", async () => {
    const { container } = await shown(new FakeApi(snapshot({ games: [a, b, c] })));
    const left = () => container.querySelector(".columns > article:first-child")!;
    fireEvent.click(left().querySelectorAll(".row")[0]);
    const historyRows = () => [...container.querySelectorAll(".history .row")];
    fireEvent.click(historyRows()[1]);
    await waitFor(() => expect(historyRows()[1].className).toBe("row selected"));

    fireEvent.click(container.querySelectorAll(".filters button")[6]);
    await waitFor(() => expect(historyRows()).toHaveLength(1));
    expect(left().querySelector(".selected")!.textContent).toContain("Goddess6");

    fireEvent.click(container.querySelectorAll(".filters button")[0]);
    await waitFor(() => expect(historyRows()).toHaveLength(2));
    expect(historyRows()[1].className).toBe("row selected");
    expect(left().querySelector(".selected")!.textContent).toContain("Goddess3");
  });

  it("keeps the player's choice when a new match arrives, and follows the newest when never chosen", async () => {
    const api = new FakeApi(snapshot({ games: [a, c] }));
    const { container } = await shown(api);
    const selectedHistory = () => container.querySelector(".history .selected");
    const first = () => container.querySelector(".history .row")!;
    expect(selectedHistory()).toBe(first());
    const fresh = game({ MyCandidates: "1,2,3" });
    api.notify({ games: [fresh, a, c] });
    await waitFor(() => expect(container.querySelectorAll(".history .row")).toHaveLength(3));
    expect(selectedHistory()).toBe(first());

    fireEvent.click(container.querySelectorAll(".history .row")[2]);
    api.notify({ games: [game({ MyCandidates: "1,2,3" }), fresh, a, c] });
    await waitFor(() => expect(container.querySelectorAll(".history .row")).toHaveLength(4));
    expect(container.querySelectorAll(".history .row")[3].className).toBe("row selected");
  });
});
