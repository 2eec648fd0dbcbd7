// A stand-in for the replay-sharing service, for tests: an HTTP server on 127.0.0.1 that checks what the
// client sends as the real service would (exact bodies and headers, the ECDSA signature over its challenge
// with the key the client presented, the gzip upload against the prepared hash and sizes) and answers as
// each test scripts it. What it finds wrong lands in `problems`.
import { createHash, randomBytes, webcrypto } from "node:crypto";
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { gunzipSync } from "node:zlib";

export type Endpoint = "auth/challenge" | "auth/verify" | "uploads/prepare" | "uploads/content";

export interface Refusal {
  status: number;
  retryAfter?: string;
}

/** How the service answers; tests change it between and during passes. */
export interface Behaviour {
  /** answer this endpoint with a refused status (and a "Retry-After" header when given) */
  refuse: Partial<Record<Endpoint, Refusal>>;
  /** answer every prepare with this `retrySeconds` */
  retrySeconds?: unknown;
  /** the challenge bytes for an id and the 32 random bytes; the right form when not given */
  challenge?: (id: string, random: Uint8Array) => Uint8Array;
  /** the prepare reply's `tickets` for a hash, in place of the right ticket */
  tickets?: (hash: string, token: string) => unknown;
  /** write `duplicateHash` and tickets' `sha256` in lower case */
  lowerCaseHashes: boolean;
  /** awaited before the endpoint handles its request (after the request was read and its headers checked) */
  hold: Partial<Record<Endpoint, () => Promise<void>>>;
}

export interface StandInService {
  origin: string;
  apiKey: string;
  behaviour: Behaviour;
  /** the endpoints in the order they were called */
  calls: Endpoint[];
  /** the public key presented at each challenge (standard Base64 of the SPKI) */
  presentedKeys: string[];
  /** the endpoints whose request the client gave up before the answer was sent */
  cancelled: Endpoint[];
  /** the hashes announced by prepare, in order */
  prepared: string[];
  /** the replays the service holds: ReplayHash -> the replay's bytes (uploaded ones, and those seeded) */
  held: Map<string, Uint8Array>;
  /** what the client sent wrong */
  problems: string[];
  close(): Promise<void>;
}

const ecdsa = { name: "ECDSA", namedCurve: "P-256" } as const;
const tag = "kestrava-replays-v1";

