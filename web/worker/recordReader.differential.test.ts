// The record reader against the full-tree reader: for any bytes, the same record or the same failure text.
import { encode, ExtData } from "@msgpack/msgpack";
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { encodeReplay, realisticMatch, type Plain } from "../../tests/fixtures/replays";
import { buildGame, recordFromRead } from "./buildGame";
import { decodeMessagePack } from "./messagePack";
import { payloadKeys } from "./recordReader";

/** What a build gives: the record, the failure text, or the text of an exception it threw. */
function outcome(build: () => unknown): unknown {
  try {
    return build();
  } catch (error) {
    return { threw: String(error) };
  }
}

function expectSameOutcome(bytes: Uint8Array): void {
  const reference = outcome(() => recordFromRead(decodeMessagePack(bytes), "H"));
  expect(outcome(() => buildGame(bytes, "H"))).toEqual(reference);
}

// ---- bytes written piece by piece: maps with repeated keys and keys of any kind ----------------------------

/** A value to encode, or a map given as pairs (so keys may repeat, be numbers, nil, lists...). */
type Raw = Plain | ExtData | Pairs | List;

class Pairs {
  constructor(readonly pairs: [Raw, Raw][]) {}
}

class List {
  constructor(readonly list: Raw[]) {}
}

function header(small: number, tag16: number, count: number): number[] {
  return count < 16 ? [small | count] : [tag16, count >> 8, count & 0xff];
}

function encodeRaw(value: Raw): Uint8Array {
  if (value instanceof Pairs) {
    return concat([Uint8Array.from(header(0x80, 0xde, value.pairs.length)), ...value.pairs.flat().map(encodeRaw)]);
  }
  if (value instanceof List) {
    return concat([Uint8Array.from(header(0x90, 0xdc, value.list.length)), ...value.list.map(encodeRaw)]);
  }
  return encode(value as Plain, { useBigInt64: true });
}

function concat(parts: Uint8Array[]): Uint8Array {
  const bytes = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}

/** The keys the record reads, at every level, some with a byte-order mark (which the reader drops). */
const schemaKeys = [
  "Time",
  "Result",
  "IsDraw",
  "IsInterrupted",
  "LocalPlayerId",
  "CharaIds",
  "OpponentCharaIds",
  "MatchSetting",
  "Version",
  "AiScript",
  "BotCardList",
  "InitData",
  "PlayersData",
  "ID",
  "AllCardsData",
  "CardZones",
  "TokenZones",
  "SelectedCards",
  "PlayerId",
  "Type",
  "Cards",
  "Records",
  "Index",
  "GameState",
  "BoardStatus",
  "Turn",
  "TurnPlayer",
  "CardsStatus",
  "OwnerId",
  "Zone",
  "Cost",
  "MainType",
  "SubType",
  "Action",
  "ActionType",
  "ActionReason",
  "Group",
  "Payload",
  ...payloadKeys,
];

const key: fc.Arbitrary<Raw> = fc.oneof(
  { weight: 8, arbitrary: fc.constantFrom(...schemaKeys) },
  { weight: 1, arbitrary: fc.constantFrom(...schemaKeys).map((name) => "\uFEFF" + name) },
  { weight: 1, arbitrary: fc.string({ maxLength: 6 }) },
  { weight: 1, arbitrary: fc.integer({ min: -3, max: 40 }) },
  {
    weight: 1,
    arbitrary: fc.constantFrom<Raw>(null, true, 1.5, 2n ** 63n, new Uint8Array([1]), new ExtData(1, new Uint8Array(2))),
  },
);

