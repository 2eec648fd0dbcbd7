// Ctrl/Meta with "+", "=", "-" or "0" steps the window's zoom through the fixed percents.
import type { HostConfig } from "./types";
import type { SettingsPatch } from "./appApi";

/** The zoom percents the window offers, in the keys' order and in the options dialog. */
export const zoomSteps = [75, 90, 100, 110, 125, 150, 175, 200] as const;

/** The zoom a key leads to from the current zoom, or undefined for a key that is not a zoom key. */
export function zoomTarget(current: number, key: string): number | undefined {
  if (key === "0") return 100;
  let step: number;
  if (key === "-") step = -1;
  else if (key === "+" || key === "=") step = 1;
  else return undefined;
  // A zoom outside the steps counts as position -1, so both directions land on the first step.
  const position = (zoomSteps as readonly number[]).indexOf(current) + step;
  return zoomSteps[Math.min(Math.max(position, 0), zoomSteps.length - 1)];
}

export interface ZoomKeysDeps {
  appConfig: () => HostConfig | undefined;
  applySettings: (patch: SettingsPatch) => Promise<void>;
}

/** The key-press listener; nothing waits for the settings change and its failure is shown nowhere. */
export function createZoomKeys(deps: ZoomKeysDeps): (event: KeyboardEvent) => void {
  return (event) => {
    const config = deps.appConfig();
    if (!config || !(event.ctrlKey || event.metaKey)) return;
    const target = zoomTarget(config.settings.Zoom, event.key);
    if (target === undefined) return;
    event.preventDefault();
    deps.applySettings({ Zoom: target }).catch(() => {});
  };
}
