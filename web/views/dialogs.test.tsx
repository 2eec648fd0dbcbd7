// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, waitFor } from "@testing-library/preact";
import type { UserSettings } from "../host/types";
import { FakeApi, game, snapshot, shown } from "./testFixtures";

afterEach(cleanup);

const settings = (fields: Partial<UserSettings>): UserSettings => ({
  Language: "en",
  Zoom: 100,
  Images: "",
  ShareReplays: false,
  ...fields,
});

describe("consent dialog", () => {
  it.each([
    ["skip", 0, false],
    ["accept", 1, true],
  ])("the %s answer saves ShareReplays %s and the dialog goes once the answer arrives", async (_, index, answer) => {
    const api = new FakeApi(snapshot({ settings: settings({ ShareReplays: null }), games: [game()] }));
    const { container } = await shown(api);
    const dialog = container.querySelector(".modal > .dialog")!;
    expect(dialog.parentElement).toBe(container.querySelector(".app-window")!.lastElementChild);
    expect([...dialog.children].map((child) => child.tagName)).toEqual(["H3", "P", "P", "BUTTON", "DIV"]);
    expect(dialog.querySelector("h3")!.textContent).toBe("Would you share your Kestrava replays?");
    expect(dialog.classList.contains("actions")).toBe(false);
    const answers = [...dialog.querySelectorAll(".actions button")];
    expect(answers.map((b) => b.textContent)).toEqual(["No", "Yes (share my replays)"]);
    expect(dialog.querySelectorAll("button")).toHaveLength(3);

    fireEvent.keyDown(dialog, { key: "Escape" });
    fireEvent.click(container.querySelector(".modal")!);
    fireEvent.click(answers[index]);
    expect(api.calls).toEqual([["settings", { ShareReplays: answer }]]);
    expect(container.querySelector(".modal")).not.toBeNull();
    api.notify({ settings: settings({ ShareReplays: answer }) });
    await waitFor(() => expect(container.querySelector(".modal")).toBeNull());
  });

  it("shows while ShareReplays is absent and opens the privacy page", async () => {
    const { ShareReplays: _, ...withoutAnswer } = settings({});
    const api = new FakeApi(snapshot({ settings: withoutAnswer as UserSettings }));
    const { container } = await shown(api);
    fireEvent.click(container.querySelector(".modal .dialog > button")!);
    expect(api.calls).toEqual([["link", "privacy"]]);
  });
});

describe("options dialog", () => {
  async function opened(api: FakeApi) {
    const view = await shown(api);
    const optionsButton = view.container.querySelector(".titlebar > button")!;
    expect(optionsButton.textContent).toBe("\u2699 Options");
    fireEvent.click(optionsButton);
    await waitFor(() => expect(view.container.querySelector(".modal .dialog")).not.toBeNull());
    return { ...view, dialog: () => view.container.querySelector(".modal .dialog")! };
  }

  it("offers the languages and zooms, and saves each change as a patch of its key", async () => {
    const api = new FakeApi(snapshot({ settings: settings({ Language: "system", Zoom: 110, ShareReplays: true }) }));
    const { dialog } = await opened(api);
    const [language, zoom] = [...dialog().querySelectorAll("select")];
    expect([...language.options].map((o) => [o.value, o.textContent])).toEqual([
      ["system", "System language"],
      ["ko", "한국어"],
      ["ja", "日本語"],
      ["en", "English"],
    ]);
    expect(language.value).toBe("system");
    expect([...zoom.options].map((o) => o.textContent)).toEqual([
      "75%",
      "90%",
      "100%",
      "110%",
      "125%",
      "150%",
      "175%",
      "200%",
    ]);
    expect(zoom.value).toBe("110");
    const box = dialog().querySelector("input[type=checkbox]") as HTMLInputElement;
    expect(box.checked).toBe(true);

    zoom.value = "125";
    fireEvent.change(zoom);
    box.checked = false;
    fireEvent.change(box);
    const buttons = [...dialog().querySelectorAll("button")];
    expect(buttons.map((b) => b.textContent)).toEqual([
      "Choose…",
      "Use automatic download / Retry",
      "Privacy policy, retention, and deletion",
      "Commons Licence / Publisher, Illustrator",
      "Close",
    ]);
    for (const button of buttons.slice(0, 4)) fireEvent.click(button);
    expect(api.calls).toEqual([
      ["settings", { Zoom: 125 }],
      ["settings", { ShareReplays: false }],
      ["images"],
      ["settings", { Images: "" }],
      ["link", "privacy"],
      ["link", "commons"],
    ]);
    fireEvent.click(buttons[4]);
    await waitFor(() => expect(dialog()).toBeNull());
  });

  it("returns a control to the stored value when the save fails", async () => {
    const api = new FakeApi(snapshot({ settings: settings({ Zoom: 100 }) }));
    api.answer = () => Promise.reject("Invalid zoom");
    const { container, dialog } = await opened(api);
    const zoom = dialog().querySelectorAll("select")[1];
    zoom.value = "150";
    fireEvent.change(zoom);
    await waitFor(() => expect(container.querySelector(".error")!.textContent).toBe("Invalid zoom \u00D7"));
    expect(dialog().querySelectorAll("select")[1].value).toBe("100");
  });

  it("switches the interface language from the next snapshot on, without a restart", async () => {
    const api = new FakeApi(snapshot({ settings: settings({ Language: "en" }), games: [game()] }));
    const { container, dialog } = await opened(api);
    const language = dialog().querySelector("select")!;
    language.value = "ko";
    fireEvent.change(language);
    expect(api.calls).toEqual([["settings", { Language: "ko" }]]);
    api.notify({ settings: settings({ Language: "ko" }) });
    await waitFor(() => expect(dialog().querySelector("h3")!.textContent).toBe("옵션"));
    expect(container.querySelector(".titlebar > button")!.textContent).toBe("\u2699 옵션");
    expect(container.querySelector(".stats h3")!.textContent).toBe("경기 통계");
    expect(container.querySelector(".deckhead .names")!.textContent).toBe("여 여신1여 여신2");
    expect(dialog().querySelector("option")!.textContent).toBe("시스템 언어");
    expect([...dialog().querySelector("select")!.options].slice(1).map((o) => o.textContent)).toEqual([
      "한국어",
      "日本語",
      "English",
    ]);

    api.notify({ settings: settings({ Language: "system" }), locale: "ja-JP" });
    await waitFor(() => expect(dialog().querySelector("h3")!.textContent).toBe("オプション"));
  });
});