const scalar: fc.Arbitrary<Raw> = fc.oneof(
  { weight: 6, arbitrary: fc.integer({ min: -2, max: 300 }) },
  { weight: 1, arbitrary: fc.constantFrom<Raw>(null, true, false, 0, 257, 261, 263, 513, 514, 10000, 4117, 0.5, NaN) },
  { weight: 1, arbitrary: fc.bigInt({ min: -(2n ** 63n), max: 2n ** 64n - 1n }) },
  { weight: 1, arbitrary: fc.constantFrom("na_01_o_n_1", "na_02_o_s_1", "", "x") },
  { weight: 1, arbitrary: fc.constantFrom<Raw>(new Uint8Array([0xc1]), new ExtData(3, new Uint8Array(4))) },
);

/** Replay-like trees: maps keyed mostly by the schema's keys, with repeats, lists of such maps, scalars. */
const replayLike = fc.letrec<{ value: Raw }>((tie) => ({
  value: fc.oneof(
    { depthSize: "small", maxDepth: 6 },
    scalar,
    fc.array(fc.tuple(key, tie("value")), { maxLength: 7 }).map((pairs): Raw => new Pairs(pairs)),
    fc.array(tie("value"), { maxLength: 5 }).map((list): Raw => new List(list)),
  ),
})).value;

/** A root that passes the header most of the time, holding replay-like fields. */
const replayRoot = fc
  .tuple(fc.constantFrom<Raw>(1_700_000_000, 0, -5, 1.5, "x"), fc.array(fc.tuple(key, replayLike), { maxLength: 12 }))
  .map(([time, pairs]): Raw => new Pairs([["Time", time], ["Result", true], ...pairs]));

// ---- realistic matches and their damage ------------------------------------------------------------------

const smallMatch = encodeReplay(realisticMatch(21, { records: 120 }));

