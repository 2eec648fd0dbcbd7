// The benchmark's page: the scan pipeline (inventory, read, decode in the one worker) against the stand-in
// host, and the decoder's own buildGame over the same bytes as the baseline.
import { createDecodeReplay, type DecoderWorker } from "../../web/library/decodeReplay";
import { createReplayLibrary } from "../../web/library/replayLibrary";
import type { GameRecord } from "../../web/worker/gameRecord";
import { timeBuildGame } from "./baseline";

async function callHost(command: string, args?: Record<string, unknown>): Promise<unknown> {
  const response = await fetch("invoke", { method: "POST", body: JSON.stringify({ command, args }) });
  if (!response.ok) throw await response.text();
  if (response.headers.get("content-type") === "application/octet-stream") return response.arrayBuffer();
  return response.json();
}

/** Where a scan's time goes: reads of replay files and decode round trips through the worker. */
const spent = { readMs: 0, decodeMs: 0 };
const decodeReplay = createDecodeReplay(new Worker("worker.js") as DecoderWorker);

const cells = { games: [] as GameRecord[], loadingCount: 0, appConfig: undefined };
const library = createReplayLibrary({
  callHost: async (command, args) => {
    if (command !== "read_replay") return callHost(command, args);
    const read = await timed(() => callHost(command, args));
    spent.readMs += read.ms;
    return read.result;
  },
  decodeReplay: async (bytes) => {
    const decoded = await timed(() => decodeReplay(bytes));
    spent.decodeMs += decoded.ms;
    return decoded.result;
  },
  cells,
  notifyChanged: () => {},
  sync: async () => {},
});

async function timed<T>(run: () => Promise<T>): Promise<{ ms: number; result: T }> {
  const start = performance.now();
  const result = await run();
  return { ms: performance.now() - start, result };
}

(globalThis as Record<string, unknown>).bench = {
  async scan() {
    spent.readMs = spent.decodeMs = 0;
    const { ms } = await timed(() => library.queueScan());
    return { ms, ...spent, listed: cells.games.length, cached: library.scanCache.cache.size };
  },
  /** Reads every listed file once, one after another (the stand-in transport alone), and times the decoder's
   *  buildGame over each file's bytes in memory. */
  async baselines() {
    const inventory = (await callHost("inventory")) as Record<string, string>;
    let bytes = 0;
    let readMs = 0;
    let buildGameMs = 0;
    for (const path of Object.keys(inventory)) {
      const read = await timed(() => callHost("read_replay", { path }) as Promise<ArrayBuffer>);
      readMs += read.ms;
      bytes += read.result.byteLength;
      buildGameMs += timeBuildGame(read.result);
    }
    return { files: Object.keys(inventory).length, bytes, readMs, buildGameMs };
  },
};
