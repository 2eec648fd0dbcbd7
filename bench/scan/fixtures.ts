// Realistic replays for the benchmark, from the decoder's fixture builder.
import { statSync } from "node:fs";
import { writeRealisticReplays } from "../../tests/fixtures/replays";

/** Writes `count` drafted replays into `folder`; returns their total size in bytes. */
export function writeReplayFixtures(folder: string, count: number, firstSeed: number): { bytes: number } {
  const paths = writeRealisticReplays(folder, count, firstSeed);
  return { bytes: paths.reduce((sum, path) => sum + statSync(path).size, 0) };
}
