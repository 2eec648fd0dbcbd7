// The replay library of the page: scans queued one after another, the loading indicator, refresh and import.
import type { GameRecord } from "../worker/gameRecord";
import type { HostConfig } from "../host/types";
import { createReadAhead, type ReadReplay } from "./readAhead";
import { ReplayScanCache } from "./scanCache";
import type { CallHost } from "../host/hostCommands";

/** What the library is built from: the host call, the decoder, the page's cells and the sharing client. */
export interface ReplayLibraryDeps {
  callHost: CallHost;
  decodeReplay: (bytes: ArrayBuffer) => Promise<GameRecord>;
  cells: {
    games: GameRecord[];
    loadingCount: number;
    readonly appConfig: HostConfig | undefined;
  };
  notifyChanged: () => void;
  /** the sharing client's `sync`: hash -> path of the listed matches, newest first */
  sync: (entries: Map<string, string>, read: ReadReplay) => Promise<void>;
  scanCache?: ReplayScanCache;
}

export interface ReplayLibrary {
  scanCache: ReplayScanCache;
  readReplay: ReadReplay;
  beginLoading(): () => void;
  scanReplays(): Promise<void>;
  queueScan(): Promise<void>;
  refreshReplays(): Promise<void>;
  importReplays(paths: string[] | null): Promise<void>;
}

export function createReplayLibrary(deps: ReplayLibraryDeps): ReplayLibrary {
  const { callHost, cells, notifyChanged } = deps;
  const scanCache = deps.scanCache ?? new ReplayScanCache();
  let scanChain: Promise<void> = Promise.resolve();

  const readReplay: ReadReplay = (path) => callHost("read_replay", { path });

  function beginLoading(): () => void {
    cells.loadingCount += 1;
    if (cells.loadingCount === 1) notifyChanged();
    let ended = false;
    return () => {
      if (ended) return;
      ended = true;
      cells.loadingCount -= 1;
      if (cells.loadingCount === 0) notifyChanged();
    };
  }

  async function scanReplays(): Promise<void> {
    let endLoading: (() => void) | undefined;
    try {
      const inventory = await callHost("inventory");
      const reads = createReadAhead(readReplay);
      const { sorted, sources } = await scanCache.scan(inventory, async (path, next) => {
        endLoading ??= beginLoading();
        const bytes = reads.take(path);
        if (next !== undefined) reads.start(next);
        return deps.decodeReplay(await bytes);
      });

      if (listChanged(cells.games, sorted)) {
        cells.games = sorted;
        notifyChanged();
      }

      if (cells.appConfig?.settings.ShareReplays === true) {
        const entries = new Map(sorted.map((game) => [game.Hash, sources.get(game.Hash)!] as const));
        void deps.sync(entries, readReplay);
      }
    } finally {
      endLoading?.();
    }
  }

  function queueScan(): Promise<void> {
    scanChain = scanChain.catch(() => {}).then(scanReplays);
    return scanChain;
  }

  async function refreshReplays(): Promise<void> {
    const endLoading = beginLoading();
    try {
      await queueScan();
    } finally {
      endLoading();
    }
  }

  async function importReplays(paths: string[] | null): Promise<void> {
    const endLoading = beginLoading();
    try {
      await callHost("import_files", { paths });
      await queueScan();
    } finally {
      endLoading();
    }
  }

  return { scanCache, readReplay, beginLoading, scanReplays, queueScan, refreshReplays, importReplays };
}

function listChanged(current: GameRecord[], next: GameRecord[]): boolean {
  return current.length !== next.length || current.some((game, index) => game.Hash !== next[index].Hash);
}
