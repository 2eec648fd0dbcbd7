import { defineConfig } from "vitest/config";

export default defineConfig({
  esbuild: { jsx: "automatic", jsxImportSource: "preact" },
  test: {
    include: ["web/**/*.test.ts", "web/**/*.test.tsx", "tests/web/**/*.test.ts"],
    environment: "node",
    testTimeout: 30000,
  },
});
