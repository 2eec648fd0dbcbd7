// @vitest-environment happy-dom
// The self-test script the host evaluates in the page, run against small documents that keep (or break)
// the views' class names and element order.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const body = readFileSync(join(__dirname, "../../src/host/smoke_script.js"), "utf8");
const website = "https://zephlora.example.org";

type Emitted = [string, unknown];

function runScript(emitted: Emitted[]): Promise<void> {
  (window as any).zephloraShell = {
    emit: (name: string, payload: unknown) => {
      emitted.push([name, payload]);
      return Promise.resolve();
    },
  };
  const text = `return (async () => {\nconst WEBSITE = ${JSON.stringify(website)};\nconst WEBSITE_HOST = "zephlora.example.org";${body}})();`;
  return new Function(text)() as Promise<void>;
}

function page({ deck = true, optionsText = "⚙ Options", iconSrc = "petalune-transparent.svg", errorText = "" } = {}) {
  document.body.innerHTML = `
    <div class="titlebar">
      <div class="title-drag"><img src="${iconSrc}"> zephlora </div>
      <a href="${website}">zephlora.example.org</a><button>${optionsText}</button>
    </div>
    <div class="error">${errorText}</div>
    ${deck ? '<div class="deckhead"><button class="link">Export</button></div>' : ""}`;
  const icon = document.querySelector(".title-drag img")!;
  Object.defineProperty(icon, "naturalWidth", { value: 32 });
  const exportButton = document.querySelector(".deckhead .link");
  exportButton?.addEventListener("click", () => {
    const modal = document.createElement("div");
    modal.className = "modal";
    modal.innerHTML = '<div class="dialog actions"><button>Copy</button><button>Save</button></div>';
    modal.querySelector("button")!.addEventListener("click", () => setTimeout(() => modal.remove(), 250));
    document.body.append(modal);
  });
}

describe("the smoke script", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  async function finish(done: Promise<void>) {
    await vi.advanceTimersByTimeAsync(31_000);
    await done;
  }

  it("drives the deck export to the clipboard and reports each stage", async () => {
    page();
    const emitted: Emitted[] = [];
    await finish(runScript(emitted));
    expect(emitted).toEqual([
      ["native-smoke-stage", "Waiting for fixture deck"],
      ["native-smoke-stage", "Opening deck export"],
      ["native-smoke-stage", "Waiting for clipboard export"],
      ["native-smoke-finished", null],
    ]);
  });

  it.each([
    [{ deck: false }, "Error: Fixture deck did not render"],
    [{ deck: false, errorText: "Unknown replay ×" }, "Error: Unknown replay ×"],
    [{ optionsText: "⚙ 설정" }, "Error: zephlora.example.org link should appear to the left of Options"],
    [{ iconSrc: "favicon.svg" }, "Error: The title bar icon should precede the zephlora name"],
  ])("fails with the step's message (%o)", async (options, failure) => {
    page(options);
    const emitted: Emitted[] = [];
    await finish(runScript(emitted));
    expect(emitted.at(-1)).toEqual(["native-smoke-finished", failure]);
  });

  it("fails when the export dialog never closes", async () => {
    page();
    document.querySelector(".deckhead .link")!.addEventListener("click", () => {
      document.querySelector(".dialog.actions button")!.replaceWith(document.createElement("button"));
    });
    const emitted: Emitted[] = [];
    await finish(runScript(emitted));
    await vi.advanceTimersByTimeAsync(31_000);
    expect(emitted.at(-1)).toEqual(["native-smoke-finished", "Error: Clipboard export did not finish"]);
  });
});
