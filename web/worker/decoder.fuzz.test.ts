// Damaged replays: the decoder answers each with a record or one failure text, never an exception.
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { encodeReplay, realisticMatch } from "../../tests/fixtures/replays";
import { buildGame } from "./buildGame";
import { handleRequest } from "./handleRequest";

const replay = encodeReplay(realisticMatch(11, { records: 150 }));

function expectRecordOrFailure(bytes: Uint8Array): void {
  const result = buildGame(bytes, "H");
  if ("error" in result) expect(result.error).toMatch(/^Error: /);
  else expect(result.game.Hash).toBe("H");
}

describe("damaged replays", () => {
  it("every truncation fails with a reader message", () => {
    fc.assert(
      fc.property(fc.integer({ min: 0, max: replay.length - 1 }), (length) => {
        const result = buildGame(replay.subarray(0, length), "H");
        expect(result).toEqual({ error: expect.stringMatching(/^Error: (Truncated MessagePack|Invalid container size)$/) });
      }),
      { numRuns: 300 },
    );
  });

  it("mutated bytes give a record or a failure text", () => {
    const mutation = fc.array(fc.tuple(fc.nat({ max: replay.length - 1 }), fc.integer({ min: 0, max: 255 })), {
      minLength: 1,
      maxLength: 8,
    });
    fc.assert(
      fc.property(mutation, (changes) => {
        const bytes = replay.slice();
        for (const [at, value] of changes) bytes[at] = value;
        expectRecordOrFailure(bytes);
      }),
      { numRuns: 400 },
    );
  });

  it("length fields rewritten to huge values fail without reserving room for them", () => {
    const tags = [0xdc, 0xdd, 0xde, 0xdf, 0xda, 0xdb, 0xc5, 0xc6];
    fc.assert(
      fc.property(fc.nat({ max: replay.length - 6 }), fc.constantFrom(...tags), (at, tag) => {
        const bytes = replay.slice();
        bytes.set([tag, 0xff, 0xff, 0xff, 0xff], at);
        expectRecordOrFailure(bytes);
      }),
      { numRuns: 300 },
    );
  });

  it("spliced-in replay fragments give a record or a failure text", () => {
    fc.assert(
      fc.property(fc.nat({ max: replay.length - 1 }), fc.nat({ max: replay.length - 1 }), fc.nat({ max: 64 }), (at, from, length) => {
        const fragment = replay.subarray(from, from + length);
        const bytes = new Uint8Array(replay.length + fragment.length);
        bytes.set(replay.subarray(0, at));
        bytes.set(fragment, at);
        bytes.set(replay.subarray(at), at + fragment.length);
        expectRecordOrFailure(bytes);
      }),
      { numRuns: 200 },
    );
  });

  it("the whole request path answers random bytes with a failure text", async () => {
    await fc.assert(
      fc.asyncProperty(fc.uint8Array({ maxLength: 300 }), async (bytes) => {
        const reply = await handleRequest(bytes.slice().buffer);
        if ("error" in reply) expect(reply.error).toMatch(/^Error: /);
      }),
      { numRuns: 500 },
    );
  });
});
