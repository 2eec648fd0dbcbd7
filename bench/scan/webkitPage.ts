// The benchmark's page in the program's own web view, against the real host commands through the real
// bridge: runs the whole sequence and hands the printed lines to the benchmark program.
import type { ShellApi } from "../../web/host/shellApi";
import { createScanBench } from "./pipeline";
import { reportLines } from "./report";

const shell = (globalThis as unknown as { zephloraShell: ShellApi }).zephloraShell;
const callHost = (command: string, args?: Record<string, unknown>) => shell.invoke(command, args);
const repeats = 15;

async function run(): Promise<string[]> {
  const bench = createScanBench(callHost);
  const setup = (await callHost("bench_setup")) as { count: number; bytes: number };
  const first = await bench.scan();
  const noChangeMs: number[] = [];
  for (let i = 0; i < repeats; i++) noChangeMs.push((await bench.scan()).ms);
  const findMs = (await callHost("bench_find", { repeats })) as number[];
  await callHost("bench_add_file");
  const oneNew = await bench.scan();
  const baselines = await bench.baselines();
  return reportLines({
    engine: `WebKitGTK (the program's web view, real bridge and host)`,
    ...setup,
    first,
    noChangeMs,
    findMs,
    oneNew,
    baselines,
  });
}

run().then(
  (lines) => shell.emit("result", { lines }),
  (failure: unknown) => shell.emit("result", { error: String((failure as Error)?.message ?? failure) }),
);
