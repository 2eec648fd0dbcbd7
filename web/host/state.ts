// The page's shared state: cells that several modules write and the facade reads, and the change
// notification that tells the views to read them again.
import type { ArtIndex } from "../art/artIndex";
import type { GameRecord } from "../worker/gameRecord";
import type { HostConfig } from "./types";

export interface BridgeState {
  /** the last `config` reply; undefined until the first one arrives */
  appConfig: HostConfig | undefined;
  /** the match list, newest first, replaced whole by the scan */
  games: GameRecord[];
  artIndex: ArtIndex;
  /** an interface-text key */
  artStatus: string;
  /** why the newest installation failed, in the installer's words; "" unless `artStatus` is "imageFailure" */
  artFailure: string;
  downloadMB: number;
  loadingCount: number;
}

/** Cells with their values before the start-up: no configuration, no matches, no art, nothing loading. */
export function initialState(): BridgeState {
  return {
    appConfig: undefined,
    games: [],
    // The index of an empty file list: no paths, no editions.
    artIndex: { paths: {}, editions: {} },
    artStatus: "load",
    artFailure: "",
    downloadMB: 0,
    loadingCount: 0,
  };
}

/** The cells, created when the script loads and kept for the life of the page. */
export const state: BridgeState = initialState();

/** Carries only the event "changed". */
export const changeBus = new EventTarget();

/** Tells every subscriber, at once and in order of subscription, that the state may have changed. */
export function notifyChanged(): void {
  changeBus.dispatchEvent(new Event("changed"));
}
