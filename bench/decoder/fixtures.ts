// The decoder benchmark's replays: six realistic full matches, and one replay of each size from 1 to 6 MiB.
//   npx tsx bench/decoder/fixtures.ts <folder>     writes them as files (for the benchmark in the web view)
//                                                  and prints the sets' labels as JSON
import { writeFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { encodeReplay, realisticMatch } from "../../tests/fixtures/replays";
import type { FixtureSet } from "./measure";

/** About 540 records of a realistic match make one MiB. */
const recordsPerMiB = 540;

export function fixtureSets(): FixtureSet[] {
  return [
    {
      label: "realistic full matches",
      files: Array.from({ length: 6 }, (_, n) => encodeReplay(realisticMatch(100 + n))),
    },
    ...[1, 2, 3, 4, 5, 6].map((mib) => ({
      label: `replay of ${mib} MiB`,
      files: [encodeReplay(realisticMatch(200 + mib, { records: mib * recordsPerMiB }))],
    })),
  ];
}

/** Writes the sets as "<set>-<file>.reply" files. */
export function writeFixtureSets(folder: string): void {
  mkdirSync(folder, { recursive: true });
  fixtureSets().forEach((set, setIndex) =>
    set.files.forEach((file, fileIndex) => writeFileSync(join(folder, `${setIndex}-${fileIndex}.reply`), file)),
  );
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  writeFixtureSets(process.argv[2]);
  console.log(JSON.stringify(fixtureSets().map((set) => set.label)));
}
