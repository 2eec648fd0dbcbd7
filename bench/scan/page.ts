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

const cells = { games: [] as GameRecord[], loadingCount: 0, appConfig: undefined };
const library = createReplayLibrary({
  callHost,
  decodeReplay: createDecodeReplay(new Worker("worker.js") as DecoderWorker),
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
    const { ms } = await timed(() => library.queueScan());
    return { ms, listed: cells.games.length, cached: library.scanCache.cache.size };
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
