// The scan pipeline as the benchmark runs it: the page's own library (inventory, read, decode in the one
// worker) over a host call of the benchmark's choice, with the time of reads and decodes kept apart, and
// the decoder's own buildGame over the same bytes as the baseline.
import { createDecodeReplay, type DecoderWorker } from "../../web/library/decodeReplay";
import { standInCall } from "../../web/host/testing/standInCall";
import { createReplayLibrary } from "../../web/library/replayLibrary";
import type { GameRecord } from "../../web/worker/gameRecord";
import { timeBuildGame } from "./baseline";

export type CallHost = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

export interface ScanFigures {
  ms: number;
  readMs: number;
  decodeMs: number;
  listed: number;
  cached: number;
  /** decodes that failed, and the first failure's text */
  failures: number;
  firstFailure?: string;
}

export interface BaselineFigures {
  files: number;
  bytes: number;
  readMs: number;
  buildGameMs: number;
}

async function timed<T>(run: () => Promise<T>): Promise<{ ms: number; result: T }> {
  const start = performance.now();
  const result = await run();
  return { ms: performance.now() - start, result };
}

export function createScanBench(callHost: CallHost) {
  const spent = { readMs: 0, decodeMs: 0, failures: 0, firstFailure: undefined as string | undefined };
  const decodeReplay = createDecodeReplay(new Worker("worker.js") as DecoderWorker);
  const cells = { games: [] as GameRecord[], loadingCount: 0, appConfig: undefined };
  const library = createReplayLibrary({
    callHost: standInCall(async (command, args) => {
      if (command !== "read_replay") return callHost(command, args);
      const read = await timed(() => callHost(command, args));
      spent.readMs += read.ms;
      return read.result;
    }),
    decodeReplay: async (bytes) => {
      const start = performance.now();
      try {
        return await decodeReplay(bytes);
      } catch (failure) {
        spent.failures += 1;
        spent.firstFailure ??= String((failure as Error)?.message ?? failure);
        throw failure;
      } finally {
        spent.decodeMs += performance.now() - start;
      }
    },
    cells,
    notifyChanged: () => {},
    sync: async () => {},
  });

  return {
    async scan(): Promise<ScanFigures> {
      Object.assign(spent, { readMs: 0, decodeMs: 0, failures: 0, firstFailure: undefined });
      const { ms } = await timed(() => library.queueScan());
      return { ms, ...spent, listed: cells.games.length, cached: library.scanCache.cache.size };
    },
    /** Reads every listed file once, one after another (the transport alone), and times the decoder's
     *  buildGame over each file's bytes in memory. */
    async baselines(): Promise<BaselineFigures> {
      const inventory = (await callHost("inventory")) as Record<string, string>;
      const figures = { files: 0, bytes: 0, readMs: 0, buildGameMs: 0 };
      for (const path of Object.keys(inventory)) {
        const read = await timed(() => callHost("read_replay", { path }) as Promise<ArrayBuffer>);
        figures.files += 1;
        figures.readMs += read.ms;
        figures.bytes += read.result.byteLength;
        figures.buildGameMs += timeBuildGame(read.result);
      }
      return figures;
    },
  };
}
