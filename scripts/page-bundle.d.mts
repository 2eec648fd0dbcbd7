// Types of page-bundle.mjs for the TypeScript scripts that use it.
export const root: string;
export function bundlePage(outDir: string, options?: { development?: boolean }): Promise<void>;
