// The art preparation: the card-art installation (unless the player named an image folder of their
// own), its progress, and the listing and matching of the picture files that follow it.
import type { ShellEvent } from "../host/shellApi";
import type { BridgeState } from "../host/state";
import type { ArtIndex } from "./artIndex";
import type { CallHost } from "../host/hostCommands";

export interface ArtPreparationDeps {
  callHost: CallHost;
  state: Pick<BridgeState, "appConfig" | "artIndex" | "artStatus" | "artFailure" | "downloadMB">;
  notifyChanged: () => void;
  matchArtFiles: (paths: string[]) => ArtIndex;
  /** where a failed installation's reason goes: the web view's console */
  log: (message: string) => void;
}

export interface ArtPreparation {
  /** Installs (or waits for the pending installation), then lists and matches the picture files. */
  prepareArt: () => Promise<void>;
  /**
   * Lists the picture files and makes them the page's index, unless a preparation or another listing
   * started while this one ran; true when applied. The start-up's first listing goes through it too.
   */
  listArt: () => Promise<boolean>;
  /** The listener of the host event "art-progress". */
  artProgress: (event: ShellEvent<number>) => void;
}

export function createArtPreparation(deps: ArtPreparationDeps): ArtPreparation {
  const { callHost, state, notifyChanged } = deps;
  /** The pending `install_art`, shared by every preparation that runs while it is pending. */
  let artInstall: Promise<unknown> | undefined;
  /**
   * Counts the preparations and listings started. Listings answer out of order, and one asked before a
   * change of `Images` lists the folder the settings no longer name: only the newest is applied.
   */
  let started = 0;
  /** Counts the preparations: the status the page shows is the newest preparation's. */
  let preparations = 0;
  /**
   * Whether the newest preparation waits for the installation. Progress events carry no sign of the
   * installation they come from: once a newer preparation has set the status without installing (an
   * image folder named meanwhile), the events of the installation still running no longer describe it,
   * and none that comes after the installation's answer does either.
   */
  let newestInstalls = false;

  /** Installs, or waits for the pending installation; the status the page shows after it, and why it failed. */
  async function install(): Promise<Pick<BridgeState, "artStatus" | "artFailure">> {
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
      return { artStatus: "imagesReady", artFailure: "" };
    } catch (failure: unknown) {
      // The page shows that the installation failed and the installer's reason; the player retries from
      // the options once the archive is fixed or gone.
      return { artStatus: "imageFailure", artFailure: String(failure) };
    }
  }

  async function listArt(): Promise<boolean> {
    const listing = ++started;
    const paths = await callHost("art_files");
    if (listing !== started) return false;
    state.artIndex = deps.matchArtFiles(paths);
    return true;
  }

  async function prepareArt(): Promise<void> {
    // A listing still running was asked for before this preparation, perhaps under other settings:
    // it is no longer applied.
    started += 1;
    const preparation = ++preparations;
    const images = state.appConfig?.settings.Images;
    newestInstalls = !(typeof images === "string" && images !== "");
    if (!newestInstalls) {
      state.artStatus = "imagesReady";
      state.artFailure = "";
    } else {
      const outcome = await install();
      // A newer preparation (an image folder named meanwhile) has set the status the page shows.
      if (preparation === preparations) {
        state.artStatus = outcome.artStatus;
        state.artFailure = outcome.artFailure;
        newestInstalls = false;
      }
    }
    if (await listArt()) notifyChanged();
  }

  function artProgress(event: ShellEvent<number>): void {
    if (!newestInstalls) return;
    state.downloadMB = event.payload;
    state.artStatus = event.payload < 0 ? "extractImages" : "fetchImages";
    state.artFailure = "";
    notifyChanged();
  }

  return { prepareArt, listArt, artProgress };
}
