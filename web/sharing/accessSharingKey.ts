// The signing key's text as the host keeps it in the system's credential store (host command
// `sharing_key`); the host hands it out only while the player agrees to sharing.
import { callHost } from "../host/bridge";
import type { KeyAccess } from "./replaySharer";
import type { CallHost } from "../host/hostCommands";

/** Key access through `call`: `newKey` is the offered text, or null to only read the stored one. Rejects
 *  with the host's failure text. */
export function keyAccessThrough(call: CallHost): KeyAccess {
  return async (newKey?: string) => call("sharing_key", { newKey: newKey ?? null });
}

export const accessSharingKey: KeyAccess = keyAccessThrough(callHost);
