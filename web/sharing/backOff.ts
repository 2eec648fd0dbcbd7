// The back-off: "retryAt" in the page's local storage, the time in milliseconds before which no sharing
// pass starts. It survives restarts with the web view's profile.

/** The part of the page's local storage the client uses. */
export type RetryStore = Pick<Storage, "getItem" | "setItem">;

const retryAtKey = "retryAt";
const leastBackOffSeconds = 30;

/** The stored time; a missing entry counts as 0 (and text that is no number never lies in the future). */
export function retryAt(store: RetryStore): number {
  return Number(store.getItem(retryAtKey) ?? 0);
}

/** Postpones the next pass by the larger of 30 and `seconds` seconds from `now`; a missing, zero or
 *  non-numeric `seconds` counts as 0. */
export function backOff(store: RetryStore, now: number, seconds?: unknown): void {
  const asked = typeof seconds === "number" && Number.isFinite(seconds) ? seconds : 0;
  store.setItem(retryAtKey, String(now + 1000 * Math.max(leastBackOffSeconds, asked)));
}

/** The delay of a "Retry-After" header when it is a plain number of seconds, else 0. */
export function retryAfterSeconds(header: string | null): number {
  const text = header?.trim() ?? "";
  return /^\d+$/.test(text) ? Number(text) : 0;
}
