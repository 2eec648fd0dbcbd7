// The decoder's own cost: buildGame over bytes already in memory, without the hash, the read or the worker.
import { buildGame } from "../../web/worker/buildGame";

const anyHash = "0".repeat(64);

/** Runs buildGame once over the bytes; returns the milliseconds it took. */
export function timeBuildGame(buffer: ArrayBuffer): number {
  const bytes = new Uint8Array(buffer);
  const start = performance.now();
  const result = buildGame(bytes, anyHash);
  const ms = performance.now() - start;
  if ("error" in result) throw new Error(result.error);
  return ms;
}
