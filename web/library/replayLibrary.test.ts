import { describe, expect, it, vi } from "vitest";
import type { GameRecord } from "../worker/gameRecord";
import type { HostConfig } from "../host/types";
import { createDecodeReplay } from "./decodeReplay";
import { createReplayLibrary } from "./replayLibrary";
import { StandInHost } from "./testing/standInHost";
import { WorkerShim } from "./testing/workerShim";
import { brokenReplay, decodeHandler, replayBytes } from "./testing/replays";

const folder = "/replays";

function setUp(share: boolean | null = false) {
  const host = new StandInHost();
  const worker = new WorkerShim(decodeHandler);
  const cells = {
    games: [] as GameRecord[],
    loadingCount: 0,
    appConfig: { folder, settings: { Images: "", Language: "en", ShareReplays: share, Zoom: 100 } } as HostConfig,
  };
  const events: string[] = [];
  const sync = vi.fn(async (_entries: Map<string, string>, _read: (path: string) => Promise<ArrayBuffer>) => {});
  const library = createReplayLibrary({
    callHost: host.callHost,
    decodeReplay: createDecodeReplay(worker),
    cells,
    notifyChanged: () => events.push(`changed loading=${cells.loadingCount}`),
    sync,
  });
  const hashes = () => cells.games.map((game) => game.Hash);
  const hashOf = (path: string) => library.scanCache.cache.get(path)?.game.Hash;
  return { host, worker, cells, events, sync, library, hashes, hashOf };
}

