// Replay files for the page tests, built by the fixture builder with a real MessagePack encoder, and the
// decoder worker's own request handler that the tests decode them with.
import { encodeReplay, realisticMatch } from "../../../tests/fixtures/replays";
import { handleRequest } from "../../worker/handleRequest";
import type { DecodeHandler } from "./workerShim";

export interface ReplayOptions {
  time: number;
  draft?: boolean;
  /** picks the match's goddesses and events, so replays of equal time differ */
  seed?: number;
}

/** A short but complete match; one that is not drafted offers only two goddesses instead of three. */
export function replayBytes(options: ReplayOptions): Uint8Array {
  const match = realisticMatch(options.seed ?? options.time, { records: 40, time: options.time });
  if (options.draft === false) match.CharaIds = (match.CharaIds as number[]).slice(0, 2);
  return encodeReplay(match).slice();
}

/** Bytes that read as MessagePack but are no replay: the decoder answers "Error: Invalid replay header". */
export const brokenReplay = encodeReplay([1, 2, 3]);

export const decodeHandler: DecodeHandler = handleRequest;
