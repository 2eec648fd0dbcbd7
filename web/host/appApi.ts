// The facade through which the views reach the host and the page's state, and the snapshot it returns.
import type { GameRecord } from "../worker/gameRecord";
import type { BridgeState } from "./state";
import type { UserSettings } from "./types";
import type { CallHost } from "./hostCommands";

/** A fresh snapshot of everything the views draw from; `state` builds a new one at every call. */
export interface AppState {
  /** the replay folder path */
  folder: string;
  /** the settings as the last `config` reply gave them */
  settings: UserSettings;
  /** the listed (drafted) matches, newest first; the page's list itself, not a copy */
  games: GameRecord[];
  /** true while a scan, refresh or import holds the loading indicator */
  replayLoading: boolean;
  /** every card key and portrait key that has a picture */
  keys: string[];
  /** card key -> the card key whose picture stands in for it */
  editions: Record<string, string>;
  /** an interface-text key: "load", "fetchImages", "extractImages", "imagesReady" or "imageFailure" */
  artStatus: string;
  /** with "imageFailure": what is wrong and with which archive, in the installer's words; else "" */
  artFailure: string;
  /** the last download progress in MiB (-1 while unpacking) */
  downloadMB: number;
  /** the browser's language tag, such as en-US */
  locale: string;
}

/** The settings keys a view may change; only the keys present are saved. */
export type SettingsPatch = Partial<Pick<UserSettings, "Language" | "Zoom" | "Images" | "ShareReplays">>;

/** The link names the host opens. */
export type LinkName = "website" | "commons" | "privacy";

/** The facade the views use; the methods in the order the views' documentation lists them. */
export interface AppApi {
  /** Waits for the start-up, then builds the snapshot; fails with the start-up's failure when it failed. */
  state(): Promise<AppState>;
  /** The loadable address of the picture of a card key or portrait key. */
  art(key: string): string;
  /** Subscribes to the change notification; returns the function that ends exactly this subscription. */
  changed(fn: () => void): () => void;
  /** Chooses the replay folder; a chosen folder is read back and scanned. */
  folder(): Promise<void>;
  /** Imports replay files through the host's file dialog, then scans. */
  files(): Promise<void>;
  /** Chooses a folder of card pictures and saves it as the `Images` setting. */
  images(): Promise<void>;
  /** Saves and applies a settings patch. */
  settings(patch: SettingsPatch): Promise<void>;
  /** A scan with the loading indicator. */
  refresh(): Promise<void>;
  /** Opens one of the program's links with the system's default handler. */
  link(name: LinkName | string): Promise<unknown>;
  /** Saves a JPEG data address as a picture file, or copies it to the clipboard when `copy` is true. */
  export(uri: string, copy: boolean): Promise<unknown>;
}

/** What the facade is built from: the host call, the page's cells and the operations of the scan and art. */
export interface AppApiDeps {
  startup: Promise<void>;
  callHost: CallHost;
  toAssetUrl: (path: string) => string;
  state: BridgeState;
  changeBus: EventTarget;
  notifyChanged: () => void;
  applySettings: (patch: SettingsPatch) => Promise<void>;
  refreshReplays: () => Promise<void>;
  importReplays: (paths: string[] | null) => Promise<void>;
  locale: () => string;
}

export function createAppApi(deps: AppApiDeps): AppApi {
  const { state: cells, callHost } = deps;

  return {
    async state() {
      await deps.startup;
      const config = cells.appConfig!;
      return {
        folder: config.folder,
        settings: config.settings,
        games: cells.games,
        replayLoading: cells.loadingCount > 0,
        keys: Object.keys(cells.artIndex.paths),
        editions: cells.artIndex.editions,
        artStatus: cells.artStatus,
        artFailure: cells.artFailure,
        downloadMB: cells.downloadMB,
        locale: deps.locale(),
      };
    },
    art(key) {
      return deps.toAssetUrl(cells.artIndex.paths[key]);
    },
    changed(fn) {
      // The bus holds a function once however often it is added, as the views expect.
      const listener = fn as EventListener;
      deps.changeBus.addEventListener("changed", listener);
      return () => deps.changeBus.removeEventListener("changed", listener);
    },
    async folder() {
      const chosen = await callHost("choose_folder", { images: false });
      if (chosen === null) return;
      cells.appConfig = await callHost("config");
      await deps.refreshReplays();
      deps.notifyChanged();
    },
    files() {
      return deps.importReplays(null);
    },
    async images() {
      const chosen = await callHost("choose_folder", { images: true });
      if (chosen === null) return;
      await deps.applySettings({ Images: chosen });
    },
    settings(patch) {
      return deps.applySettings(patch);
    },
    refresh() {
      return deps.refreshReplays();
    },
    link(name) {
      return callHost("link", { name });
    },
    export(uri, copy) {
      return callHost("export_image", { uri, copy });
    },
  };
}
