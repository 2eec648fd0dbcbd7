// The replay-sharing service's four POST endpoints, as the client calls them. Every request carries the
// publishable key in "apikey" and the pass's cancellation signal; a refused request backs off by its
// "Retry-After" and fails with "Upload " and the status.
import { backOff, retryAfterSeconds, type RetryStore } from "./backOff";

/** The page's HTTP request function with cancellation (`fetch`). */
export type SendRequest = (address: string, request: RequestInit) => Promise<Response>;

/** Where the service is and how one pass talks to it. */
export interface ServiceConnection {
  /** the service's origin followed by "/functions/v1/replays/" */
  sharingBase: string;
  /** the service's publishable key, the same for every player */
  apiKey: string;
  send: SendRequest;
  retry: RetryStore;
  now: () => number;
  signal: AbortSignal;
}

/** The one file that a prepare call announces. */
export interface PreparedFile {
  sha256: string;
  originalSize: number;
  gzipSize: number;
}

/** What the client reads in a prepare reply. */
export interface PrepareReply {
  retrySeconds?: unknown;
  duplicateHash?: unknown;
  tickets?: unknown;
}

export interface Challenge {
  id: string;
  message: string;
}

export async function requestChallenge(connection: ServiceConnection, spki: string): Promise<Challenge> {
  const reply = await postJson(connection, "auth/challenge", JSON.stringify({ spki }));
  return { id: textField(reply, "id"), message: textField(reply, "message") };
}

/** Sends the signature and returns the sign-in token, good for this pass only. */
export async function verifyChallenge(connection: ServiceConnection, id: string, signature: string): Promise<string> {
  const reply = await postJson(connection, "auth/verify", JSON.stringify({ id, signature }));
  return textField(reply, "token");
}

export async function prepareUpload(
  connection: ServiceConnection,
  token: string,
  file: PreparedFile,
): Promise<PrepareReply> {
  const { sha256, originalSize, gzipSize } = file;
  const body = JSON.stringify({ files: [{ sha256, originalSize, gzipSize }] });
  return postJson(connection, "uploads/prepare", body, token);
}

/** Uploads the gzip bytes with the ticket's token; the reply's body is not read. */
export async function uploadContent(
  connection: ServiceConnection,
  ticketToken: string,
  gzip: Uint8Array<ArrayBuffer>,
): Promise<void> {
  await post(connection, "uploads/content", "application/octet-stream", gzip, ticketToken);
}

async function postJson(
  connection: ServiceConnection,
  path: string,
  body: string,
  token?: string,
): Promise<Record<string, unknown>> {
  const response = await post(connection, path, "application/json", body, token);
  const reply: unknown = await response.json();
  if (typeof reply !== "object" || reply === null || Array.isArray(reply)) {
    throw new Error(`Reply of ${path} is not a JSON object`);
  }
  return reply as Record<string, unknown>;
}

async function post(
  connection: ServiceConnection,
  path: string,
  contentType: string,
  body: string | Uint8Array<ArrayBuffer>,
  token?: string,
): Promise<Response> {
  const headers: Record<string, string> = { apikey: connection.apiKey, "Content-Type": contentType };
  if (token !== undefined) headers.Authorization = `Bearer ${token}`;
  const response = await connection.send(connection.sharingBase + path, {
    method: "POST",
    headers,
    body,
    signal: connection.signal,
  });
  if (response.status < 200 || response.status > 299) {
    if (!connection.signal.aborted) {
      backOff(connection.retry, connection.now(), retryAfterSeconds(response.headers.get("Retry-After")));
    }
    throw new Error(`Upload ${response.status}`);
  }
  return response;
}

function textField(reply: Record<string, unknown>, name: string): string {
  const value = reply[name];
  if (typeof value !== "string") throw new Error(`Reply lacks ${name}`);
  return value;
}
