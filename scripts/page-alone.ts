// The page alone, without the C++ build: builds it with source maps into build/page-alone/ and opens it in
// Chromium against the stand-in host (bench/scan/standInHost.ts) over HTTP on 127.0.0.1, with a replay folder
// of fixture replays. Each load of the page builds it again, so a changed view shows on reload (F5).
//   npm run page                            opens a Chromium window and serves until Ctrl+C
//   npm run page -- --replays 12            as many fixture replays (default 6)
//   npm run page -- --screenshot FILE.png   headless: waits for the library, saves a picture, ends
import { build } from "esbuild";
import { chromium } from "playwright-core";
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { parseArgs } from "node:util";
import { startStandInHost } from "../bench/scan/standInHost";
import { writeRealisticReplays } from "../tests/fixtures/replays";
import { chromiumEnvironment, chromiumPath } from "./chromium-path";
import { bundlePage, root } from "./page-bundle.mjs";

const { values } = parseArgs({
  options: { replays: { type: "string", default: "6" }, screenshot: { type: "string" } },
});
const pageDir = join(root, "build", "page-alone");
const types: Record<string, string> = {
  ".html": "text/html",
  ".css": "text/css",
  ".js": "text/javascript",
  ".map": "application/json",
  ".svg": "image/svg+xml",
};

async function buildPageAlone(pageFiles: Record<string, { type: string; body: Buffer | string }>): Promise<void> {
  await bundlePage(pageDir, { development: true });
  await build({
    entryPoints: [join(root, "web/host/testing/httpShell.ts")],
    outfile: join(pageDir, "stand-in-shell.js"),
    bundle: true,
    sourcemap: "linked",
    format: "iife",
    target: "es2022",
    logLevel: "warning",
  });
  for (const name of readdirSync(pageDir)) {
    pageFiles[name] = {
      type: types[extname(name)] ?? "application/octet-stream",
      body: readFileSync(join(pageDir, name)),
    };
  }
  // The shell places its object before the interface script runs; so does the stand-in's.
  const index = pageFiles["index.html"].body
    .toString()
    .replace('<script src="ui.js">', '<script src="stand-in-shell.js"></script>\n    <script src="ui.js">');
  pageFiles["index.html"] = { type: "text/html", body: index };
}

async function main() {
  const work = mkdtempSync(join(tmpdir(), "zephlora-page-alone-"));
  const replayFolder = join(work, "replays");
  const importsFolder = join(work, "data", "imports");
  mkdirSync(replayFolder, { recursive: true });
  mkdirSync(importsFolder, { recursive: true });
  writeRealisticReplays(replayFolder, Number(values.replays), 1);
  const settings: Record<string, unknown> = { Images: "", Language: "en", ShareReplays: false, Zoom: 100 };
  const pageFiles: Record<string, { type: string; body: Buffer | string }> = {};
  const { server, origin } = await startStandInHost({
    replayFolder,
    importsFolder,
    pageFiles,
    beforeServe: (name) => (name === "index.html" ? buildPageAlone(pageFiles) : Promise.resolve()),
    answers: {
      config: () => ({ folder: replayFolder, settings }),
      configure: (args) => void Object.assign(settings, (args as { value: object }).value),
      zoom: () => null,
      art_files: () => [],
      install_art: () => null,
      choose_folder: () => null,
      import_files: () => null,
      link: () => null,
      export_image: () => null,
    },
  });
  const cleanUp = () => {
    server.close();
    rmSync(work, { recursive: true, force: true });
  };
  const address = `${origin}/index.html`;
  console.log(`page alone: ${address} (replay folder ${replayFolder}; page built into build/page-alone/)`);

  if (values.screenshot) {
    const browser = await chromium.launch({
      executablePath: chromiumPath(),
      args: ["--no-sandbox"],
      env: chromiumEnvironment(join(work, "chromium-home")),
    });
    try {
      const page = await browser.newPage({ viewport: { width: 1350, height: 806 } });
      page.on("console", (message) => console.log(`page: ${message.text()}`));
      await page.goto(address);
      await page.waitForFunction(() => document.querySelectorAll("#root button").length > 3, null, { timeout: 30000 });
      await page.waitForTimeout(1500);
      await page.screenshot({ path: values.screenshot });
      console.log(`saved ${values.screenshot}`);
    } finally {
      await browser.close();
      cleanUp();
    }
    return;
  }

  const profile = join(work, "chromium-profile");
  const flags = [`--user-data-dir=${profile}`, "--no-first-run", "--window-size=1350,806", `--app=${address}`];
  // Chromium refuses to run as root with its sandbox (as in a container or CI).
  if (process.getuid?.() === 0) flags.push("--no-sandbox");
  const browser = spawn(chromiumPath(), flags, {
    stdio: ["ignore", "ignore", "pipe"],
    env: chromiumEnvironment(join(work, "chromium-home")),
  });
  // What Chromium writes to its standard error, shown only when it fails: the last 64 KiB.
  let chromiumErrors = "";
  browser.stderr.setEncoding("utf8");
  browser.stderr.on("data", (chunk: string) => {
    chromiumErrors = (chromiumErrors + chunk).slice(-65536);
  });
  let stopping = false;
  browser.on("error", (error) => {
    console.error(`Chromium could not be started: ${error.message}`);
    cleanUp();
    process.exit(1);
  });
  // "close" comes once every Chromium process has let go of its standard error, so none of them writes into
  // the scratch profile any more: only then does the scratch folder go.
  browser.on("close", (code, signal) => {
    cleanUp();
    if (code && !stopping && !signal) {
      process.stderr.write(chromiumErrors);
      console.error(`Chromium ended with status ${code}`);
      process.exit(1);
    }
    process.exit(0);
  });
  // Ctrl+C, or the terminal closed: Chromium ends first, then the scratch folder goes (above).
  for (const name of ["SIGINT", "SIGTERM", "SIGHUP"] as const) {
    process.on(name, () => {
      stopping = true;
      browser.kill("SIGTERM");
    });
  }
}

await main();