describe("the record reader against the full-tree reader", () => {
  it("gives the same record for realistic full matches", () => {
    for (const seed of [1, 2, 3, 4]) expectSameOutcome(encodeReplay(realisticMatch(seed)));
  });

  it("gives the same record when the records, a game state or a card-status list come twice", () => {
    const match = realisticMatch(8, { records: 30 });
    const records = match.Records as Record<string, Plain>[];
    const later = realisticMatch(9, { records: 20 }).Records as Record<string, Plain>[];
    const withRecords = (...lists: Raw[]): Raw =>
      new Pairs([
        ...Object.entries(match).filter(([name]) => name !== "Records"),
        ...lists.map((list): [Raw, Raw] => ["Records", list]),
      ]);
    const emptyCards = (record: Record<string, Plain>): Raw =>
      new Pairs([...Object.entries(record), ["GameState", { BoardStatus: {}, CardsStatus: [] }]]);
    const cases: Raw[] = [
      withRecords(records, later),
      withRecords(later, records),
      withRecords(records, new List([emptyCards(later[0]), ...later.slice(1)])),
      withRecords(new List([emptyCards(records[0]), ...records.slice(1)])),
      withRecords(
        new List([new Pairs([...Object.entries(records[0]), ["GameState", { CardsStatus: [] }]]), ...records.slice(1)]),
      ),
      withRecords(records, "not a list"),
    ];
    for (const replay of cases) expectSameOutcome(encodeRaw(replay));
  });

  it("gives the same outcome for every truncation", () => {
    fc.assert(
      fc.property(fc.nat({ max: smallMatch.length }), (length) => expectSameOutcome(smallMatch.subarray(0, length))),
      { numRuns: 300 },
    );
  });

  it("gives the same outcome for bit flips and rewritten bytes", () => {
    const change = fc.oneof(
      fc.tuple(fc.nat({ max: smallMatch.length - 1 }), fc.nat({ max: 7 })).map(([at, bit]) => ({ at, bit })),
      fc
        .tuple(fc.nat({ max: smallMatch.length - 1 }), fc.integer({ min: 0, max: 255 }))
        .map(([at, value]) => ({ at, value })),
    );
    fc.assert(
      fc.property(fc.array(change, { minLength: 1, maxLength: 6 }), (changes) => {
        const bytes = smallMatch.slice();
        for (const step of changes) bytes[step.at] = "bit" in step ? bytes[step.at] ^ (1 << step.bit) : step.value;
        expectSameOutcome(bytes);
      }),
      { numRuns: 600 },
    );
  });

  it("gives the same outcome when length and count fields are inflated", () => {
    const tags = [0xc4, 0xc5, 0xc6, 0xc7, 0xd9, 0xda, 0xdb, 0xdc, 0xdd, 0xde, 0xdf];
    fc.assert(
      fc.property(
        fc.nat({ max: smallMatch.length - 5 }),
        fc.constantFrom(...tags),
        fc.nat({ max: 3 }),
        (at, tag, size) => {
          const bytes = smallMatch.slice();
          const inflated = [
            [0xff, 0xff, 0xff, 0xff],
            [0x00, 0x01, 0x00, 0x00],
            [0x00, 0x00, 0x00, 0x10],
            [0x7f, 0x00, 0x00, 0x00],
          ][size];
          bytes.set([tag, ...inflated], at);
          expectSameOutcome(bytes);
        },
      ),
      { numRuns: 400 },
    );
  });

  it("gives the same outcome for deep nesting in read and in walked-over parts", () => {
    const nest = (depth: number, inner: Plain, asMap: boolean): Plain => {
      let value = inner;
      for (let level = 0; level < depth; level++) value = asMap ? { k: value } : [value];
      return value;
    };
    const places: ((match: Record<string, Plain>, deep: Plain) => void)[] = [
      (match, deep) => void (match.Extra = deep),
      (match, deep) => void ((match.MatchSetting as Record<string, Plain>).Version = deep),
      (match, deep) => void (((match.Records as Plain[])[3] as Record<string, Plain>).Action = deep),
      (match, deep) =>
        void (((match.Records as Record<string, Plain>[])[5].GameState as Record<string, Plain>).CardsStatus = [deep]),
      (match, deep) =>
        void (((match.Records as Record<string, Plain>[])[0].GameState as Record<string, Plain>).CardsStatus = [deep]),
      (match, deep) => void ((match.InitData as Record<string, Plain>).Unread = deep),
    ];
    fc.assert(
      fc.property(
        fc.integer({ min: 90, max: 104 }),
        fc.constantFrom(...places.keys()),
        fc.boolean(),
        fc.boolean(),
        (depth, place, asMap, empty) => {
          const match = realisticMatch(5, { records: 12 });
          places[place](match, nest(depth, empty ? [] : 1, asMap));
          expectSameOutcome(encode(match, { useBigInt64: true, maxDepth: 200 }));
        },
      ),
      { numRuns: 200 },
    );
  });

  it("gives the same outcome for replay-like trees with repeated keys and keys of every kind", () => {
    fc.assert(
      fc.property(replayRoot, (root) => expectSameOutcome(encodeRaw(root))),
      { numRuns: 2000 },
    );
  });

  it("gives the same outcome for replay-like trees cut short or with a trailing byte", () => {
    fc.assert(
      fc.property(replayRoot, fc.nat(), fc.boolean(), (root, cut, trailing) => {
        const bytes = encodeRaw(root);
        expectSameOutcome(trailing ? concat([bytes, Uint8Array.of(0xc0)]) : bytes.subarray(0, cut % bytes.length));
      }),
      { numRuns: 1000 },
    );
  });

  it("gives the same outcome for random bytes", () => {
    fc.assert(
      fc.property(fc.uint8Array({ maxLength: 300 }), (bytes) => expectSameOutcome(bytes)),
      { numRuns: 3000 },
    );
  });

  it("gives the same outcome for random bytes behind a replay's first keys", () => {
    const start = smallMatch.subarray(0, 40);
    fc.assert(
      fc.property(fc.uint8Array({ maxLength: 200 }), (tail) => expectSameOutcome(concat([start, tail]))),
      { numRuns: 2000 },
    );
  });
});