export async function startStandInService(
  apiKey = "sb_publishable_standin_0123456789abcdefghijklmno",
): Promise<StandInService> {
  const challenges = new Map<string, { challenge: Uint8Array; key: webcrypto.CryptoKey }>();
  const signInTokens = new Set<string>();
  const tickets = new Map<string, { hash: string; originalSize: number; gzipSize: number }>();
  let counter = 0;

  const service: StandInService = {
    origin: "",
    apiKey,
    behaviour: { refuse: {}, lowerCaseHashes: false, hold: {} },
    calls: [],
    presentedKeys: [],
    cancelled: [],
    prepared: [],
    held: new Map(),
    problems: [],
    close: async () => {},
  };
  const problem = (text: string) => service.problems.push(text);

  async function answer(endpoint: Endpoint, request: IncomingMessage, body: Buffer): Promise<[number, unknown]> {
    switch (endpoint) {
      case "auth/challenge": {
        const { spki } = parseExact(body, (value) => ({ spki: value.spki }));
        if (typeof spki !== "string") return [400, { error: "spki" }];
        service.presentedKeys.push(spki);
        const der = Buffer.from(spki, "base64");
        if (der.length !== 91) problem(`SPKI of ${der.length} bytes`);
        const key = await webcrypto.subtle.importKey("spki", der, ecdsa, false, ["verify"]);
        const id = `challenge-${++counter}`;
        const random = new Uint8Array(randomBytes(32));
        const challenge = service.behaviour.challenge?.(id, random) ?? rightChallenge(id, random);
        challenges.set(id, { challenge: rightChallenge(id, random), key });
        return [200, { id, message: Buffer.from(challenge).toString("base64") }];
      }
      case "auth/verify": {
        const { id, signature } = parseExact(body, (value) => ({ id: value.id, signature: value.signature }));
        const issued = typeof id === "string" ? challenges.get(id) : undefined;
        if (!issued || typeof signature !== "string") return [400, { error: "unknown challenge" }];
        challenges.delete(id as string);
        const raw = Buffer.from(signature, "base64");
        if (raw.length !== 64) problem(`signature of ${raw.length} bytes`);
        const valid = await webcrypto.subtle.verify(
          { name: "ECDSA", hash: "SHA-256" },
          issued.key,
          raw,
          issued.challenge,
        );
        if (!valid) {
          problem("signature does not verify");
          return [401, { error: "signature" }];
        }
        const token = `sign-in-${++counter}`;
        signInTokens.add(token);
        return [200, { token }];
      }
      case "uploads/prepare": {
        if (!signInTokens.has(bearer(request))) problem("prepare without the sign-in token");
        const { files } = parseExact(body, (value) => ({
          files: (value.files as Record<string, unknown>[]).map((file) => ({
            sha256: file.sha256,
            originalSize: file.originalSize,
            gzipSize: file.gzipSize,
          })),
        }));
        if (!Array.isArray(files) || files.length !== 1) return [400, { error: "files" }];
        const { sha256, originalSize, gzipSize } = files[0] as {
          sha256: string;
          originalSize: number;
          gzipSize: number;
        };
        if (!/^[0-9A-F]{64}$/.test(sha256)) problem(`sha256 ${sha256} is not upper-case hex`);
        service.prepared.push(sha256);
        const shown = service.behaviour.lowerCaseHashes ? sha256.toLowerCase() : sha256;
        const { retrySeconds } = service.behaviour;
        if (retrySeconds !== undefined) return [200, { retrySeconds }];
        if (service.held.has(sha256)) return [200, { duplicateHash: shown }];
        const token = `ticket-${++counter}`;
        tickets.set(token, { hash: sha256, originalSize, gzipSize });
        const scripted = service.behaviour.tickets;
        return [200, { tickets: scripted ? scripted(sha256, token) : [{ sha256: shown, token }] }];
      }
      case "uploads/content": {
        const ticket = tickets.get(bearer(request));
        if (!ticket) {
          problem("content without a ticket");
          return [401, { error: "ticket" }];
        }
        tickets.delete(bearer(request));
        if (body.length !== ticket.gzipSize) problem(`gzip of ${body.length} bytes, prepared ${ticket.gzipSize}`);
        const original = gunzipSync(body);
        if (original.length !== ticket.originalSize)
          problem(`replay of ${original.length} bytes, prepared ${ticket.originalSize}`);
        const hash = createHash("sha256").update(original).digest("hex").toUpperCase();
        if (hash !== ticket.hash) problem(`upload hashes to ${hash}, prepared ${ticket.hash}`);
        service.held.set(ticket.hash, new Uint8Array(original));
        return [200, {}];
      }
    }
  }

  function checkHeaders(endpoint: Endpoint, request: IncomingMessage) {
    if (request.method !== "POST") problem(`${request.method} ${endpoint}`);
    if (request.headers.apikey !== apiKey) problem(`${endpoint} without the publishable key`);
    const wanted = endpoint === "uploads/content" ? "application/octet-stream" : "application/json";
    if (request.headers["content-type"] !== wanted) problem(`${endpoint} sent as ${request.headers["content-type"]}`);
    const signedIn = endpoint.startsWith("uploads/");
    if (signedIn !== (request.headers.authorization !== undefined)) problem(`${endpoint} Authorization header`);
  }

  function parseExact<T>(body: Buffer, order: (value: Record<string, unknown>) => T): T {
    const text = body.toString("utf8");
    const value = JSON.parse(text) as Record<string, unknown>;
    const ordered = order(value);
    if (JSON.stringify(ordered) !== text) problem(`body ${text} is not the compact form ${JSON.stringify(ordered)}`);
    return ordered;
  }

  const server = createServer(async (request: IncomingMessage, response: ServerResponse) => {
    const chunks: Buffer[] = [];
    for await (const chunk of request) chunks.push(chunk as Buffer);
    const endpoint = (request.url ?? "").replace(/^\/functions\/v1\/replays\//, "") as Endpoint;
    if (!["auth/challenge", "auth/verify", "uploads/prepare", "uploads/content"].includes(endpoint)) {
      problem(`request to ${request.url}`);
      response.writeHead(404).end();
      return;
    }
    service.calls.push(endpoint);
    response.on("close", () => {
      if (!response.writableFinished) service.cancelled.push(endpoint);
    });
    checkHeaders(endpoint, request);
    try {
      await service.behaviour.hold[endpoint]?.();
      const refusal = service.behaviour.refuse[endpoint];
      const [status, reply] = refusal
        ? [refusal.status, { error: "refused" }]
        : await answer(endpoint, request, Buffer.concat(chunks));
      const headers: Record<string, string> = { "Content-Type": "application/json" };
      if (refusal?.retryAfter !== undefined) headers["Retry-After"] = refusal.retryAfter;
      if (!response.destroyed) response.writeHead(status, headers).end(JSON.stringify(reply));
    } catch (failure) {
      problem(`${endpoint}: ${String(failure)}`);
      if (!response.destroyed) response.writeHead(400).end("{}");
    }
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  service.origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  service.close = () =>
    new Promise<void>((resolve) => {
      server.closeAllConnections();
      server.close(() => resolve());
    });
  return service;
}

/** The challenge as it should be: tag, line feed, id, line feed, the 32 random bytes. */
function rightChallenge(id: string, random: Uint8Array): Uint8Array {
  return concat(Buffer.from(`${tag}\n${id}\n`, "latin1"), random);
}

function concat(...parts: Uint8Array[]): Uint8Array {
  return new Uint8Array(Buffer.concat(parts));
}

function bearer(request: IncomingMessage): string {
  const header = request.headers.authorization ?? "";
  return header.startsWith("Bearer ") ? header.slice("Bearer ".length) : "";
}
