// The decoder benchmark in the program's web view (JavaScriptCore, the engine of the page's decoder worker):
// the replays come through the real bridge, each contender runs in a worker of its own.
import type { ShellApi } from "../../web/host/shellApi";
import { contenders, measure, type FixtureSet, type Request } from "./measure";

const shell = (globalThis as unknown as { zephloraShell: ShellApi }).zephloraShell;
const callHost = (command: string, args?: Record<string, unknown>) => shell.invoke(command, args);

/** The fixture files, "<set>-<file>.reply", grouped into their sets. */
async function loadSets(labels: string[]): Promise<FixtureSet[]> {
  const inventory = (await callHost("inventory")) as Record<string, string>;
  const sets: FixtureSet[] = labels.map((label) => ({ label, files: [] }));
  const paths = Object.keys(inventory).sort((a, b) => a.localeCompare(b, "en", { numeric: true }));
  for (const path of paths) {
    const [set] = /(\d+)-\d+\.reply$/.exec(path)!.slice(1).map(Number);
    sets[set].files.push(new Uint8Array((await callHost("read_replay", { path })) as ArrayBuffer).slice());
  }
  return sets;
}

function spawn(): (request: Request) => Promise<number> {
  const worker = new Worker("contender.js");
  return (request) =>
    new Promise((resolve, reject) => {
      worker.onmessage = (event: MessageEvent<number>) => resolve(event.data);
      worker.onerror = (event) => reject(new Error(event.message));
      worker.postMessage(request);
    });
}

async function run(): Promise<string[]> {
  const { labels, seconds } = (await callHost("bench_setup")) as { labels: string[]; seconds: number };
  const sets = await loadSets(labels);
  return [
    `decoder benchmark, JavaScriptCore in the program's web view (${navigator.userAgent}), one worker per contender`,
    ...(await measure(sets, Object.keys(contenders), seconds, spawn)),
  ];
}

run().then(
  (lines) => shell.emit("result", { lines }),
  (failure: unknown) => shell.emit("result", { error: String((failure as Error)?.message ?? failure) }),
);
