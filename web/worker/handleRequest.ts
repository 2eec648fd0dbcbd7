// One request of the decoder worker: the replay's identity (SHA-256) and its match record, or one failure text.
import { buildGame } from "./buildGame";
import type { DecodeReply } from "./gameRecord";
import { replayHash } from "./replayHash";

export async function handleRequest(request: unknown): Promise<DecodeReply> {
  try {
    const bytes = requestBytes(request);
    if (bytes === undefined) return { error: "Error: The request holds no replay bytes" };
    // The digest runs on the engine's own thread (it takes a copy of the bytes at once) while the record is
    // built here; the reply waits for both. A failed digest fails the request with its own text, also when the
    // build has failed too.
    const hashing = replayHash(bytes as Uint8Array<ArrayBuffer>);
    let built: ReturnType<typeof buildGame>;
    try {
      built = buildGame(bytes, "");
    } catch (error) {
      await hashing;
      throw error;
    }
    const hash = await hashing;
    if ("game" in built) built.game.Hash = hash;
    return built;
  } catch (error) {
    return { error: failureText(error) };
  }
}

function requestBytes(request: unknown): Uint8Array | undefined {
  if (request instanceof ArrayBuffer) return new Uint8Array(request);
  if (ArrayBuffer.isView(request)) return new Uint8Array(request.buffer, request.byteOffset, request.byteLength);
  return undefined;
}

/** The failure's kind, a colon, a blank and its message. */
function failureText(error: unknown): string {
  if (error instanceof Error) return `${error.name}: ${error.message}`;
  return `Error: ${String(error)}`;
}
