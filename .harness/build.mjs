import { build } from "esbuild";
await build({ entryPoints: [".harness/harness.tsx"], bundle: true, outfile: ".harness/out/ui.js", format: "iife",
  jsx: "automatic", jsxImportSource: "preact", alias: {}, logLevel: "warning" });
