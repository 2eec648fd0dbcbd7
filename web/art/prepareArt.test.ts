import { describe, expect, it, vi } from "vitest";
import { runStartup } from "../host/startup/startupSequence";
import { initialState, type BridgeState } from "../host/state";
import type { HostConfig } from "../host/types";
import type { ArtIndex } from "./artIndex";
import { createArtPreparation, type ArtPreparationDeps } from "./prepareArt";
import { standInCall } from "../host/testing/standInCall";

interface Pending {
  resolve: (value: unknown) => void;
  reject: (reason: unknown) => void;
}

function config(images: string): HostConfig {
  return { folder: "/replays", settings: { Images: images, Language: "en", ShareReplays: null, Zoom: 100 } };
}

/** A listing held until the test answers it; `images` is the image folder the host read when asked. */
interface HeldListing extends Pending {
  images: string;
}

/**
 * A host whose `install_art` stays pending until the test settles it; `art_files` answers `files`, or
 * with `holdListings` waits like `install_art`, for answers out of order.
 */
function harness(images = "", { holdListings = false } = {}) {
  const installs: Pending[] = [];
  const listings: HeldListing[] = [];
  const calls: string[] = [];
  let files: string[] | Error = ["/data/commons-cards/a.png"];
  const state: ArtPreparationDeps["state"] = { ...initialState(), appConfig: config(images) };
  const notifyChanged = vi.fn();
  const log = vi.fn();
  const callHost = (command: string) => {
    calls.push(command);
    if (command === "install_art") return new Promise((resolve, reject) => installs.push({ resolve, reject }));
    if (command === "art_files" && holdListings) {
      const images = state.appConfig?.settings.Images as string;
      return new Promise((resolve, reject) => listings.push({ images, resolve, reject }));
    }
    if (command === "art_files") return files instanceof Error ? Promise.reject(files.message) : Promise.resolve(files);
    return Promise.reject(`unexpected ${command}`);
  };
  const matchArtFiles = (paths: string[]): ArtIndex => ({
    paths: Object.fromEntries(paths.map((p) => [p, p])),
    editions: {},
  });
  const art = createArtPreparation({ callHost: standInCall(callHost), state, notifyChanged, matchArtFiles, log });
  return {
    art,
    state,
    calls,
    installs,
    listings,
    callHost,
    notifyChanged,
    log,
    setFiles: (next: string[] | Error) => (files = next),
    /** the image folder saved from now on, as `applySettings` leaves it before it prepares the art */
    saveImages: (folder: string) => (state.appConfig = config(folder)),
  };
}

/** Answers a held listing with one picture of the folder that the host read when it was asked. */
function answer(listing: HeldListing) {
  listing.resolve([`${listing.images || "/data/commons-cards"}/a.png`]);
}

