// Bundles the page: index.html, style.css, ui.js, worker.js and the two icons, into a folder.
// A file whose content is already there unchanged is not written again, so a rebuild with nothing changed
// leaves the folder (and everything built from it) untouched.
import { build } from "esbuild";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..");

/** development: readable code with source maps (for the page alone), else minified without maps. */
export async function bundlePage(outDir, { development = false } = {}) {
  mkdirSync(outDir, { recursive: true });
  const common = {
    bundle: true,
    write: false,
    minify: !development,
    sourcemap: development ? "linked" : false,
    target: "es2022",
    logLevel: "warning",
    jsx: "automatic",
    jsxImportSource: "preact",
    define: { __BUILD_SETTINGS__: JSON.stringify(JSON.parse(readFileSync(join(root, "build-settings.json"), "utf8"))) },
  };
  const outputs = [];
  for (const [entry, name] of [
    ["web/ui.tsx", "ui.js"],
    ["web/worker/main.ts", "worker.js"],
  ]) {
    const result = await build({
      ...common,
      entryPoints: [join(root, entry)],
      outfile: join(outDir, name),
      format: "iife",
    });
    for (const file of result.outputFiles) outputs.push({ path: file.path, contents: file.contents });
  }
  for (const [from, to] of [
    ["web/index.html", "index.html"],
    ["web/style.css", "style.css"],
    ["assets/favicon.svg", "favicon.svg"],
    ["assets/petalune-transparent.svg", "petalune-transparent.svg"],
  ]) {
    const source = join(root, from);
    if (!existsSync(source)) throw new Error(`missing page file ${from}`);
    outputs.push({ path: join(outDir, to), contents: readFileSync(source) });
  }
  for (const { path, contents } of outputs) writeIfChanged(path, contents);
}

function writeIfChanged(path, contents) {
  if (existsSync(path) && Buffer.compare(readFileSync(path), Buffer.from(contents)) === 0) return;
  writeFileSync(path, contents);
}
