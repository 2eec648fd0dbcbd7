// Decoder throughput on realistic full matches: the reader against @msgpack/msgpack `decode` and msgpackr
// `unpack` on the same bytes, and the whole record build. Prints figures; passes or fails nothing.
//
//   npx tsx bench/decoder/decoder.bench.ts [files=6] [seconds per figure=3]
import { decode } from "@msgpack/msgpack";
import { unpack } from "msgpackr";
import { encodeReplay, realisticMatch } from "../../tests/fixtures/replays";
import { buildGame } from "../../web/worker/buildGame";
import { decodeMessagePack } from "../../web/worker/messagePack";

const fileCount = Number(process.argv[2] ?? 6);
const seconds = Number(process.argv[3] ?? 3);

const files = Array.from({ length: fileCount }, (_, n) => encodeReplay(realisticMatch(100 + n)));
const totalBytes = files.reduce((sum, file) => sum + file.length, 0);

let sink = 0;
const contenders: [string, (bytes: Uint8Array) => unknown][] = [
  ["reader (decodeMessagePack)", (bytes) => decodeMessagePack(bytes)],
  ["@msgpack/msgpack decode", (bytes) => decode(bytes, { useBigInt64: true })],
  ["msgpackr unpack", (bytes) => unpack(bytes)],
  ["buildGame (read + record)", (bytes) => buildGame(bytes, "BENCH")],
];

/** Megabytes per second over whole passes through all files, the best of three rounds. */
function throughput(run: (bytes: Uint8Array) => unknown): number {
  const pass = () => {
    for (const file of files) sink += run(file) === undefined ? 0 : 1;
  };
  for (let warm = 0; warm < 3; warm++) pass();
  let best = 0;
  for (let round = 0; round < 3; round++) {
    let passes = 0;
    const start = performance.now();
    let elapsed = 0;
    while (elapsed < (seconds * 1000) / 3) {
      pass();
      passes++;
      elapsed = performance.now() - start;
    }
    best = Math.max(best, (passes * totalBytes) / 1e6 / (elapsed / 1000));
  }
  return best;
}

console.log(`decoder benchmark: ${fileCount} realistic matches, ${(totalBytes / 1e6).toFixed(2)} MB in all ` +
  `(${files.map((file) => (file.length / 1e6).toFixed(2)).join(", ")} MB), node ${process.version}`);
const figures = contenders.map(([name, run]) => [name, throughput(run)] as const);
const reader = figures[0][1];
for (const [name, figure] of figures) {
  console.log(`${name.padEnd(30)} ${figure.toFixed(1).padStart(8)} MB/s   reader ÷ this: ${(reader / figure).toFixed(2)}`);
}
if (sink < 0) console.log(sink);
