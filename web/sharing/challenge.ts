// The sign-in challenge: the protocol's tag, the challenge id and 32 bytes chosen by the service.
import { fromBase64 } from "./base64";

export const challengeTag = "kestrava-replays-v1";
const randomLength = 32;

/**
 * Decodes the service's `message` and checks that it is the tag, a line feed, `id`, a line feed and exactly
 * 32 more bytes; each character of that prefix must equal one byte (so no character above U+00FF matches).
 * Returns the whole challenge, which is what gets signed; throws "Invalid challenge" otherwise.
 */
export function checkChallenge(id: string, message: string): Uint8Array<ArrayBuffer> {
  const prefix = `${challengeTag}\n${id}\n`;
  let challenge: Uint8Array<ArrayBuffer>;
  try {
    challenge = fromBase64(message);
  } catch {
    throw new Error("Invalid challenge");
  }
  if (challenge.length !== prefix.length + randomLength) throw new Error("Invalid challenge");
  for (let index = 0; index < prefix.length; index++) {
    if (prefix.charCodeAt(index) !== challenge[index]) throw new Error("Invalid challenge");
  }
  return challenge;
}
