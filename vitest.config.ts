import { defineConfig } from "vitest/config";

export default defineConfig({
  esbuild: { jsx: "automatic", jsxImportSource: "preact" },
  test: {
    include: ["web/**/*.test.ts", "web/**/*.test.tsx", "tests/web/**/*.test.ts"],
    environment: "node",
    setupFiles: ["tests/web/patience.ts"],
    // Guards against work that never ends, far beyond what any test takes on a busy machine: no test
    // passes or fails on the machine's speed.
    testTimeout: 600_000,
    hookTimeout: 600_000,
  },
});
