// Bundles the scan benchmark's page for the program's web view: index.html, bench.js and worker.js.
//   node bench/scan/buildPage.mjs <outdir>
import { build } from "esbuild";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const out = process.argv[2];
mkdirSync(out, { recursive: true });
const common = {
  bundle: true,
  minify: true,
  target: "es2022",
  format: "iife",
  logLevel: "warning",
  define: { __BUILD_SETTINGS__: readFileSync(join(root, "build-settings.json"), "utf8") },
};
await build({ ...common, entryPoints: [join(root, "bench/scan/webkitPage.ts")], outfile: join(out, "bench.js") });
await build({ ...common, entryPoints: [join(root, "web/worker/main.ts")], outfile: join(out, "worker.js") });
writeFileSync(
  join(out, "index.html"),
  '<!doctype html>\n<html><head><meta charset="utf-8" /><title>scan benchmark</title></head>\n' +
    '<body><p>scan benchmark</p><script src="bench.js"></script></body></html>\n',
);
