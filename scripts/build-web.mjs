// Bundles the page into out/: index.html, style.css, ui.js, worker.js and the two icons.
import { build } from "esbuild";
import { copyFileSync, mkdirSync, existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const out = join(root, "out");
mkdirSync(out, { recursive: true });

const common = {
  bundle: true,
  minify: true,
  sourcemap: false,
  target: "es2022",
  logLevel: "warning",
  jsx: "automatic",
  jsxImportSource: "preact",
  define: await buildSettingsDefines(),
};

await build({ ...common, entryPoints: [join(root, "web/ui.tsx")], outfile: join(out, "ui.js"), format: "iife" });
await build({ ...common, entryPoints: [join(root, "web/worker/main.ts")], outfile: join(out, "worker.js"), format: "iife" });

for (const [from, to] of [
  ["web/index.html", "index.html"],
  ["web/style.css", "style.css"],
  ["assets/favicon.svg", "favicon.svg"],
  ["assets/petalune-transparent.svg", "petalune-transparent.svg"],
]) {
  const source = join(root, from);
  if (!existsSync(source)) throw new Error(`missing page file ${from}`);
  copyFileSync(source, join(out, to));
}

// The build settings (addresses, sharing origin and key, credit line) live in one file, build-settings.json;
// the page sees them as constants.
async function buildSettingsDefines() {
  const { readFileSync } = await import("node:fs");
  const settings = JSON.parse(readFileSync(join(root, "build-settings.json"), "utf8"));
  return { __BUILD_SETTINGS__: JSON.stringify(settings) };
}
