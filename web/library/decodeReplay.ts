// The page's side of the decoder worker: one request at a time, the file's buffer transferred.
import type { DecodeReply, GameRecord } from "../worker/gameRecord";

/** The part of a worker that the exchange uses (a browser Worker, or a stand-in in tests). */
export interface DecoderWorker {
  onmessage: ((event: MessageEvent<DecodeReply>) => void) | null;
  onerror: ((event: ErrorEvent) => void) | null;
  postMessage(message: ArrayBuffer, transfer: Transferable[]): void;
}

/**
 * Builds `decodeReplay` over the page's one worker. Each call replaces both handlers and the request
 * carries no identifier, which is sound because the scan never has two requests outstanding.
 */
export function createDecodeReplay(worker: DecoderWorker): (bytes: ArrayBuffer) => Promise<GameRecord> {
  return (bytes) =>
    new Promise<GameRecord>((resolve, reject) => {
      worker.onmessage = (event) => {
        const reply = event.data as { game?: GameRecord; error?: string };
        if (reply.error) reject(new Error(reply.error));
        else resolve(reply.game as GameRecord);
      };
      worker.onerror = (event) => reject(new Error(event.message));
      worker.postMessage(bytes, [bytes]);
    });
}
