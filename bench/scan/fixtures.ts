// Realistic replays for the benchmark, from the decoder's fixture builder.
//   npx tsx bench/scan/fixtures.ts <folder> <count> [firstSeed]    prints the total size in bytes
import { statSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { writeRealisticReplays } from "../../tests/fixtures/replays";

/** Writes `count` drafted replays into `folder`; returns their total size in bytes. */
export function writeReplayFixtures(folder: string, count: number, firstSeed: number): { bytes: number } {
  const paths = writeRealisticReplays(folder, count, firstSeed);
  return { bytes: paths.reduce((sum, path) => sum + statSync(path).size, 0) };
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const [folder, count, firstSeed] = process.argv.slice(2);
  console.log(writeReplayFixtures(folder, Number(count), Number(firstSeed ?? 1)).bytes);
}