describe("scan", () => {
  it("reads and decodes every file at the first scan and lists the drafted ones newest first", async () => {
    const t = setUp();
    t.host.put(`${folder}/a.reply`, replayBytes({ time: 100 }));
    t.host.put(`${folder}/b.reply`, replayBytes({ time: 300 }));
    t.host.put(`${folder}/c.reply`, replayBytes({ time: 200 }));

    await t.library.queueScan();

    expect(t.host.reads().sort()).toEqual([`${folder}/a.reply`, `${folder}/b.reply`, `${folder}/c.reply`]);
    expect(t.worker.requests).toBe(3);
    expect(t.worker.mostOutstanding).toBe(1);
    expect(t.cells.games.map((game) => game.Time)).toEqual([300, 200, 100]);
    // The loading indicator shows while files are decoded; the list change is announced once.
    expect(t.events).toEqual(["changed loading=1", "changed loading=1", "changed loading=0"]);
  });

  it("reads nothing and announces nothing when no stamp changed", async () => {
    const t = setUp();
    t.host.put(`${folder}/a.reply`, replayBytes({ time: 100 }));
    await t.library.queueScan();
    const games = t.cells.games;
    t.host.calls.length = 0;
    t.events.length = 0;

    await t.library.queueScan();

    expect(t.host.calls.map((call) => call.command)).toEqual(["inventory"]);
    expect(t.worker.requests).toBe(1);
    expect(t.events).toEqual([]);
    expect(t.cells.games).toBe(games);
  });

  it("reads the next file to load while the worker decodes the current one", async () => {
    const t = setUp();
    const log: string[] = [];
    const names = ["a", "b", "c", "d"];
    names.forEach((name, seed) => t.host.put(`${folder}/${name}.reply`, replayBytes({ time: 1, seed })));
    await t.library.queueScan();
    // Only a, c and d changed since: b is neither read nor read ahead.
    for (const seed of [0, 2, 3]) t.host.put(`${folder}/${names[seed]}.reply`, replayBytes({ time: 2, seed }));
    t.host.answers.set("read_replay", (args) => {
      const path = args!.path as string;
      log.push(`read ${path.slice(folder.length + 1)}`);
      return t.host.files.get(path)!.bytes.slice().buffer;
    });
    const post = t.worker.postMessage.bind(t.worker);
    t.worker.postMessage = (message, transfer) => {
      log.push("decode");
      post(message, transfer);
    };

    await t.library.queueScan();

    expect(log).toEqual(["read a.reply", "read c.reply", "decode", "read d.reply", "decode", "decode"]);
    expect(t.worker.mostOutstanding).toBe(1);
    expect(t.cells.games.map((game) => game.Time)).toEqual([2, 2, 2, 1]);
  });

  it("reads and decodes a file again exactly once when its stamp changed", async () => {
    const t = setUp();
    t.host.put(`${folder}/a.reply`, replayBytes({ time: 100 }));
    t.host.put(`${folder}/b.reply`, replayBytes({ time: 200 }));
    await t.library.queueScan();
    t.host.calls.length = 0;

    t.host.put(`${folder}/a.reply`, replayBytes({ time: 400 }));
    await t.library.queueScan();
    await t.library.queueScan();

    expect(t.host.reads()).toEqual([`${folder}/a.reply`]);
    expect(t.worker.requests).toBe(3);
    expect(t.cells.games.map((game) => game.Time)).toEqual([400, 200]);
  });

  it.each([
    ["a file the decoder refuses", (t: ReturnType<typeof setUp>) => t.host.put(`${folder}/bad.reply`, brokenReplay)],
    [
      "a file the host cannot read",
      (t: ReturnType<typeof setUp>) => {
        t.host.put(`${folder}/bad.reply`, replayBytes({ time: 50 }));
        t.host.answers.set("read_replay", (args) => {
          if (args!.path === `${folder}/bad.reply`) throw "Unknown replay";
          return t.host.files.get(args!.path as string)!.bytes.slice().buffer;
        });
      },
    ],
    [
      "a worker that raises an error event",
      (t: ReturnType<typeof setUp>) => {
        const bad = replayBytes({ time: 50 });
        t.host.put(`${folder}/bad.reply`, bad);
        const decode = t.worker.postMessage.bind(t.worker);
        t.worker.postMessage = (message, transfer) => {
          if (message.byteLength === bad.length) t.worker.crashNext = "worker crashed";
          decode(message, transfer);
        };
      },
    ],
  ])("never fails the scan for %s and tries it again at the next scan", async (_name, breakFile) => {
    const t = setUp();
    t.host.put(`${folder}/good.reply`, replayBytes({ time: 100 }));
    breakFile(t);

    await t.library.queueScan();
    await t.library.queueScan();

    expect(t.host.reads().filter((path) => path.endsWith("bad.reply"))).toHaveLength(2);
    expect(t.host.reads().filter((path) => path.endsWith("good.reply"))).toHaveLength(1);
    expect(t.library.scanCache.cache.has(`${folder}/bad.reply`)).toBe(false);
    expect(t.cells.games.map((game) => game.Time)).toEqual([100]);
  });

  it("drops a listed match whose file changed and now fails", async () => {
    const t = setUp();
    t.host.put(`${folder}/a.reply`, replayBytes({ time: 100 }));
    await t.library.queueScan();
    t.events.length = 0;

    t.host.put(`${folder}/a.reply`, brokenReplay);
    await t.library.queueScan();

    expect(t.cells.games).toEqual([]);
    expect(t.library.scanCache.cache.size).toBe(0);
    expect(t.events).toContain("changed loading=1");
  });

  it("drops a deleted file from the list and the cache, with a notification", async () => {
    const t = setUp();
    t.host.put(`${folder}/a.reply`, replayBytes({ time: 100 }));
    t.host.put(`${folder}/b.reply`, replayBytes({ time: 200 }));
    await t.library.queueScan();
    t.events.length = 0;

    t.host.files.delete(`${folder}/b.reply`);
    await t.library.queueScan();

    expect(t.cells.games.map((game) => game.Time)).toEqual([100]);
    expect([...t.library.scanCache.cache.keys()]).toEqual([`${folder}/a.reply`]);
    expect(t.events).toEqual(["changed loading=0"]);
  });

  it("lists matches of equal Time in ascending Hash order", async () => {
    const t = setUp();
    const tags = ["x", "y", "z", "w"];
    tags.forEach((tag, seed) => t.host.put(`${folder}/${tag}.reply`, replayBytes({ time: 500, seed })));
    t.host.put(`${folder}/newest.reply`, replayBytes({ time: 900 }));

    await t.library.queueScan();

    const tied = tags.map((tag) => t.hashOf(`${folder}/${tag}.reply`)!).sort();
    expect(t.hashes()).toEqual([t.hashOf(`${folder}/newest.reply`), ...tied]);
  });

  it("keeps a match that is not drafted in the cache, never lists it and does not read it again", async () => {
    const t = setUp();
    t.host.put(`${folder}/casual.reply`, replayBytes({ time: 100, draft: false }));
    t.host.put(`${folder}/draft.reply`, replayBytes({ time: 50 }));

    await t.library.queueScan();
    await t.library.queueScan();

    expect(t.library.scanCache.cache.get(`${folder}/casual.reply`)?.game.IsDraft).toBe(false);
    expect(t.cells.games.map((game) => game.Time)).toEqual([50]);
    expect(t.host.reads().filter((path) => path.endsWith("casual.reply"))).toHaveLength(1);
  });

  it("lists a replay found under two paths once, taken from the later path", async () => {
    const t = setUp(true);
    const bytes = replayBytes({ time: 100 });
    t.host.put(`${folder}/a.reply`, bytes);
    t.host.put(`/data/imports/a.reply`, bytes);

    await t.library.queueScan();

    expect(t.cells.games).toHaveLength(1);
    expect([...t.sync.mock.calls[0][0].values()]).toEqual([`/data/imports/a.reply`]);
  });

  it("fails the scan when the inventory fails, leaving the list as it was", async () => {
    const t = setUp();
    t.host.put(`${folder}/a.reply`, replayBytes({ time: 100 }));
    await t.library.queueScan();
    const games = t.cells.games;
    t.host.failing.set("inventory", "Access is denied.");

    await expect(t.library.queueScan()).rejects.toBe("Access is denied.");
    expect(t.cells.games).toBe(games);
    expect(t.cells.loadingCount).toBe(0);
  });
});

