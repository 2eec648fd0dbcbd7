// The decoder benchmark's measurement, the same in Node and in the program's web view. Each contender runs
// in a worker of its own, so its engine state (compiled code, type feedback, heap) is its alone, as in the
// page's decoder worker. The contenders take turns round by round, so a busy machine slows them alike; each
// figure is the median of the rounds, in ms per MiB.
import { decode } from "@msgpack/msgpack";
import { buildGame, recordFromRead } from "../../web/worker/buildGame";
import { decodeMessagePack } from "../../web/worker/messagePack";
import { readForRecord } from "../../web/worker/recordReader";

export interface FixtureSet {
  label: string;
  files: Uint8Array[];
}

/** The baseline every figure is compared with: a full decode by @msgpack/msgpack. */
export const baselineName = "@msgpack/msgpack decode";

export const contenders: Record<string, (bytes: Uint8Array) => unknown> = {
  [baselineName]: (bytes) => decode(bytes, { useBigInt64: true }),
  "full-tree reader (reference)": (bytes) => decodeMessagePack(bytes),
  "record reader": (bytes) => readForRecord(bytes),
  "buildGame on the full tree (before)": (bytes) => recordFromRead(decodeMessagePack(bytes), "BENCH"),
  buildGame: (bytes) => buildGame(bytes, "BENCH"),
  "record and statistics alone": recordAlone(),
};

/** The record build over a read made once per file, so that only the build is timed. */
function recordAlone(): (bytes: Uint8Array) => unknown {
  const reads = new WeakMap<Uint8Array, ReturnType<typeof readForRecord>>();
  return (bytes) => {
    let read = reads.get(bytes);
    if (read === undefined) reads.set(bytes, (read = readForRecord(bytes)));
    return recordFromRead(read, "BENCH");
  };
}

export type Request =
  { kind: "setup"; contender: string; sets: Uint8Array[][] } | { kind: "round"; set: number; ms: number };

/** A contender's worker: the sets arrive once, then each round asks for ms per MiB over one set. */
export function serveContender(
  post: (reply: number) => void,
  listen: (handler: (request: Request) => void) => void,
  extra: Record<string, (bytes: Uint8Array) => unknown> = {},
): void {
  let run: (bytes: Uint8Array) => unknown = () => undefined;
  let sets: Uint8Array[][] = [];
  let sink = 0;
  listen((request) => {
    if (request.kind === "setup") {
      run = { ...contenders, ...extra }[request.contender];
      sets = request.sets;
      return post(0);
    }
    const files = sets[request.set];
    const megabytes = files.reduce((sum, file) => sum + file.length, 0) / 1048576;
    let spent = 0;
    let passes = 0;
    while (spent < request.ms || passes === 0) {
      const start = performance.now();
      for (const file of files) sink += run(file) === undefined ? 0 : 1;
      spent += performance.now() - start;
      passes++;
    }
    post(sink < 0 ? sink : spent / passes / megabytes);
  });
}

/** The main side's handle on one contender's worker. */
export type Ask = (request: Request) => Promise<number>;

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Runs the named contenders over every set and returns the printed lines. */
export async function measure(
  sets: FixtureSet[],
  names: string[],
  secondsPerFigure: number,
  spawn: (name: string) => Ask,
): Promise<string[]> {
  const asks = names.map(spawn);
  for (const [index, ask] of asks.entries())
    await ask({ kind: "setup", contender: names[index], sets: sets.map((set) => set.files) });
  const rounds = 9;
  const roundMs = (secondsPerFigure * 1000) / rounds;
  const lines: string[] = [];
  for (const [setIndex, set] of sets.entries()) {
    for (const ask of asks) await ask({ kind: "round", set: setIndex, ms: 2 * roundMs });
    const perMb: number[][] = names.map(() => []);
    for (let round = 0; round < rounds; round++) {
      for (const [index, ask] of asks.entries())
        perMb[index].push(await ask({ kind: "round", set: setIndex, ms: roundMs }));
    }
    const figures = perMb.map(median);
    const baseline = figures[names.indexOf(baselineName)];
    const megabytes = set.files.reduce((sum, file) => sum + file.length, 0) / 1048576;
    lines.push(
      `${set.label}: ${set.files.length} files, ${megabytes.toFixed(2)} MiB ` +
        `(${set.files.map((file) => (file.length / 1048576).toFixed(2)).join(", ")} MiB)`,
    );
    names.forEach((name, index) => {
      const ms = figures[index];
      lines.push(
        `  ${name.padEnd(36)} ${ms.toFixed(2).padStart(7)} ms/MiB ${(1000 / ms).toFixed(0).padStart(6)} MiB/s   ` +
          `speed vs ${baselineName}: ${(baseline / ms).toFixed(2)}x`,
      );
    });
  }
  return lines;
}
