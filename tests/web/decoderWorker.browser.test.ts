// The bundled worker script (out/worker.js) in a real browser worker: a transferred replay in, one reply out.
import { createHash } from "node:crypto";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium, type Browser, type Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { buildGame } from "../../web/worker/buildGame";
import { chromiumEnvironment, chromiumPath } from "../../scripts/chromium-path";
import { encodeReplay, realisticMatch } from "../fixtures/replays";

const root = join(__dirname, "../..");
const workerScript = join(root, "out/worker.js");
const origin = "http://localhost:5173"; // a secure context, so the worker has WebCrypto; never contacted
const replays = new Map<string, Uint8Array>([
  ["/full.reply", encodeReplay(realisticMatch(21))],
  ["/broken.reply", Uint8Array.from([0x91])],
]);

let browser: Browser;
let page: Page;
let home: string;

beforeAll(async () => {
  if (!existsSync(workerScript)) throw new Error("out/worker.js is missing: run `npm run build` first");
  home = mkdtempSync(join(tmpdir(), "zephlora-chromium-"));
  // No time limits of Playwright's own: the test time-out (minutes) is the guard.
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--no-sandbox"],
    env: chromiumEnvironment(home),
    timeout: 0,
  });
  const context = await browser.newContext();
  context.setDefaultTimeout(0);
  await context.route(`${origin}/**`, async (route) => {
    const path = new URL(route.request().url()).pathname;
    if (path === "/worker.js")
      return route.fulfill({ body: readFileSync(workerScript), contentType: "text/javascript" });
    const replay = replays.get(path);
    if (replay) return route.fulfill({ body: Buffer.from(replay), contentType: "application/octet-stream" });
    return route.fulfill({ body: "<!doctype html><title>worker test</title>", contentType: "text/html" });
  });
  page = await context.newPage();
  await page.goto(`${origin}/`);
});

afterAll(async () => {
  await browser?.close();
  if (home) rmSync(home, { recursive: true, force: true });
});

/** Sends each replay in turn (the next only after the reply) and collects the replies. */
function decodeInPage(paths: string[]) {
  return page.evaluate(async (paths) => {
    const worker = new Worker("/worker.js");
    const replies: unknown[] = [];
    for (const path of paths) {
      const buffer = await (await fetch(path)).arrayBuffer();
      const reply = new Promise((resolve) => (worker.onmessage = (event) => resolve(event.data)));
      worker.postMessage(buffer, [buffer]);
      replies.push({ reply: await reply, transferred: buffer.byteLength === 0 });
    }
    worker.terminate();
    return replies;
  }, paths);
}

describe("decoder worker in a browser", () => {
  it("answers each transferred replay with its record or its failure, in order", async () => {
    const full = replays.get("/full.reply")!;
    const expected = buildGame(full, createHash("sha256").update(full).digest("hex").toUpperCase());
    const replies = await decodeInPage(["/full.reply", "/broken.reply", "/full.reply"]);
    expect(replies).toEqual([
      { reply: expected, transferred: true },
      { reply: { error: "Error: Invalid container size" }, transferred: true },
      { reply: expected, transferred: true },
    ]);
  });
});
