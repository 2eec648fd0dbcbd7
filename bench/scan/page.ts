// The benchmark's page: the scan pipeline (inventory, read, decode in the one worker) against the stand-in
// host, and the decoder's own buildGame over the same bytes as the baseline.
import { createDecodeReplay, type DecoderWorker } from "../../web/library/decodeReplay";
import { createReplayLibrary } from "../../web/library/replayLibrary";
import type { GameRecord } from "../../web/worker/gameRecord";
import { buildGameBaseline } from "./baseline";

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
  /** Reads every listed file once (the stand-in transport alone), then runs buildGame over the bytes in memory. */
  async baselines() {
    const inventory = (await callHost("inventory")) as Record<string, string>;
    const paths = Object.keys(inventory);
    // One file after another, as the scan reads them.
    const read = await timed(async () => {
      const buffers: ArrayBuffer[] = [];
      for (const path of paths) buffers.push((await callHost("read_replay", { path })) as ArrayBuffer);
      return buffers;
    });
    const buffers = read.result;
    const bytes = buffers.reduce((sum, buffer) => sum + buffer.byteLength, 0);
    const build = await timed(() => buildGameBaseline(buffers));
    return { files: paths.length, bytes, readMs: read.ms, buildGameMs: build.ms };
  },
};
