// The benchmark's printed figures, the same for both engines.
import type { BaselineFigures, ScanFigures } from "./pipeline";

export interface ScanBenchResult {
  engine: string;
  count: number;
  bytes: number;
  first: ScanFigures;
  noChangeMs: number[];
  findMs: number[];
  oneNew: ScanFigures;
  baselines: BaselineFigures;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value: number, digits = 2) => value.toFixed(digits).padStart(9);

export function reportLines(result: ScanBenchResult): string[] {
  const { count, first, baselines } = result;
  const mb = result.bytes / 1048576;
  const firstPerMb = first.ms / mb;
  const buildPerMb = baselines.buildGameMs / (baselines.bytes / 1048576);
  const noChange = median(result.noChangeMs);
  const find = median(result.findMs);
  return [
    `scan pipeline, ${result.engine}, ${count} replays, ${mb.toFixed(1)} MB (${(result.bytes / count / 1024).toFixed(1)} KiB each), ${first.listed} listed of ${first.cached} cached`,
    `                                      ms      ms/file     ms/MB`,
    `first scan                     ${fixed(first.ms)} ${fixed(first.ms / count, 3)} ${fixed(firstPerMb)}`,
    `  baseline buildGame           ${fixed(baselines.buildGameMs)} ${fixed(baselines.buildGameMs / baselines.files, 3)} ${fixed(buildPerMb)}   ratio ${(firstPerMb / buildPerMb).toFixed(2)}x (target <= 1.5x)`,
    `  of which reads               ${fixed(first.readMs)} ${fixed(first.readMs / count, 3)} ${fixed(first.readMs / mb)}`,
    `  of which decode round trips  ${fixed(first.decodeMs)} ${fixed(first.decodeMs / count, 3)} ${fixed(first.decodeMs / mb)}   (hash, transfer and buildGame in the worker)`,
    `  reads alone (baseline pass)  ${fixed(baselines.readMs)} ${fixed(baselines.readMs / baselines.files, 3)} ${fixed(baselines.readMs / (baselines.bytes / 1048576))}`,
    `no-change scan (median of ${result.noChangeMs.length})   ${fixed(noChange)} ${fixed(noChange / count, 4)}`,
    `  baseline find -printf        ${fixed(find)} ${fixed(find / count, 4)}              ratio ${(noChange / find).toFixed(2)}x (target <= 3x)`,
    `scan with one new file         ${fixed(result.oneNew.ms)} ${fixed(result.oneNew.readMs, 2)} read ${fixed(result.oneNew.decodeMs, 2)} decode   listed ${result.oneNew.listed}`,
    ...(first.failures > 0
      ? [`FAILED DECODES in the first scan: ${first.failures}, first: ${first.firstFailure}`]
      : []),
  ];
}
