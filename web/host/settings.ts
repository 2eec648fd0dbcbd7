// The one path by which a settings change is saved, then applied.
import type { SettingsPatch } from "./appApi";
import type { BridgeState } from "./state";
import type { CallHost } from "./hostCommands";

export interface ApplySettingsDeps {
  callHost: CallHost;
  state: BridgeState;
  /** stops a running sharing pass */
  pauseSharing: () => void;
  notifyChanged: () => void;
  prepareArt: () => Promise<void>;
}

/**
 * Saves the patch, reads the configuration back, applies the zoom, stops sharing when it was turned off,
 * notifies, and prepares the card art again when the patch names `Images`. The first failure stops the rest.
 */
export function createApplySettings(deps: ApplySettingsDeps): (patch: SettingsPatch) => Promise<void> {
  return async (patch) => {
    await deps.callHost("configure", { value: patch });
    deps.state.appConfig = await deps.callHost("config");
    if (patch.Zoom !== undefined && patch.Zoom !== 0 && patch.Zoom !== null) {
      await deps.callHost("zoom", { value: patch.Zoom });
    }
    if (patch.ShareReplays === false) deps.pauseSharing();
    deps.notifyChanged();
    if (Object.hasOwn(patch, "Images")) await deps.prepareArt();
  };
}
