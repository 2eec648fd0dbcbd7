// Reads the next replay file while the current one is decoded, so that the host's read and the worker's
// decode overlap. Holds at most one read ahead; a scan makes its own and drops it at the end.
/** Reads one replay file whole. */
export type ReadReplay = (path: string) => Promise<ArrayBuffer>;

export interface ReadAhead {
  /** The bytes of `path`: the read started ahead for it, else a read started now. */
  take(path: string): Promise<ArrayBuffer>;
  /** Starts reading `path` for the next `take`, replacing a read ahead that was not taken. */
  start(path: string): void;
}

export function createReadAhead(read: ReadReplay): ReadAhead {
  let ahead: { path: string; bytes: Promise<ArrayBuffer> } | undefined;
  return {
    take(path) {
      const pending = ahead;
      ahead = undefined;
      return pending?.path === path ? pending.bytes : read(path);
    },
    start(path) {
      const bytes = read(path);
      // A failed read surfaces when the scan takes it; one never taken must not be reported on its own.
      bytes.catch(() => {});
      ahead = { path, bytes };
    },
  };
}
