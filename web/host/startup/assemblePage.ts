// Start-up, step 2 of 3: the page's parts joined in their load order, from what they run against so tests
// can give a stand-in host, worker and timer: the scan's cache and decoder worker, the start-up sequence,
// the zoom keys, the facade.
import { createDecodeReplay, type DecoderWorker } from "../../library/decodeReplay";
import type { ReadReplay } from "../../library/readAhead";
import { createReplayLibrary, type ReplayLibrary } from "../../library/replayLibrary";
import { createAppApi, type AppApi, type SettingsPatch } from "../appApi";
import { createApplySettings } from "../settings";
import type { ShellApi, ShellEvent } from "../shellApi";
import { runStartup } from "./startupSequence";
import type { BridgeState } from "../state";
import { createZoomKeys } from "../zoomKeys";
import type { CallHost } from "../hostCommands";

export interface PageEnvironment {
  callHost: CallHost;
  shell: Pick<ShellApi, "listen" | "onDragDropEvent" | "toAssetUrl">;
  state: BridgeState;
  changeBus: EventTarget;
  notifyChanged: () => void;
  decoderWorker: DecoderWorker;
  art: {
    listArt: () => Promise<boolean>;
    prepareArt: () => Promise<void>;
    artProgress: (event: ShellEvent<number>) => void;
  };
  sharer: {
    sync: (entries: Map<string, string>, read: ReadReplay) => Promise<void>;
    pause: () => void;
  };
  /** where key presses are listened for: the page's window */
  keys: Pick<EventTarget, "addEventListener">;
  setInterval: (run: () => void, ms: number) => unknown;
  console: Pick<Console, "error">;
  locale: () => string;
}

export interface Page {
  library: ReplayLibrary;
  startup: Promise<void>;
  applySettings: (patch: SettingsPatch) => Promise<void>;
  appApi: AppApi;
}

export function createPage(env: PageEnvironment): Page {
  const { callHost, state, notifyChanged, art, sharer } = env;
  const log = (failure: unknown) => env.console.error(failure);

  const library = createReplayLibrary({
    callHost,
    decodeReplay: createDecodeReplay(env.decoderWorker),
    cells: state,
    notifyChanged,
    sync: (entries, read) => sharer.sync(entries, read),
  });

  const applySettings = createApplySettings({
    callHost,
    state,
    pauseSharing: () => sharer.pause(),
    notifyChanged,
    prepareArt: art.prepareArt,
  });

  const startup = runStartup({
    callHost,
    state,
    listen: (event, handler) => env.shell.listen(event, handler),
    onDragDrop: (handler) => env.shell.onDragDropEvent(handler),
    artProgress: art.artProgress,
    listArt: art.listArt,
    prepareArt: art.prepareArt,
    refreshReplays: library.refreshReplays,
    queueScan: library.queueScan,
    importReplays: library.importReplays,
    setInterval: env.setInterval,
    log,
  });
  // A failed start-up reaches the views through `state`; the console gets it as well.
  startup.catch(log);

  env.keys.addEventListener(
    "keydown",
    createZoomKeys({ appConfig: () => state.appConfig, applySettings }) as EventListener,
  );

  const appApi = createAppApi({
    startup,
    callHost,
    toAssetUrl: (path) => env.shell.toAssetUrl(path),
    state,
    changeBus: env.changeBus,
    notifyChanged,
    applySettings,
    refreshReplays: library.refreshReplays,
    importReplays: library.importReplays,
    locale: env.locale,
  });

  return { library, startup, applySettings, appApi };
}
