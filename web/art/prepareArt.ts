// The art preparation: the card-art installation (unless the player named an image folder of their
// own), its progress, and the listing and matching of the picture files that follow it.
import type { ShellEvent } from "../host/shellApi";
import type { BridgeState } from "../host/state";
import type { ArtIndex } from "./artIndex";

export interface ArtPreparationDeps {
  callHost: (command: string, args?: Record<string, unknown>) => Promise<unknown>;
  state: Pick<BridgeState, "appConfig" | "artIndex" | "artStatus" | "downloadMB">;
  notifyChanged: () => void;
  matchArtFiles: (paths: string[]) => ArtIndex;
  /** where a failed installation's reason goes: the web view's console */
  log: (message: string) => void;
}

export interface ArtPreparation {
  /** Installs (or waits for the pending installation), then lists and matches the picture files. */
  prepareArt: () => Promise<void>;
  /** The listener of the host event "art-progress". */
  artProgress: (event: ShellEvent<number>) => void;
}

export function createArtPreparation(deps: ArtPreparationDeps): ArtPreparation {
  const { callHost, state, notifyChanged } = deps;
  /** The pending `install_art`, shared by every preparation that runs while it is pending. */
  let artInstall: Promise<unknown> | undefined;

  async function install(): Promise<void> {
    if (artInstall === undefined) {
      artInstall = callHost("install_art")
        .catch((failure: unknown) => {
          // The reason (a broken archive in Downloads, a failed download) goes to the console, once
          // per installation however many preparations await it.
          deps.log(`Card art installation failed: ${String(failure)}`);
          throw failure;
        })
        .finally(() => {
          artInstall = undefined;
        });
    }
    try {
      await artInstall;
      state.artStatus = "imagesReady";
    } catch {
      // The page shows only that the installation failed; the player retries from the options.
      state.artStatus = "imageFailure";
    }
  }

  async function prepareArt(): Promise<void> {
    const images = state.appConfig?.settings.Images;
    if (typeof images === "string" && images !== "") {
      state.artStatus = "imagesReady";
    } else {
      await install();
    }
    const paths = (await callHost("art_files")) as string[];
    state.artIndex = deps.matchArtFiles(paths);
    notifyChanged();
  }

  function artProgress(event: ShellEvent<number>): void {
    state.downloadMB = event.payload;
    state.artStatus = event.payload < 0 ? "extractImages" : "fetchImages";
    notifyChanged();
  }

  return { prepareArt, artProgress };
}
