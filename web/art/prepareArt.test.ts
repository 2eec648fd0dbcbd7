import { describe, expect, it, vi } from "vitest";
import { initialState } from "../host/state";
import type { HostConfig } from "../host/types";
import type { ArtIndex } from "./artIndex";
import { createArtPreparation, type ArtPreparationDeps } from "./prepareArt";

interface Pending {
  resolve: (value: unknown) => void;
  reject: (reason: unknown) => void;
}

function config(images: string): HostConfig {
  return { folder: "/replays", settings: { Images: images, Language: "en", ShareReplays: null, Zoom: 100 } };
}

/** A host whose `install_art` stays pending until the test settles it; `art_files` answers `files`. */
function harness(images = "") {
  const installs: Pending[] = [];
  const calls: string[] = [];
  let files: string[] | Error = ["/data/commons-cards/a.png"];
  const state: ArtPreparationDeps["state"] = { ...initialState(), appConfig: config(images) };
  const notifyChanged = vi.fn();
  const log = vi.fn();
  const callHost = (command: string) => {
    calls.push(command);
    if (command === "install_art") return new Promise((resolve, reject) => installs.push({ resolve, reject }));
    if (command === "art_files") return files instanceof Error ? Promise.reject(files.message) : Promise.resolve(files);
    return Promise.reject(`unexpected ${command}`);
  };
  const matchArtFiles = (paths: string[]): ArtIndex => ({
    paths: Object.fromEntries(paths.map((p) => [p, p])),
    editions: {},
  });
  const art = createArtPreparation({ callHost, state, notifyChanged, matchArtFiles, log });
  return {
    art,
    state,
    calls,
    installs,
    notifyChanged,
    log,
    setFiles: (next: string[] | Error) => (files = next),
  };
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
  ])("%d sets the megabytes and the status %s, then notifies", (payload, status) => {
    const t = harness();
    t.art.artProgress({ payload });
    expect(t.state.downloadMB).toBe(payload);
    expect(t.state.artStatus).toBe(status);
    expect(t.notifyChanged).toHaveBeenCalledTimes(1);
  });
});