const tick = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("prepareArt", () => {
  it("with an image folder set, installs nothing and lists the files", async () => {
    const t = harness("/home/player/pictures");
    await t.art.prepareArt();
    expect(t.calls).toEqual(["art_files"]);
    expect(t.state.artStatus).toBe("imagesReady");
    expect(t.state.artIndex.paths).toEqual({ "/data/commons-cards/a.png": "/data/commons-cards/a.png" });
    expect(t.notifyChanged).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["succeeds", true, "imagesReady"],
    ["fails", false, "imageFailure"],
  ])("when the installation %s, sets its outcome and still lists the files", async (_case, succeeds, status) => {
    const t = harness();
    const preparing = t.art.prepareArt();
    await tick();
    expect(t.calls).toEqual(["install_art"]);
    if (succeeds) t.installs[0].resolve(null);
    else t.installs[0].reject("Not a zip archive");
    await preparing;
    expect(t.calls).toEqual(["install_art", "art_files"]);
    expect(t.state.artStatus).toBe(status);
    // The installer's own words reach the page, not only the console.
    expect(t.state.artFailure).toBe(succeeds ? "" : "Not a zip archive");
    expect(Object.keys(t.state.artIndex.paths)).toEqual(["/data/commons-cards/a.png"]);
    expect(t.notifyChanged).toHaveBeenCalledTimes(1);
    expect(t.log.mock.calls).toEqual(succeeds ? [] : [["Card art installation failed: Not a zip archive"]]);
  });

  it("shares one pending installation between overlapping preparations, and starts a new one after it settled", async () => {
    const t = harness();
    const first = t.art.prepareArt();
    const second = t.art.prepareArt();
    await tick();
    expect(t.installs).toHaveLength(1);
    t.installs[0].reject("The requested URL returned error: 404");
    await Promise.all([first, second]);
    expect(t.calls).toEqual(["install_art", "art_files", "art_files"]);
    expect(t.state.artStatus).toBe("imageFailure");
    // One failed installation is one console line, however many preparations awaited it.
    expect(t.log.mock.calls).toEqual([["Card art installation failed: The requested URL returned error: 404"]]);

    const retry = t.art.prepareArt();
    await tick();
    expect(t.installs).toHaveLength(2);
    t.installs[1].resolve(null);
    await retry;
    expect(t.state.artStatus).toBe("imagesReady");
    expect(t.state.artFailure).toBe("");
  });

  it.each([
    ["after", [1, 0]],
    ["before", [0, 1]],
  ])("applies only the newest preparation's listing when the older one answers %s it", async (_order, answerOrder) => {
    const t = harness("/old", { holdListings: true });
    const older = t.art.prepareArt();
    await tick();
    t.saveImages("/new");
    const newer = t.art.prepareArt();
    await tick();
    expect(t.listings.map((listing) => listing.images)).toEqual(["/old", "/new"]);

    for (const index of answerOrder) {
      answer(t.listings[index]);
      await tick();
      // The folder the settings no longer name never shows, not even for a moment.
      expect(Object.keys(t.state.artIndex.paths)).not.toContain("/old/a.png");
    }
    await Promise.all([older, newer]);
    expect(Object.keys(t.state.artIndex.paths)).toEqual(["/new/a.png"]);
    expect(t.notifyChanged).toHaveBeenCalledTimes(1);
  });

  it("applies the listing of a preparation that waited for the installation when it was asked last", async () => {
    const t = harness("", { holdListings: true });
    const installing = t.art.prepareArt();
    await tick();
    t.saveImages("/pics");
    const chosen = t.art.prepareArt();
    await tick();
    answer(t.listings[0]);
    await chosen;
    expect(Object.keys(t.state.artIndex.paths)).toEqual(["/pics/a.png"]);

    // Asked after the change, it lists what the settings name now, with the installed pictures.
    t.installs[0].resolve(null);
    await tick();
    expect(t.listings.map((listing) => listing.images)).toEqual(["/pics", "/pics"]);
    t.listings[1].resolve(["/data/commons-cards/b.png", "/pics/a.png"]);
    await installing;
    expect(Object.keys(t.state.artIndex.paths)).toEqual(["/data/commons-cards/b.png", "/pics/a.png"]);
    expect(t.notifyChanged).toHaveBeenCalledTimes(2);
  });

  it("keeps the status of a newer preparation when an older one's installation fails after it", async () => {
    const t = harness();
    const installing = t.art.prepareArt();
    await tick();
    t.saveImages("/pics");
    await t.art.prepareArt();
    expect(t.state.artStatus).toBe("imagesReady");

    t.installs[0].reject("Not a zip archive");
    await installing;
    expect(t.state.artStatus).toBe("imagesReady");
  });

  it.each([
    ["before", true],
    ["after", false],
  ])(
    "keeps a listing asked before a preparation that waits for the installation from showing, when it answers %s the installation",
    async (_order, listingFirst) => {
      const t = harness("/old", { holdListings: true });
      // The start-up's listing, asked while the settings named "/old".
      const early = t.art.listArt();
      t.saveImages("");
      const preparing = t.art.prepareArt();
      await tick();
      expect(t.calls).toEqual(["art_files", "install_art"]);

      const settle = [() => answer(t.listings[0]), () => t.installs[0].resolve(null)];
      for (const step of listingFirst ? settle : settle.reverse()) {
        step();
        await tick();
        expect(Object.keys(t.state.artIndex.paths)).not.toContain("/old/a.png");
      }
      await expect(early).resolves.toBe(false);
      answer(t.listings[1]);
      await preparing;
      expect(Object.keys(t.state.artIndex.paths)).toEqual(["/data/commons-cards/a.png"]);
      expect(t.state.artStatus).toBe("imagesReady");
      expect(t.notifyChanged).toHaveBeenCalledTimes(1);
    },
  );

  it.each([
    ["succeeds", "before", true, true],
    ["succeeds", "after", true, false],
    ["fails", "before", false, true],
    ["fails", "after", false, false],
  ])(
    "an image folder named while the first installation runs stays ready when that installation %s %s the folder's listing answers",
    async (_outcome, _order, succeeds, installFirst) => {
      const t = harness("", { holdListings: true });
      const installing = t.art.prepareArt();
      await tick();
      t.art.artProgress({ payload: 4 });
      expect(t.state.artStatus).toBe("fetchImages");

      t.saveImages("/pics");
      const chosen = t.art.prepareArt();
      await tick();
      expect(t.state.artStatus).toBe("imagesReady");
      const settleInstall = () => (succeeds ? t.installs[0].resolve(null) : t.installs[0].reject("Not a zip archive"));
      const settleListing = () => answer(t.listings[0]);
      for (const step of installFirst ? [settleInstall, settleListing] : [settleListing, settleInstall]) {
        // The older installation goes on reporting its download and its unpacking.
        for (const payload of [8, -1]) t.art.artProgress({ payload });
        expect(t.state.artStatus).toBe("imagesReady");
        step();
        await tick();
        expect(t.state.artStatus).toBe("imagesReady");
      }
      await chosen;
      answer(t.listings[1]);
      await installing;
      t.art.artProgress({ payload: -1 });
      expect(t.state.artStatus).toBe("imagesReady");
      expect(t.state.downloadMB).toBe(4);
      expect(Object.keys(t.state.artIndex.paths)).toEqual(["/pics/a.png"]);
    },
  );

  it("shows the progress of the installation again once the player clears the image folder while it runs", async () => {
    const t = harness("");
    const installing = t.art.prepareArt();
    await tick();
    t.saveImages("/pics");
    await t.art.prepareArt();
    t.art.artProgress({ payload: 8 });
    expect(t.state.artStatus).toBe("imagesReady");

    t.saveImages("");
    const cleared = t.art.prepareArt();
    await tick();
    expect(t.installs).toHaveLength(1);
    t.art.artProgress({ payload: 12 });
    expect([t.state.artStatus, t.state.downloadMB]).toEqual(["fetchImages", 12]);
    t.installs[0].resolve(null);
    await Promise.all([installing, cleared]);
    // A late event of the installation that has answered changes nothing either.
    t.art.artProgress({ payload: -1 });
    expect(t.state.artStatus).toBe("imagesReady");
  });

  it("drops the start-up's own listing when a preparation started while it ran", async () => {
    const t = harness("/old", { holdListings: true });
    const callHost = (command: string) => {
      if (command === "config") return Promise.resolve(config("/old"));
      if (command === "zoom") return Promise.resolve(null);
      return t.callHost(command);
    };
    const startup = runStartup({
      callHost: standInCall(callHost),
      state: t.state as BridgeState,
      listen: async () => {},
      onDragDrop: async () => {},
      artProgress: t.art.artProgress,
      listArt: t.art.listArt,
      prepareArt: t.art.prepareArt,
      refreshReplays: async () => {},
      queueScan: async () => {},
      importReplays: async () => {},
      setInterval: () => {},
      log: t.log,
    });
    await tick();
    expect(t.listings.map((listing) => listing.images)).toEqual(["/old"]);

    // The player names another folder before the start-up's listing has answered.
    t.saveImages("/new");
    const chosen = t.art.prepareArt();
    await tick();
    answer(t.listings[1]);
    await chosen;
    answer(t.listings[0]);
    await startup;
    expect(Object.keys(t.state.artIndex.paths)).toEqual(["/new/a.png"]);

    // The start-up's own preparation, started after the change, lists the new folder as well.
    await tick();
    answer(t.listings[2]);
    await tick();
    expect(t.listings.map((listing) => listing.images)).toEqual(["/old", "/new", "/new"]);
    expect(Object.keys(t.state.artIndex.paths)).toEqual(["/new/a.png"]);
    expect(t.log).not.toHaveBeenCalled();
  });

  it("passes a failed listing to the caller, keeping the index and raising no notification", async () => {
    const t = harness("/home/player/pictures");
    const before = t.state.artIndex;
    t.setFiles(new Error("path contains invalid UTF-8 characters"));
    await expect(t.art.prepareArt()).rejects.toBe("path contains invalid UTF-8 characters");
    expect(t.state.artIndex).toBe(before);
    expect(t.state.artStatus).toBe("imagesReady");
    expect(t.notifyChanged).not.toHaveBeenCalled();
  });
});

describe("art-progress", () => {
  it.each([
    [-1, "extractImages"],
    [0, "fetchImages"],
    [8, "fetchImages"],
  ])("%d during an installation sets the megabytes and the status %s, then notifies", async (payload, status) => {
    const t = harness();
    void t.art.prepareArt();
    await tick();
    t.art.artProgress({ payload });
    expect(t.state.downloadMB).toBe(payload);
    expect(t.state.artStatus).toBe(status);
    expect(t.notifyChanged).toHaveBeenCalledTimes(1);
  });
});
