// Bundles a benchmark's page for the program's web view: index.html loading bench.js, and each script given.
//   node bench/support/buildBenchPage.mjs <outdir> <title> <name>=<entry>...   (bench.js among the names)
import { build } from "esbuild";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const [out, title, ...scripts] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const common = {
  bundle: true,
  minify: true,
  target: "es2022",
  format: "iife",
  logLevel: "warning",
  define: { __BUILD_SETTINGS__: readFileSync(join(root, "build-settings.json"), "utf8") },
};
for (const script of scripts) {
  const [name, entry] = script.split("=");
  await build({ ...common, entryPoints: [join(root, entry)], outfile: join(out, name) });
}
writeFileSync(
  join(out, "index.html"),
  `<!doctype html>\n<html><head><meta charset="utf-8" /><title>${title}</title></head>\n` +
    `<body><p>${title}</p><script src="bench.js"></script></body></html>\n`,
);
