// Damaged replays: the decoder answers each with a record or one failure text, never an exception.
import fc from "fast-check";
import { beforeAll, describe, expect, it } from "vitest";
import { action, actionRecords, encodeReplay, header, realisticMatch, type Plain } from "../../tests/fixtures/replays";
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
        expect(result).toEqual({
          error: expect.stringMatching(/^Error: (Truncated MessagePack|Invalid container size)$/),
        });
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
      fc.property(
        fc.nat({ max: replay.length - 1 }),
        fc.nat({ max: replay.length - 1 }),
        fc.nat({ max: 64 }),
        (at, from, length) => {
          const fragment = replay.subarray(from, from + length);
          const bytes = new Uint8Array(replay.length + fragment.length);
          bytes.set(replay.subarray(0, at));
          bytes.set(fragment, at);
          bytes.set(replay.subarray(at), at + fragment.length);
          expectRecordOrFailure(bytes);
        },
      ),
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

/// 100,000 announced cards, then 100,000 ends that name no scope, then one card played.
function crowdedStack(): Uint8Array {
  const count = 100_000;
  const actions: Plain[] = [];
  for (let card = 1; card <= count; card++) actions.push(action(205, { payload: { CardId: card, UserId: 1 } }));
  for (let n = 0; n < count; n++) actions.push(action(202, { payload: { AttackId: n } }));
  actions.push(action(206, { payload: { CardId: 1, UserId: 1 } }));
  return encodeReplay(
    header({ LocalPlayerId: 1, InitData: { AllCardsData: { "1": "na_k_o_n_1" } }, Records: actionRecords(actions) }),
  );
}

// Crafted replays that would take quadratic or exponential time with a naive engine must still finish.
// The guard is the test time-out (minutes, see vitest.config.ts), far beyond the seconds a linear engine
// takes even on a busy machine; nothing here measures time, and the fixtures are built before the test.
describe("crafted replays", () => {
  let crowded: Uint8Array;
  beforeAll(() => {
    crowded = crowdedStack();
  });

  it("a stack of 100,000 announced cards and 100,000 ends that name no scope", () => {
    const result = buildGame(crowded, "H");
    expect("game" in result && result.game.Cards).toEqual([[0, "na_k_o_n_1", 0, 0, 1, 0]]);
  });

  it("groups nested 90 deep in thousands of actions", () => {
    let group: Plain = 1;
    for (let level = 0; level < 90; level++) group = [group, "x"];
    const actions: Plain[] = [action(5, { group })];
    for (let n = 0; n < 2_000; n++) {
      actions.push(action(301, { group, playerId: 2, payload: { DamageReason: 1 } }));
      actions.push(action(2, { group, reason: 1, playerId: 2, payload: { MoveCount: 1, TokenType: 1 } }));
      actions.push(action(1, { group, reason: 3, playerId: 1, payload: { CardIds: [1] } }));
    }
    const result = buildGame(encodeReplay(header({ LocalPlayerId: 1, Records: actionRecords(actions) })), "H");
    expect("game" in result).toBe(true);
  });
});
