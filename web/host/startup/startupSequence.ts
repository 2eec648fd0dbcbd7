// Start-up, step 3 of 3: the sequence run once the page is built: configuration, subscriptions, zoom,
// art, the first scan and the timer.
import type { DragDropPayload, ShellEvent } from "../shellApi";
import type { BridgeState } from "../state";
import type { CallHost } from "../hostCommands";

export const scanIntervalMs = 5000;

export interface StartupDeps {
  callHost: CallHost;
  state: BridgeState;
  /** subscribes to a host event by name, for the life of the page */
  listen: <T>(event: string, handler: (event: ShellEvent<T>) => void) => unknown;
  /** subscribes to the current web view's drag-and-drop events */
  onDragDrop: (handler: (event: ShellEvent<DragDropPayload>) => Promise<void>) => unknown;
  artProgress: (event: ShellEvent<number>) => void;
  /** lists the picture files into the page's index unless a newer listing or preparation started */
  listArt: () => Promise<boolean>;
  prepareArt: () => Promise<void>;
  refreshReplays: () => Promise<void>;
  queueScan: () => Promise<void>;
  importReplays: (paths: string[] | null) => Promise<void>;
  setInterval: (run: () => void, ms: number) => unknown;
  /** where background failures go: the web view's console */
  log: (failure: unknown) => void;
}

/**
 * Runs the start-up. Steps up to the art listing are awaited in order and the first failure rejects the
 * whole sequence, so neither the art preparation, the first scan nor the timer starts after a failure.
 */
export async function runStartup(deps: StartupDeps): Promise<void> {
  const { callHost, log } = deps;

  const config = await callHost("config");
  deps.state.appConfig = config;
  await deps.listen<number>("art-progress", deps.artProgress);
  await deps.onDragDrop(async (event) => {
    if (event.payload.type !== "drop") return;
    await deps.importReplays(event.payload.paths).catch(log);
  });
  await callHost("zoom", { value: config.settings.Zoom });
  await deps.listArt();

  deps.prepareArt().catch(log);
  deps.refreshReplays().catch(log);
  deps.setInterval(() => {
    deps.queueScan().catch(log);
  }, scanIntervalMs);
}
