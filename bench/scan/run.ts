// The scan pipeline over 1,000 realistic replays in headless Chromium, against a stand-in host:
// a first scan, scans with nothing changed, and a scan with one new file, each beside a baseline of the
// same run (find -printf for the no-change scan, the decoder's own buildGame per MB for the first scan).
// Run: npm run build && npx tsx bench/scan/run.ts [count]
import { build } from "esbuild";
import { chromium } from "playwright-core";
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { startStandInHost } from "./standInHost";
import { writeReplayFixtures } from "./fixtures";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const count = Number(process.argv[2] ?? 1000);
const repeats = 15;

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value: number, digits = 2) => value.toFixed(digits).padStart(9);

async function main() {
  const work = mkdtempSync(join(tmpdir(), "zephlora-scan-bench-"));
  const replayFolder = join(work, "replays");
  const importsFolder = join(work, "data", "imports");
  mkdirSync(replayFolder, { recursive: true });
  mkdirSync(importsFolder, { recursive: true });
  try {
    const written = writeReplayFixtures(replayFolder, count, 1);
    const bundle = await build({
      entryPoints: [join(root, "bench/scan/page.ts")],
      bundle: true,
      write: false,
      format: "iife",
      target: "es2022",
      minify: true,
      define: { __BUILD_SETTINGS__: readFileSync(join(root, "build-settings.json"), "utf8") },
    });
    const { server, origin } = await startStandInHost({
      replayFolder,
      importsFolder,
      pageFiles: {
        "index.html": { type: "text/html", body: '<!doctype html><script src="bench.js"></script>' },
        "bench.js": { type: "text/javascript", body: Buffer.from(bundle.outputFiles[0].contents) },
        "worker.js": { type: "text/javascript", body: readFileSync(join(root, "out/worker.js")) },
      },
    });
    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
    try {
      const page = await browser.newPage();
      page.on("pageerror", (error) => console.error(error));
      await page.goto(`${origin}/index.html`);
      const scan = () => page.evaluate(() => (globalThis as any).bench.scan() as Promise<{ ms: number; readMs: number; decodeMs: number; listed: number; cached: number }>);

      const first = await scan();
      const noChange: number[] = [];
      for (let i = 0; i < repeats; i++) noChange.push((await scan()).ms);
      const find: number[] = [];
      for (let i = 0; i < repeats; i++) {
        const start = performance.now();
        const result = spawnSync("find", [replayFolder, importsFolder, "-printf", "%p %s %T@\n"], { stdio: ["ignore", "pipe", "inherit"] });
        find.push(performance.now() - start);
        if (result.status !== 0) throw new Error("find failed");
      }
      writeReplayFixtures(importsFolder, 1, count + 1);
      const oneNew = await scan();
      const baselines = await page.evaluate(() => (globalThis as any).bench.baselines() as Promise<{ files: number; bytes: number; readMs: number; buildGameMs: number }>);

      const mb = written.bytes / 1048576;
      const firstPerMb = first.ms / mb;
      const buildPerMb = baselines.buildGameMs / (baselines.bytes / 1048576);
      console.log(`scan pipeline, headless Chromium, ${count} replays, ${mb.toFixed(1)} MB (${(written.bytes / count / 1024).toFixed(1)} KiB each), ${first.listed} listed of ${first.cached} cached`);
      console.log(`                                      ms      ms/file     ms/MB`);
      console.log(`first scan                     ${fixed(first.ms)} ${fixed(first.ms / count, 3)} ${fixed(firstPerMb)}`);
      console.log(`  baseline buildGame           ${fixed(baselines.buildGameMs)} ${fixed(baselines.buildGameMs / baselines.files, 3)} ${fixed(buildPerMb)}   ratio ${(firstPerMb / buildPerMb).toFixed(2)}x (target <= 1.5x)`);
      console.log(`  of which reads               ${fixed(first.readMs)} ${fixed(first.readMs / count, 3)} ${fixed(first.readMs / mb)}`);
      console.log(`  of which decode round trips  ${fixed(first.decodeMs)} ${fixed(first.decodeMs / count, 3)} ${fixed(first.decodeMs / mb)}   (hash, transfer and buildGame in the worker)`);
      console.log(`  stand-in host reads alone    ${fixed(baselines.readMs)} ${fixed(baselines.readMs / baselines.files, 3)} ${fixed(baselines.readMs / (baselines.bytes / 1048576))}`);
      console.log(`no-change scan (median of ${repeats})   ${fixed(median(noChange))} ${fixed(median(noChange) / count, 4)}`);
      console.log(`  baseline find -printf        ${fixed(median(find))} ${fixed(median(find) / count, 4)}              ratio ${(median(noChange) / median(find)).toFixed(2)}x (target <= 3x)`);
      console.log(`scan with one new file         ${fixed(oneNew.ms)}   listed ${oneNew.listed}`);
    } finally {
      await browser.close();
      server.close();
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

await main();
