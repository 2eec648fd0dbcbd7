import { randomBytes } from "node:crypto";
import { afterEach, describe, expect, it } from "vitest";
import { keyAccessThrough } from "./accessSharingKey";
import { replayHash } from "../worker/replayHash";
import { gzip } from "./replayBytes";
import { ReplaySharer } from "./replaySharer";
import { startStandInService, type StandInService } from "./testing/standInService";
import { standInCall } from "../host/testing/standInCall";

const start = 1_800_000_000_000;

interface Replay {
  hash: string;
  path: string;
  bytes: Uint8Array<ArrayBuffer>;
}

let fileNumber = 0;
async function replay(bytes: Uint8Array<ArrayBuffer> = new Uint8Array(randomBytes(2000))): Promise<Replay> {
  return { hash: await replayHash(bytes), path: `/replays/${++fileNumber}.reply`, bytes };
}

/** The scan's entries, in the order given (newest first). */
function entriesOf(...replays: Replay[]): Map<string, string> {
  return new Map(replays.map((r) => [r.hash, r.path]));
}

/** The host's side of `sharing_key` with sharing on: keeps the first text offered, never replaces it. */
class FakeHost {
  stored: string | null = null;
  failure: string | undefined;
  offered: (string | null)[] = [];
  access = keyAccessThrough(
    standInCall(async (command, args) => {
      expect(command).toBe("sharing_key");
      const newKey = args?.newKey as string | null;
      this.offered.push(newKey);
      if (this.failure !== undefined) throw this.failure;
      if (this.stored === null && newKey !== null) this.stored = newKey;
      return this.stored;
    }),
  );
}

class MemoryStorage {
  readonly items = new Map<string, string>();
  getItem(key: string): string | null {
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    this.items.set(key, value);
  }
}

const services: StandInService[] = [];
afterEach(async () => {
  await Promise.all(services.splice(0).map((service) => service.close()));
});

async function setUp() {
  const service = await startStandInService();
  services.push(service);
  const host = new FakeHost();
  const storage = new MemoryStorage();
  const clock = { now: start };
  const sharer = new ReplaySharer({
    origin: service.origin,
    apiKey: service.apiKey,
    key: host.access,
    retry: storage,
    now: () => clock.now,
  });
  const files = new Map<string, Uint8Array<ArrayBuffer>>();
  const reads: string[] = [];
  const read = async (path: string): Promise<ArrayBuffer> => {
    reads.push(path);
    const bytes = files.get(path);
    if (!bytes) throw new Error(`No such file ${path}`);
    return bytes.slice().buffer;
  };
  /** One sync over `replays` (newest first), their files readable. */
  const sync = (...replays: Replay[]) => {
    for (const r of replays) if (!files.has(r.path)) files.set(r.path, r.bytes);
    return sharer.sync(entriesOf(...replays), read);
  };
  const retryAt = () => storage.getItem("retryAt");
  const backedOffBy = (seconds: number) => String(clock.now + seconds * 1000);
  return { service, host, storage, clock, sharer, files, reads, sync, retryAt, backedOffBy };
}

/** Bytes whose gzip form (as the client makes it) is exactly `size` bytes long. */
async function bytesWithGzipSize(size: number): Promise<Uint8Array<ArrayBuffer>> {
  for (let attempt = 0; attempt < 10; attempt++) {
    const noise = new Uint8Array(randomBytes(size + 4096));
    let length = size - 100;
    for (let step = 0; step < 10; step++) {
      const bytes = noise.slice(0, length);
      const compressed = (await gzip(bytes)).length;
      if (compressed === size) return bytes;
      length += size - compressed;
    }
  }
  throw new Error(`no bytes with a gzip form of ${size} bytes`);
}

