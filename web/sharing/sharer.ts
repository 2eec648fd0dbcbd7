// The page's one replay-sharing client, created once, when the interface script loads.
//
// The scan calls `sharer.sync(entries, read)` after every scan while the settings' ShareReplays is exactly
// true, without waiting for it:
//   entries: ReadonlyMap<ReplayHash, string>, the drafted matches' replay file paths, newest first;
//   read:    (path: string) => Promise<ArrayBuffer>, the scan's `readReplay` (host command `read_replay`).
// The settings facade calls `sharer.pause()` when a saved patch sets ShareReplays to false.
import { accessSharingKey } from "./accessSharingKey";
import { ReplaySharer } from "./replaySharer";

declare const __BUILD_SETTINGS__: { sharingOrigin: string; sharingPublishableKey: string };

export const sharer = new ReplaySharer({
  origin: __BUILD_SETTINGS__.sharingOrigin,
  apiKey: __BUILD_SETTINGS__.sharingPublishableKey,
  key: accessSharingKey,
  retry: localStorage,
});
