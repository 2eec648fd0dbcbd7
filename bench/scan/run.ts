// The scan pipeline over 1,000 realistic replays in headless Chromium, against a stand-in host:
// a first scan, scans with nothing changed, and a scan with one new file, each beside a baseline of the
// same run (find -printf for the no-change scan, the decoder's own buildGame per MB for the first scan).
// Run: scripts/tsx.sh bench/scan/run.ts [count]
import { build } from "esbuild";
import { chromium } from "playwright-core";
import { chromiumEnvironment, chromiumPath } from "../../scripts/chromium-path";
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { startStandInHost } from "./standInHost";
import { writeReplayFixtures } from "./fixtures";
import type { BaselineFigures, ScanFigures } from "./pipeline";
import { reportLines } from "./report";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const count = Number(process.argv[2] ?? 1000);
const repeats = 15;

async function main() {
  const work = mkdtempSync(join(tmpdir(), "zephlora-scan-bench-"));
  const replayFolder = join(work, "replays");
  const importsFolder = join(work, "data", "imports");
  mkdirSync(replayFolder, { recursive: true });
  mkdirSync(importsFolder, { recursive: true });
  try {
    const written = writeReplayFixtures(replayFolder, count, 1);
    // The page and the worker from the same sources, so the pipeline and the baseline run the same decoder.
    const bundle = (entry: string) =>
      build({
        entryPoints: [join(root, entry)],
        bundle: true,
        write: false,
        format: "iife",
        target: "es2022",
        minify: true,
        define: { __BUILD_SETTINGS__: readFileSync(join(root, "build-settings.json"), "utf8") },
      }).then((result) => Buffer.from(result.outputFiles[0].contents));
    const { server, origin } = await startStandInHost({
      replayFolder,
      importsFolder,
      pageFiles: {
        "index.html": { type: "text/html", body: '<!doctype html><script src="bench.js"></script>' },
        "bench.js": { type: "text/javascript", body: await bundle("bench/scan/page.ts") },
        "worker.js": { type: "text/javascript", body: await bundle("web/worker/main.ts") },
      },
    });
    const browser = await chromium.launch({
      executablePath: chromiumPath(),
      args: ["--no-sandbox"],
      env: chromiumEnvironment(join(work, "chromium-home")),
    });
    try {
      const page = await browser.newPage();
      page.on("pageerror", (error) => console.error(error));
      await page.goto(`${origin}/index.html`);
      const scan = () => page.evaluate(() => (globalThis as any).bench.scan() as Promise<ScanFigures>);

      const first = await scan();
      const noChangeMs: number[] = [];
      for (let i = 0; i < repeats; i++) noChangeMs.push((await scan()).ms);
      const findMs: number[] = [];
      for (let i = 0; i < repeats; i++) {
        const start = performance.now();
        const result = spawnSync("find", [replayFolder, importsFolder, "-printf", "%p %s %T@\n"], {
          stdio: ["ignore", "pipe", "inherit"],
        });
        findMs.push(performance.now() - start);
        if (result.status !== 0) throw new Error("find failed");
      }
      writeReplayFixtures(importsFolder, 1, count + 1);
      const oneNew = await scan();
      const baselines = await page.evaluate(() => (globalThis as any).bench.baselines() as Promise<BaselineFigures>);
      const engine = "headless Chromium, stand-in host over HTTP on 127.0.0.1";
      for (const line of reportLines({
        engine,
        count,
        bytes: written.bytes,
        first,
        noChangeMs,
        findMs,
        oneNew,
        baselines,
      }))
        console.log(line);
    } finally {
      await browser.close();
      server.close();
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

await main();
