// Decoder throughput in Node on realistic full matches and on replays of 1 to 6 MiB: the whole record build
// (buildGame) and the readers against @msgpack/msgpack's full decode of the same bytes, side by side in one
// run, each contender in a worker thread of its own. Prints figures; passes or fails nothing. The same in the
// program's web view (JavaScriptCore): scripts/with-desktop.sh build/decoder_bench
//
//   scripts/tsx.sh bench/decoder/decoder.bench.ts [seconds per figure=3]
import { build } from "esbuild";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { Worker } from "node:worker_threads";
import { fixtureSets } from "./fixtures";
import { baselineName, contenders, measure, type Request } from "./measure";

const seconds = Number(process.argv[2] ?? 3);
const folder = mkdtempSync(join(tmpdir(), "zephlora-decoder-bench-"));
const script = join(folder, "contender.mjs");
const workers: Worker[] = [];
try {
  await build({
    entryPoints: [join(dirname(fileURLToPath(import.meta.url)), "nodeContender.ts")],
    bundle: true,
    platform: "node",
    format: "esm",
    outfile: script,
    logLevel: "warning",
  });
  const spawn = () => {
    const worker = new Worker(script);
    workers.push(worker);
    worker.on("error", (error) => {
      console.error(error);
      process.exit(1);
    });
    return (request: Request) =>
      new Promise<number>((resolve) => {
        worker.once("message", resolve);
        worker.postMessage(request);
      });
  };
  console.log(`decoder benchmark, node ${process.version}, one worker thread per contender`);
  const names = [...Object.keys(contenders), "msgpackr unpack"];
  for (const line of await measure(fixtureSets(), names, seconds, spawn)) console.log(line);
  console.log(`(buildGame is the page's whole decode: reader, record and statistics; ${baselineName} only reads)`);
} finally {
  await Promise.all(workers.map((worker) => worker.terminate()));
  rmSync(folder, { recursive: true, force: true });
}
