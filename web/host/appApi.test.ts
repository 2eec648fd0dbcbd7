import { describe, expect, it, vi } from "vitest";
import { WorkerShim } from "../library/testing/workerShim";
import { decodeHandler, replayBytes } from "../library/testing/replays";
import { standInPage } from "./testing/standInPage";

async function started() {
  const t = standInPage(new WorkerShim(decodeHandler));
  await t.page.startup;
  await t.scansEnded();
  t.host.calls.length = 0;
  t.notifications.count = 0;
  return t;
}

describe("appApi.state", () => {
  it("answers a call made during the start-up once it is done, with the state of that moment", async () => {
    const t = standInPage(new WorkerShim(decodeHandler));
    const early = t.page.appApi.state();
    const snapshot = await early;
    expect(snapshot.settings.Zoom).toBe(110);
    expect(snapshot.keys).toEqual(["c1"]);
    // The first scan has started and lists nothing yet; the art preparation has reported nothing.
    expect(snapshot).toMatchObject({ games: [], replayLoading: true, artStatus: "load", downloadMB: 0 });
  });

  it("builds a new snapshot with the members in order", async () => {
    const t = await started();
    t.host.put("/replays/a.reply", replayBytes({ time: 5 }));
    await t.page.appApi.refresh();

    const snapshot = await t.page.appApi.state();

    expect(Object.keys(snapshot)).toEqual([
      "folder",
      "settings",
      "games",
      "replayLoading",
      "keys",
      "editions",
      "artStatus",
      "artFailure",
      "downloadMB",
      "locale",
    ]);
    expect(snapshot).toMatchObject({
      folder: "/replays",
      replayLoading: false,
      keys: ["c1"],
      editions: { c2: "c1" },
      artStatus: "load",
      artFailure: "",
      downloadMB: 0,
      locale: "en-US",
    });
    expect(snapshot.games).toBe(t.state.games);
    expect(await t.page.appApi.state()).not.toBe(snapshot);
  });

  it("shows the loading indicator while a refresh runs", async () => {
    const t = await started();
    const refresh = t.page.appApi.refresh();
    expect((await t.page.appApi.state()).replayLoading).toBe(true);
    await refresh;
    expect((await t.page.appApi.state()).replayLoading).toBe(false);
  });
});

describe("appApi.changed", () => {
  it("holds a function subscribed twice once; either returned function ends it", async () => {
    const t = await started();
    const fn = vi.fn();
    const end1 = t.page.appApi.changed(fn);
    t.page.appApi.changed(fn);
    t.env.notifyChanged();
    expect(fn).toHaveBeenCalledTimes(1);
    end1();
    t.env.notifyChanged();
    expect(fn).toHaveBeenCalledTimes(1);
  });
});

describe("appApi.folder and images", () => {
  it("a chosen replay folder is read back, scanned, then announced", async () => {
    const t = await started();
    t.host.answers.set("choose_folder", () => "/new");
    t.host.answers.set("config", () => ({ folder: "/new", settings: t.state.appConfig!.settings }));
    t.host.put("/new/a.reply", replayBytes({ time: 9 }));

    await t.page.appApi.folder();

    expect(t.host.calls.map((call) => call.command)).toEqual(["choose_folder", "config", "inventory", "read_replay"]);
    expect(t.host.calls[0].args).toEqual({ images: false });
    expect(t.state.appConfig!.folder).toBe("/new");
    expect(t.state.games).toHaveLength(1);
  });

  it.each(["folder", "images"] as const)(
    "%s with a cancelled dialog reads, saves and scans nothing",
    async (method) => {
      const t = await started();
      t.host.answers.set("choose_folder", () => null);
      await t.page.appApi[method]();
      expect(t.host.calls.map((call) => call.command)).toEqual(["choose_folder"]);
      expect(t.notifications.count).toBe(0);
    },
  );

  it("a chosen image folder is saved as Images and prepares the art", async () => {
    const t = await started();
    t.host.answers.set("choose_folder", () => "/pics");
    t.host.answers.set("configure", () => null);
    await t.page.appApi.images();
    expect(t.host.calls.slice(0, 2)).toEqual([
      { command: "choose_folder", args: { images: true } },
      { command: "configure", args: { value: { Images: "/pics" } } },
    ]);
    expect(t.env.art.prepareArt).toHaveBeenCalledTimes(2);
  });
});

describe("appApi host calls", () => {
  it("passes links, exports and imports to the host and hands back their failure text", async () => {
    const t = await started();
    t.host.answers.set("link", () => null);
    t.host.failing.set("export_image", "Expected JPEG");

    await t.page.appApi.link("website");
    await expect(t.page.appApi.export("data:image/png;base64,AA==", true)).rejects.toBe("Expected JPEG");
    await t.page.appApi.files();

    expect(t.host.calls.slice(0, 3)).toEqual([
      { command: "link", args: { name: "website" } },
      { command: "export_image", args: { uri: "data:image/png;base64,AA==", copy: true } },
      { command: "import_files", args: { paths: null } },
    ]);
  });

  it("gives the loadable address of a picture", async () => {
    const t = await started();
    expect(t.page.appApi.art("c1")).toBe("asset://localhost/%2Fdata%2Fcommons-cards%2Fc1.png");
  });

  it("zoom keys reach the host through the settings facade", async () => {
    const t = await started();
    t.host.answers.set("configure", () => null);
    // The settings change ends with its change notification; nothing waits for it otherwise.
    const applied = new Promise<void>((resolve) => t.page.appApi.changed(() => resolve()));
    const event = new Event("keydown", { cancelable: true });
    Object.assign(event, { key: "-", ctrlKey: true, metaKey: false });
    t.keys.dispatchEvent(event);
    await applied;
    expect(event.defaultPrevented).toBe(true);
    expect(t.host.calls.map((call) => [call.command, call.args])).toEqual([
      ["configure", { value: { Zoom: 100 } }],
      ["config", undefined],
      ["zoom", { value: 100 }],
    ]);
  });
});
