// Replay bytes and the decoder the page tests run the scan against.
import { createHash } from "node:crypto";
import type { DecodeReply, GameRecord } from "../../worker/gameRecord";
import type { DecodeHandler } from "./workerShim";

export interface ReplayOptions {
  time: number;
  draft?: boolean;
  /** any text that makes the bytes (and so the hash) differ between replays of equal time */
  tag?: string;
}

export function replayBytes(options: ReplayOptions): Uint8Array {
  return new TextEncoder().encode(JSON.stringify({ Time: options.time, draft: options.draft ?? true, tag: options.tag ?? "" }));
}

export const brokenReplay = new TextEncoder().encode("not a replay");

export const decodeHandler: DecodeHandler = (bytes) => {
  const Hash = createHash("sha256").update(new Uint8Array(bytes)).digest("hex").toUpperCase();
  let root: { Time: number; draft: boolean };
  try {
    root = JSON.parse(new TextDecoder().decode(bytes));
  } catch {
    return { error: "Invalid replay header" } satisfies DecodeReply;
  }
  return { game: { Hash, Time: root.Time, IsDraft: root.draft } as GameRecord };
};
