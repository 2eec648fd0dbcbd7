// The scan's cache of decoded match records, keyed by replay path, and the one scan over an inventory.
import type { GameRecord } from "../worker/gameRecord";

/** The host's `inventory` reply: replay path -> stamp text (length and last-write time). */
export type ReplayInventory = Record<string, string>;

export interface ScanResult {
  /** the drafted records, one per hash, newest `Time` first, equal `Time` in ascending `Hash` */
  sorted: GameRecord[];
  /** hash -> the path its record was taken from */
  sources: Map<string, string>;
}

/**
 * Loads the record of `path`. `next` is the path the scan will load after this one, if any, so that its
 * bytes can be fetched while this one is decoded.
 */
export type LoadReplay = (path: string, next: string | undefined) => Promise<GameRecord>;

interface CacheEntry {
  stamp: string;
  game: GameRecord;
}

export class ReplayScanCache {
  /** Every file of the last inventory that decoded, drafted or not. */
  readonly cache = new Map<string, CacheEntry>();

  /**
   * Reads and decodes only the files whose stamp changed, one at a time in the inventory's order (the load
   * may fetch the next file's bytes meanwhile), and lists the drafted records.
   * A file that fails to load loses its entry and is tried again at the next scan; it never fails the scan.
   */
  async scan(inventory: ReplayInventory, load: LoadReplay): Promise<ScanResult> {
    const sources = new Map<string, string>();
    const records = new Map<string, GameRecord>();
    // A member's entry changes only while that member is handled, so which members need a load is known
    // before the first one is loaded.
    const members = Object.entries(inventory);
    const toLoad = members.filter(([path, stamp]) => this.cache.get(path)?.stamp !== stamp).map(([path]) => path);
    let loads = 0;

    for (const [path, stamp] of members) {
      try {
        let entry = this.cache.get(path);
        if (!entry || entry.stamp !== stamp) {
          loads += 1;
          const game = await load(path, toLoad[loads]);
          if (!game) throw new Error("no record");
          entry = { stamp, game };
          this.cache.set(path, entry);
        }
        if (entry.game.IsDraft === true) {
          sources.set(entry.game.Hash, path);
          records.set(entry.game.Hash, entry.game);
        }
      } catch {
        this.cache.delete(path);
      }
    }

    for (const path of this.cache.keys()) {
      if (!Object.hasOwn(inventory, path)) this.cache.delete(path);
    }

    return { sorted: [...records.values()].sort(newestFirst), sources };
  }
}

/** Larger `Time` first; equal `Time` by `Hash` in code-unit order (upper-case hex of equal length). */
export function newestFirst(a: GameRecord, b: GameRecord): number {
  if (a.Time !== b.Time) return b.Time - a.Time;
  return a.Hash < b.Hash ? -1 : a.Hash > b.Hash ? 1 : 0;
}
