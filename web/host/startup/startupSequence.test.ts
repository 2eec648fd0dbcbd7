import { describe, expect, it } from "vitest";
import { WorkerShim } from "../../library/testing/workerShim";
import { decodeHandler, replayBytes } from "../../library/testing/replays";
import { standInPage } from "../testing/standInPage";

const settle = () => new Promise((resolve) => setTimeout(resolve, 10));

describe("startup", () => {
  it("reads the configuration, subscribes, applies the zoom, lists the art, then starts the background work", async () => {
    const t = standInPage(new WorkerShim(decodeHandler));
    t.host.put("/replays/a.reply", replayBytes({ time: 1 }));

    await t.page.startup;
    await t.scansEnded();

    expect(t.host.calls.slice(0, 3)).toEqual([
      { command: "config", args: undefined },
      { command: "zoom", args: { value: 110 } },
      { command: "art_files", args: undefined },
    ]);
    expect(t.subscriptions).toEqual(["art-progress", "drag-drop"]);
    expect(t.state.artIndex.paths).toEqual({ c1: "/data/commons-cards/c1.png" });
    expect(t.env.art.prepareArt).toHaveBeenCalledTimes(1);
    expect(t.state.games).toHaveLength(1);
    expect(t.timers.map((timer) => timer.ms)).toEqual([5000]);
  });

  it("scans from the timer, and writes a failed timed scan to the console only", async () => {
    const t = standInPage(new WorkerShim(decodeHandler));
    await t.page.startup;
    await t.scansEnded();
    t.host.put("/replays/new.reply", replayBytes({ time: 2 }));

    t.timers[0].run();
    await t.scansEnded();
    expect(t.state.games).toHaveLength(1);

    t.host.failing.set("inventory", "Access is denied.");
    t.timers[0].run();
    await t.scansEnded();
    expect(t.env.console.error).toHaveBeenCalledWith("Access is denied.");
  });

  it.each([
    ["config", 1, [], 0],
    ["zoom", 2, ["art-progress", "drag-drop"], 0],
    ["art_files", 3, ["art-progress", "drag-drop"], 0],
  ])(
    "stops at a failed %s: no art preparation, no scan, no timer",
    async (command, calls, subscriptions, preparations) => {
      const t = standInPage(new WorkerShim(decodeHandler));
      t.host.failing.set(command, "The system cannot find the file specified.");

      await expect(t.page.startup).rejects.toBe("The system cannot find the file specified.");
      await settle();

      expect(t.host.calls).toHaveLength(calls);
      expect(t.subscriptions).toEqual(subscriptions);
      expect(t.env.art.prepareArt).toHaveBeenCalledTimes(preparations);
      expect(t.timers).toEqual([]);
      // Every state call fails with the same failure.
      for (let i = 0; i < 2; i++)
        await expect(t.page.appApi.state()).rejects.toBe("The system cannot find the file specified.");
    },
  );

  it("a failed art preparation or first scan does not fail the start-up", async () => {
    const t = standInPage(new WorkerShim(decodeHandler), (env) => {
      env.art.prepareArt = () => Promise.reject("Image download failed");
    });
    t.host.failing.set("inventory", "Access is denied.");
    await t.page.startup;
    await t.scansEnded();
    expect(t.env.console.error).toHaveBeenCalledWith("Image download failed");
    expect(t.env.console.error).toHaveBeenCalledWith("Access is denied.");
    expect((await t.page.appApi.state()).games).toEqual([]);
  });

  it("imports dropped files and ignores drags that are not drops", async () => {
    const t = standInPage(new WorkerShim(decodeHandler));
    await t.page.startup;
    await t.scansEnded();
    t.host.calls.length = 0;

    for (const type of ["enter", "over", "leave"]) await t.drop({ type, paths: ["/home/me/x.reply"] });
    expect(t.host.calls).toEqual([]);

    await t.drop({ type: "drop", paths: ["/home/me/x.reply", "/home/me/folder"] });
    expect(t.host.calls.map((call) => call.command)).toEqual(["import_files", "inventory"]);
    expect(t.host.calls[0].args).toEqual({ paths: ["/home/me/x.reply", "/home/me/folder"] });

    t.host.failing.set("import_files", "Access is denied.");
    await t.drop({ type: "drop", paths: ["/root/x.reply"] });
    expect(t.env.console.error).toHaveBeenCalledWith("Access is denied.");
  });
});
