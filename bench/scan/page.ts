// The benchmark's page in headless Chromium: the scan pipeline against the stand-in host, driven by run.ts.
import { createScanBench } from "./pipeline";

async function callHost(command: string, args?: Record<string, unknown>): Promise<unknown> {
  const response = await fetch("invoke", { method: "POST", body: JSON.stringify({ command, args }) });
  if (!response.ok) throw await response.text();
  if (response.headers.get("content-type") === "application/octet-stream") return response.arrayBuffer();
  return response.json();
}

(globalThis as Record<string, unknown>).bench = createScanBench(callHost);