describe("the first pass and the key", () => {
  it("makes and stores a key at the first pass, signs in with it, and reuses it later", async () => {
    const t = await setUp();
    const [older, newer] = [await replay(), await replay()];
    await t.sync(newer, older);

    expect(t.host.offered.length).toBe(2);
    expect(t.host.offered[0]).toBeNull();
    const jwk = JSON.parse(t.host.stored!);
    expect(jwk).toMatchObject({ kty: "EC", crv: "P-256", ext: true, key_ops: ["sign"] });
    expect(Object.keys(jwk)).toEqual(expect.arrayContaining(["x", "y", "d"]));
    expect(t.service.calls).toEqual([
      "auth/challenge",
      "auth/verify",
      "uploads/prepare",
      "uploads/content",
      "uploads/prepare",
      "uploads/content",
    ]);
    expect(t.service.prepared).toEqual([newer.hash, older.hash]);
    expect([...t.service.held.keys()]).toEqual([newer.hash, older.hash]);
    expect(t.retryAt()).toBeNull();

    const newest = await replay();
    await t.sync(newest, newer, older);
    expect(t.host.offered).toEqual([null, t.host.stored, null]);
    expect(t.service.presentedKeys).toHaveLength(2);
    expect(t.service.presentedKeys[1]).toBe(t.service.presentedKeys[0]);
    expect(t.service.prepared).toEqual([newer.hash, older.hash, newest.hash]);
    expect(t.service.problems).toEqual([]);
  });

  it("signs in with a key the host already holds and never offers another", async () => {
    const t = await setUp();
    const keyPair = await crypto.subtle.generateKey({ name: "ECDSA", namedCurve: "P-256" }, true, ["sign", "verify"]);
    t.host.stored = JSON.stringify(await crypto.subtle.exportKey("jwk", keyPair.privateKey));
    const spki = Buffer.from(await crypto.subtle.exportKey("spki", keyPair.publicKey)).toString("base64");

    await t.sync(await replay());
    expect(t.host.offered).toEqual([null]);
    expect(t.service.presentedKeys).toEqual([spki]);
    expect(t.service.held.size).toBe(1);
    expect(t.service.problems).toEqual([]);
  });

  it.each([
    ["the host refuses the key", (host: FakeHost) => (host.failure = "Sharing disabled")],
    ["the stored key is no JSON Web Key", (host: FakeHost) => (host.stored = '{"kty":"EC"}')],
    ["the stored key is no JSON", (host: FakeHost) => (host.stored = "not json")],
  ])("when %s, contacts nobody, backs off 30 seconds and keeps the stored text", async (_name, arrange) => {
    const t = await setUp();
    arrange(t.host);
    const before = t.host.stored;
    await t.sync(await replay());
    expect(t.service.calls).toEqual([]);
    expect(t.host.offered).toEqual([null]);
    expect(t.host.stored).toBe(before);
    expect(t.retryAt()).toBe(t.backedOffBy(30));
  });
});

describe("when a pass starts", () => {
  it("contacts nobody while retryAt lies in the future, and starts once it has passed", async () => {
    const t = await setUp();
    t.storage.setItem("retryAt", String(start + 1000));
    const r = await replay();
    await t.sync(r);
    expect(t.service.calls).toEqual([]);
    expect(t.host.offered).toEqual([]);
    expect(t.reads).toEqual([]);

    t.clock.now = start + 1000;
    await t.sync(r);
    expect(t.service.held.has(r.hash)).toBe(true);
  });

  it("drops a second sync while a pass runs; its replays go at a later call", async () => {
    const t = await setUp();
    let release!: () => void;
    t.service.behaviour.hold["auth/challenge"] = () => new Promise<void>((resolve) => (release = resolve));
    const [first, second] = [await replay(), await replay()];
    const running = t.sync(first);
    await expect.poll(() => t.service.calls.length).toBe(1);

    await t.sync(second, first); // returns while the first pass still waits for its challenge
    expect(t.service.calls).toEqual(["auth/challenge"]);
    expect(t.reads).toEqual([]);

    t.service.behaviour.hold = {};
    release();
    await running;
    expect([...t.service.held.keys()]).toEqual([first.hash]);

    await t.sync(second, first);
    expect([...t.service.held.keys()]).toEqual([first.hash, second.hash]);
    expect(t.service.calls.filter((call) => call === "auth/challenge")).toHaveLength(2);
  });

  it("does nothing when every entry was handled in this run", async () => {
    const t = await setUp();
    const r = await replay();
    await t.sync(r);
    const calls = t.service.calls.length;
    await t.sync(r);
    expect(t.service.calls.length).toBe(calls);
    expect(t.reads).toEqual([r.path]);
  });
});