describe("sharing after a scan", () => {
  it.each([
    [true, 2],
    [false, 0],
    [null, 0],
  ])("with ShareReplays %s hands the listed matches to sync %i times", async (share, calls) => {
    const t = setUp(share);
    t.host.put(`${folder}/old.reply`, replayBytes({ time: 100 }));
    t.host.put(`${folder}/new.reply`, replayBytes({ time: 200 }));

    await t.library.queueScan();
    await t.library.queueScan();

    expect(t.sync).toHaveBeenCalledTimes(calls);
    if (calls === 0) return;
    // Also after the scan that changed nothing; newest first, each with its path and the read function.
    const [entries, read] = t.sync.mock.calls[1];
    expect([...entries]).toEqual([
      [t.hashOf(`${folder}/new.reply`), `${folder}/new.reply`],
      [t.hashOf(`${folder}/old.reply`), `${folder}/old.reply`],
    ]);
    expect(read).toBe(t.library.readReplay);
  });
});

describe("queueScan", () => {
  it("runs scans strictly one after another and gives each caller its own outcome", async () => {
    const t = setUp();
    t.host.put(`${folder}/a.reply`, replayBytes({ time: 100 }));
    let running = 0;
    let mostRunning = 0;
    let inventories = 0;
    t.host.answers.set("inventory", async () => {
      running += 1;
      mostRunning = Math.max(mostRunning, running);
      inventories += 1;
      const failing = inventories === 2;
      await new Promise((resolve) => setTimeout(resolve, 5));
      running -= 1;
      if (failing) throw "second scan failed";
      return Object.fromEntries([...t.host.files].map(([path, file]) => [path, file.stamp]));
    });

    const outcomes = await Promise.allSettled([t.library.queueScan(), t.library.queueScan(), t.library.queueScan()]);

    expect(outcomes.map((outcome) => outcome.status)).toEqual(["fulfilled", "rejected", "fulfilled"]);
    expect(inventories).toBe(3);
    expect(mostRunning).toBe(1);
    expect(t.worker.mostOutstanding).toBe(1);
  });
});

describe("refresh and import", () => {
  it("refresh holds the loading indicator while it waits behind an earlier scan", async () => {
    const t = setUp();
    t.host.put(`${folder}/a.reply`, replayBytes({ time: 100 }));
    const first = t.library.queueScan();
    const refresh = t.library.refreshReplays();
    expect(t.cells.loadingCount).toBe(1);
    await first;
    expect(t.cells.loadingCount).toBe(1);
    await refresh;
    expect(t.cells.loadingCount).toBe(0);
  });

  it("imports, then scans what was imported", async () => {
    const t = setUp();
    t.host.answers.set("import_files", (args) => {
      for (const path of args!.paths as string[]) t.host.put(`/data/imports/${path}`, replayBytes({ time: 7 }));
      return null;
    });

    await t.library.importReplays(["x.reply"]);

    expect(t.host.calls.map((call) => call.command)).toEqual(["import_files", "inventory", "read_replay"]);
    expect(t.cells.games.map((game) => game.Time)).toEqual([7]);
    expect(t.cells.loadingCount).toBe(0);
  });

  it("a failed import ends with its failure and queues no scan", async () => {
    const t = setUp();
    t.host.failing.set("import_files", "The device is not ready.");

    await expect(t.library.importReplays(null)).rejects.toBe("The device is not ready.");

    expect(t.host.calls).toEqual([{ command: "import_files", args: { paths: null } }]);
    expect(t.cells.loadingCount).toBe(0);
  });
});

describe("decodeReplay", () => {
  it("transfers the buffer to the worker", async () => {
    const worker = new WorkerShim(decodeHandler);
    const bytes = replayBytes({ time: 3 }).buffer as ArrayBuffer;
    const decoded = createDecodeReplay(worker)(bytes);
    expect(bytes.byteLength).toBe(0);
    expect((await decoded).Time).toBe(3);
  });

  it("rejects with the worker's failure text", async () => {
    const worker = new WorkerShim(decodeHandler);
    await expect(createDecodeReplay(worker)(brokenReplay.slice().buffer)).rejects.toThrow("Invalid replay header");
  });
});
