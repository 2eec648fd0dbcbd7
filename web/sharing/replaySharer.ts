// The replay-sharing client: after a scan, while the player agrees to sharing, it signs in to the service
// with its own key and offers the drafted replays that it has not handled in this run, newest first, one at
// a time, gzip-compressed. It never shows or logs anything: a failure only postpones the next pass.
import { backOff, retryAt, type RetryStore } from "./backOff";
import { checkChallenge } from "./challenge";
import { replayHash } from "../worker/replayHash";
import { gzip } from "./replayBytes";
import {
  prepareUpload,
  requestChallenge,
  uploadContent,
  verifyChallenge,
  type SendRequest,
  type ServiceConnection,
} from "./sharingService";
import { generateKeyText, readKeyText, signChallenge } from "./signingKey";

/** Access to the stored signing key: with a text, offers it to be stored; replies with the stored text,
 *  the newly stored one, or null. */
export type KeyAccess = (newKey?: string) => Promise<string | null>;

/** Reads one replay file's bytes. */
export type ReadReplay = (path: string) => Promise<ArrayBuffer>;

export const maxReplayBytes = 8 * 1024 * 1024;
export const maxGzipBytes = 256 * 1024;

export interface ReplaySharerOptions {
  /** the service's HTTPS origin, e.g. "https://replays.example.org" */
  origin: string;
  /** the service's publishable key, sent as "apikey" */
  apiKey: string;
  key: KeyAccess;
  /** the page's local storage */
  retry: RetryStore;
  /** the page's HTTP request function; `fetch` when not given */
  send?: SendRequest;
  /** now in milliseconds since 1970; `Date.now` when not given */
  now?: () => number;
}

export class ReplaySharer {
  /** the cancellation handle of the running pass; none when idle */
  private active: AbortController | undefined;
  /** replays not to offer again in this run: uploaded, too large, or held by the service */
  private readonly done = new Set<string>();
  private readonly key: KeyAccess;
  private readonly send: SendRequest;
  private readonly retry: RetryStore;
  private readonly sharingBase: string;
  private readonly apiKey: string;
  private readonly now: () => number;

  constructor(options: ReplaySharerOptions) {
    this.key = options.key;
    this.send = options.send ?? ((address, request) => fetch(address, request));
    this.retry = options.retry;
    this.sharingBase = `${options.origin}/functions/v1/replays/`;
    this.apiKey = options.apiKey;
    this.now = options.now ?? (() => Date.now());
  }

  /**
   * One sharing pass over `entries` (ReplayHash -> replay file path, the drafted matches newest first),
   * reading files with `read`. Returns at once when nothing is pending, a pass is running or the back-off
   * has not passed. Always resolves.
   */
  async sync(entries: ReadonlyMap<string, string>, read: ReadReplay): Promise<void> {
    let controller: AbortController | undefined;
    try {
      // Checked and set without waiting in between, so two passes never run at once.
      const pending = [...entries].filter(([hash]) => !this.done.has(hash));
      if (pending.length === 0 || this.active !== undefined || this.backingOff()) return;
      controller = new AbortController();
      this.active = controller;
      await this.pass(pending, read, controller.signal);
    } catch {
      // Every failure only postpones the next pass; a pause does not even do that, and a refused request
      // has already set its own back-off.
      if (controller && !controller.signal.aborted && !this.backingOff()) backOff(this.retry, this.now());
    } finally {
      if (controller) this.active = undefined;
    }
  }

  /** Whether "retryAt" lies in the future. */
  private backingOff(): boolean {
    return retryAt(this.retry) > this.now();
  }

  /** Cancels the running pass, if any: its request in flight and every later one fail at once, without
   *  back-off, and the replay being offered stays unmarked. */
  pause(): void {
    this.active?.abort();
  }

  private async pass(pending: [string, string][], read: ReadReplay, signal: AbortSignal): Promise<void> {
    const connection: ServiceConnection = {
      sharingBase: this.sharingBase,
      apiKey: this.apiKey,
      send: this.send,
      retry: this.retry,
      now: this.now,
      signal,
    };
    const token = await this.signIn(connection);

    for (const [hash, path] of pending) {
      const bytes = new Uint8Array(await read(path));
      if (bytes.length > maxReplayBytes) {
        this.done.add(hash);
        continue;
      }
      if ((await replayHash(bytes)) !== hash) continue; // changed since the scan: offered again next pass
      const compressed = await gzip(bytes);
      if (compressed.length > maxGzipBytes) {
        this.done.add(hash);
        continue;
      }

      const reply = await prepareUpload(connection, token, {
        sha256: hash,
        originalSize: bytes.length,
        gzipSize: compressed.length,
      });
      if (reply.retrySeconds !== undefined && reply.retrySeconds !== null && reply.retrySeconds !== 0) {
        backOff(this.retry, this.now(), reply.retrySeconds);
        return;
      }
      if (typeof reply.duplicateHash === "string" && reply.duplicateHash.toUpperCase() === hash) {
        for (const [pendingHash] of pending) this.done.add(pendingHash);
        return;
      }
      const ticketToken = matchingTicket(reply.tickets, hash);
      await uploadContent(connection, ticketToken, compressed);
      this.done.add(hash);
    }
  }

  /** Challenge and verify with the stored key (made and stored first when there is none); the token. */
  private async signIn(connection: ServiceConnection): Promise<string> {
    let keyText = await this.key();
    if (!keyText) keyText = await this.key(await generateKeyText());
    const { privateKey, spki } = await readKeyText(keyText ?? "");
    const { id, message } = await requestChallenge(connection, spki);
    const challenge = checkChallenge(id, message);
    const signature = await signChallenge(privateKey, challenge);
    return verifyChallenge(connection, id, signature);
  }
}

/** The first ticket's token when its sha256 names `hash` in any letter case; else "Unexpected ticket". */
function matchingTicket(tickets: unknown, hash: string): string {
  const first: unknown = Array.isArray(tickets) ? tickets[0] : undefined;
  const ticket = (typeof first === "object" && first !== null ? first : {}) as { sha256?: unknown; token?: unknown };
  if (typeof ticket.sha256 !== "string" || ticket.sha256.toUpperCase() !== hash) throw new Error("Unexpected ticket");
  if (typeof ticket.token !== "string") throw new Error("Ticket lacks token");
  return ticket.token;
}