describe("size limits", () => {
  it.each([
    ["a replay of exactly 8 MiB is offered", 8_388_608, true],
    ["a replay one byte over 8 MiB is marked without being offered", 8_388_609, false],
  ])("%s", async (_name, length, offered) => {
    const t = await setUp();
    const bytes = new Uint8Array(length);
    bytes.set(randomBytes(64));
    const r = await replay(bytes);
    await t.sync(r);
    expect(t.service.calls.slice(0, 2)).toEqual(["auth/challenge", "auth/verify"]);
    expect(t.service.held.has(r.hash)).toBe(offered);
    expect(t.service.prepared).toEqual(offered ? [r.hash] : []);
    expect(t.retryAt()).toBeNull();

    await t.sync(r); // marked either way: not read again in this run
    expect(t.reads).toEqual([r.path]);
    expect(t.service.problems).toEqual([]);
  });

  it.each([
    ["a gzip form of exactly 256 KiB is offered", 262_144, true],
    ["a gzip form one byte over 256 KiB is marked without being offered", 262_145, false],
  ])("%s", async (_name, gzipSize, offered) => {
    const t = await setUp();
    const r = await replay(await bytesWithGzipSize(gzipSize));
    const older = await replay();
    await t.sync(r, older);
    expect(t.service.prepared).toEqual(offered ? [r.hash, older.hash] : [older.hash]);
    expect(t.service.held.has(r.hash)).toBe(offered);

    await t.sync(r, older);
    expect(t.reads).toEqual([r.path, older.path]);
    expect(t.service.problems).toEqual([]);
  });
});

describe("what the service reports", () => {
  it.each([
    ["upper case", false],
    ["lower case", true],
  ])(
    "a duplicateHash in %s for the newest replay marks every pending replay and uploads nothing",
    async (_name, lower) => {
      const t = await setUp();
      t.service.behaviour.lowerCaseHashes = lower;
      const [newest, middle, oldest] = [await replay(), await replay(), await replay()];
      t.service.held.set(newest.hash, newest.bytes);
      await t.sync(newest, middle, oldest);
      expect(t.service.prepared).toEqual([newest.hash]);
      expect(t.service.calls).not.toContain("uploads/content");
      expect(t.retryAt()).toBeNull();

      const calls = t.service.calls.length;
      await t.sync(newest, middle, oldest);
      expect(t.service.calls.length).toBe(calls);
    },
  );

  it("uploads the newer replays and stops at the first one the service holds", async () => {
    const t = await setUp();
    const [newest, middle, oldest] = [await replay(), await replay(), await replay()];
    t.service.held.set(middle.hash, middle.bytes);
    await t.sync(newest, middle, oldest);
    expect(t.service.prepared).toEqual([newest.hash, middle.hash]);
    expect([...t.service.held.keys()]).toEqual([middle.hash, newest.hash]);
    expect(t.service.problems).toEqual([]);
  });

  it("accepts a ticket whose sha256 is in lower case", async () => {
    const t = await setUp();
    t.service.behaviour.lowerCaseHashes = true;
    const r = await replay();
    await t.sync(r);
    expect(t.service.held.has(r.hash)).toBe(true);
    expect(t.service.problems).toEqual([]);
  });

  it.each([
    ["another replay's hash", (_hash: string, token: string) => [{ sha256: "AB".repeat(32), token }]],
    ["no ticket", () => []],
    ["no tickets member", () => undefined],
  ])("a ticket for %s backs off 30 seconds and uploads nothing", async (_name, tickets) => {
    const t = await setUp();
    t.service.behaviour.tickets = tickets;
    const [newest, older] = [await replay(), await replay()];
    await t.sync(newest, older);
    expect(t.service.prepared).toEqual([newest.hash]);
    expect(t.service.calls).not.toContain("uploads/content");
    expect(t.retryAt()).toBe(t.backedOffBy(30));
  });

  it.each([
    [5, 30],
    [300, 300],
  ])("retrySeconds %i backs off %i seconds and leaves the replay unmarked", async (retrySeconds, seconds) => {
    const t = await setUp();
    t.service.behaviour.retrySeconds = retrySeconds;
    const r = await replay();
    await t.sync(r);
    expect(t.service.calls).not.toContain("uploads/content");
    expect(t.retryAt()).toBe(t.backedOffBy(seconds));

    t.service.behaviour.retrySeconds = undefined;
    t.clock.now += seconds * 1000;
    await t.sync(r);
    expect(t.service.held.has(r.hash)).toBe(true);
  });
});

describe("refused requests", () => {
  it.each([
    ["uploads/prepare", 503, undefined, 30],
    ["uploads/prepare", 503, "10", 30],
    ["uploads/prepare", 503, "120", 120],
    ["uploads/content", 500, "120", 120],
    ["auth/challenge", 429, "Wed, 21 Oct 2037 07:28:00 GMT", 30],
    ["auth/verify", 401, undefined, 30],
  ] as const)(
    "%s answered %i with Retry-After %s backs off %i seconds",
    async (endpoint, status, retryAfter, seconds) => {
      const t = await setUp();
      t.service.behaviour.refuse[endpoint] = { status, retryAfter };
      const r = await replay();
      await t.sync(r);
      expect(t.service.calls.at(-1)).toBe(endpoint);
      expect(t.retryAt()).toBe(t.backedOffBy(seconds));

      t.service.behaviour.refuse = {};
      t.clock.now += seconds * 1000;
      await t.sync(r);
      expect(t.service.held.has(r.hash)).toBe(true);
    },
  );

  it("a service that cannot be reached backs off 30 seconds", async () => {
    const t = await setUp();
    await t.service.close();
    await t.sync(await replay());
    expect(t.retryAt()).toBe(t.backedOffBy(30));
  });
});

describe("the challenge", () => {
  const tag = "kestrava-replays-v1";
  const latin1 = (text: string) => new Uint8Array(Buffer.from(text, "latin1"));
  const join = (...parts: Uint8Array[]) => new Uint8Array(Buffer.concat(parts));
  it.each([
    [
      "31 bytes after the prefix",
      (id: string, random: Uint8Array) => join(latin1(`${tag}\n${id}\n`), random.subarray(1)),
    ],
    [
      "33 bytes after the prefix",
      (id: string, random: Uint8Array) => join(latin1(`${tag}\n${id}\n`), random, random.subarray(0, 1)),
    ],
    ["another tag", (id: string, random: Uint8Array) => join(latin1(`kestrava-replays-v2\n${id}\n`), random)],
    ["another id", (id: string, random: Uint8Array) => join(latin1(`${tag}\n${id}x\n`), random.subarray(1))],
    [
      // The byte after the id is fixed: a random one would be a line feed once in 256 runs.
      "no line feed after the id",
      (id: string, random: Uint8Array) => join(latin1(`${tag}\n${id}\v`), random),
    ],
  ])("with %s is refused: 30 seconds of back-off, nothing sent after it", async (_name, challenge) => {
    const t = await setUp();
    t.service.behaviour.challenge = challenge;
    await t.sync(await replay());
    expect(t.service.calls).toEqual(["auth/challenge"]);
    expect(t.retryAt()).toBe(t.backedOffBy(30));
  });
});

describe("the replays of a pass", () => {
  it("skips a file that no longer hashes to its ReplayHash without marking it, and offers the next", async () => {
    const t = await setUp();
    const [changed, next] = [await replay(), await replay()];
    t.files.set(changed.path, new Uint8Array(randomBytes(2000)));
    await t.sync(changed, next);
    expect(t.service.prepared).toEqual([next.hash]);
    expect(t.retryAt()).toBeNull();

    t.files.set(changed.path, changed.bytes); // the next scan found it as listed
    await t.sync(changed, next);
    expect(t.service.prepared).toEqual([next.hash, changed.hash]);
    expect(t.service.held.has(changed.hash)).toBe(true);
  });

  it("fails the pass when a replay cannot be read; the older ones wait", async () => {
    const t = await setUp();
    const [unreadable, older] = [await replay(), await replay()];
    t.files.set(unreadable.path, unreadable.bytes);
    t.files.set(older.path, older.bytes);
    t.files.delete(unreadable.path);
    await t.sharer.sync(entriesOf(unreadable, older), async (path) => {
      t.reads.push(path);
      const bytes = t.files.get(path);
      if (!bytes) throw "No such file or directory (os error 2)";
      return bytes.slice().buffer;
    });
    expect(t.reads).toEqual([unreadable.path]);
    expect(t.service.prepared).toEqual([]);
    expect(t.retryAt()).toBe(t.backedOffBy(30));
  });
});

describe("pause", () => {
  it("cancels an upload in flight: the replay stays unmarked and retryAt unchanged", async () => {
    const t = await setUp();
    t.storage.setItem("retryAt", String(start - 60_000));
    let arrived!: () => void;
    const arrival = new Promise<void>((resolve) => (arrived = resolve));
    t.service.behaviour.hold["uploads/content"] = () => {
      arrived();
      return new Promise<void>(() => {});
    };
    const r = await replay();
    const running = t.sync(r);
    await arrival;
    t.sharer.pause();
    await running;
    await expect.poll(() => t.service.cancelled).toEqual(["uploads/content"]);
    expect(t.retryAt()).toBe(String(start - 60_000));
    expect(t.service.held.has(r.hash)).toBe(false);

    t.service.behaviour.hold = {};
    await t.sync(r);
    expect(t.service.held.has(r.hash)).toBe(true);
  });

  it("does nothing when no pass runs", async () => {
    const t = await setUp();
    t.sharer.pause();
    const r = await replay();
    await t.sync(r);
    expect(t.service.held.has(r.hash)).toBe(true);
  });
});
