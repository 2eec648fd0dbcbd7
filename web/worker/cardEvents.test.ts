import { describe, expect, it } from "vitest";
import { action, actionRecords, encodeReplay, header, record, type Plain } from "../../tests/fixtures/replays";
import type { CardEvent } from "./cardEvent";
import { extractCardEvents } from "./cardEvents";
import { aggregateCardStats } from "./cardStats";
import { cardIdTable } from "./cardTables";
import { decodeMessagePack, type Value } from "./messagePack";

// Local player 1. Token zones of player 2: A (aura, 50) and L (life, 51); token zone M of player 1 (aura, 60).
const A = 50;
const L = 51;
const M = 60;
const tokenZones = [
  { ID: A, PlayerId: 2, Type: 514 },
  { ID: L, PlayerId: 2, Type: 513 },
  { ID: M, PlayerId: 1, Type: 514 },
];
// Card zones: player 2's hand (70, 258) and discard (71, 259); player 1's play zone (80, 263) and discard (81, 259).
const cardZones = [
  { ID: 70, PlayerId: 2, Type: 258 },
  { ID: 71, PlayerId: 2, Type: 259 },
  { ID: 80, PlayerId: 1, Type: 263 },
  { ID: 81, PlayerId: 1, Type: 259 },
];
const allCards = {
  "4": "na_02_b_o_n_4",
  "5": "na_01_a_o_n_5",
  "6": "na_02_b_o_n_6",
  "9": "na_01_a_o_s_1",
  "12": "na_01_a_o_n_2",
};

interface Scenario {
  actions: Plain[];
  localId?: Plain;
  version?: number;
  cards?: Record<string, Plain>;
  snapshot?: Plain[];
}

function run({ actions, localId = 1, version = 3, cards = allCards, snapshot = [] }: Scenario) {
  const replay = header({
    LocalPlayerId: localId,
    MatchSetting: { Version: version },
    InitData: { AllCardsData: cards, CardZones: cardZones, TokenZones: tokenZones },
    Records: [record({ index: 0, cardsStatus: snapshot }), ...actionRecords(actions)],
  });
  const read = decodeMessagePack(encodeReplay(replay));
  if (!("value" in read)) throw new Error(read.error);
  const snapshotValue = (snapshot.length > 0 ? snapshot : []) as unknown as Value[];
  return extractCardEvents(read.value, snapshotValue, cardIdTable);
}

const tokens = (
  count: number,
  from: number,
  to: number,
  fields: { group?: Plain; reason?: Plain; tokenType?: number } = {},
) =>
  action(2, {
    group: fields.group ?? 40,
    reason: fields.reason ?? 10000,
    playerId: 2,
    payload: { MoveCount: count, TokenType: fields.tokenType ?? 1, OriginZoneId: from, TargetZoneId: to },
  });
const attack = (type = 200) => action(type, { payload: { AttackId: 7, SourceCardId: 12, OwnerId: 1 } });
const declare = (fields: Record<string, Plain> = {}) =>
  action(301, { group: 40, playerId: 2, payload: { DamageReason: 10000, ...fields } });
const announce = (card: number, user = 1) => action(205, { payload: { CardId: card, UserId: user } });
const use = (card: number, user = 1) => action(206, { payload: { CardId: card, UserId: user } });
const damage = (events: CardEvent[]) => events.filter((event) => event.kind === "damage");

describe("damage", () => {
  it("an attack's declared token move is credited to the attacking card", () => {
    const { events, rows } = run({ actions: [attack(), declare(), tokens(2, A, M), attack(202)] });
    expect(damage(events)).toEqual([
      { first: 3, last: 3, kind: "damage", side: 0, target: 1, instance: 12, key: "na_01_a_o_n_2", aura: 2, life: 0 },
    ]);
    expect(rows).toEqual([[0, "na_01_a_o_n_2", 2, 0, 0, 0]]);
  });

  it("a second move of the same group and reason joins the run", () => {
    const { events } = run({ actions: [attack(), declare(), tokens(2, A, M), tokens(1, L, M), attack(202)] });
    expect(damage(events)).toEqual([expect.objectContaining({ first: 3, last: 4, aura: 2, life: 1 })]);
  });

  it.each<[string, Plain[], { aura: number; life: number } | undefined]>([
    ["a token back into A subtracts", [tokens(2, A, M), tokens(1, M, A)], { aura: 1, life: 0 }],
    ["totals of aura 3 and life −1 give life 0", [tokens(3, A, M), tokens(1, M, L)], { aura: 3, life: 0 }],
    ["totals of 0 and 0 give no event", [tokens(1, A, M), tokens(1, M, A)], undefined],
    ["a move from L to A: life +1, aura −1", [tokens(1, L, A), tokens(2, A, M)], { aura: 1, life: 1 }],
    ["from A to A counts nothing", [tokens(2, A, A)], undefined],
    ["token type 2 counts nothing", [tokens(2, A, M, { tokenType: 2 })], undefined],
    ["move count 0 counts nothing", [tokens(0, A, M)], undefined],
  ])("%s", (_name, moves, expected) => {
    const found = damage(run({ actions: [attack(), declare(), ...moves, attack(202)] }).events);
    if (expected === undefined) expect(found).toEqual([]);
    else expect(found).toEqual([expect.objectContaining(expected)]);
  });

  it("a declaration is cleared by any action but 2 and 301", () => {
    // After action 100 the move no longer matches; the attack scope on top still credits card 12 by the stack.
    const withBreak = run({ actions: [declare({ DamageSource: 5 }), action(100), attack(), tokens(2, A, M)] });
    expect(damage(withBreak.events)).toEqual([expect.objectContaining({ instance: 12 })]);
    // A matched move needs no scope: the actor comes from the owner map (none known gives no side).
    const without = run({ actions: [declare({ DamageSource: 5 }), tokens(2, A, M)] });
    expect(damage(without.events)).toEqual([expect.objectContaining({ instance: 5, side: null, aura: 2 })]);
    const owned = run({ actions: [declare({ DamageSource: 5 }), tokens(2, A, M)], snapshot: [{ ID: 5, OwnerId: 1 }] });
    expect(damage(owned.events)).toEqual([expect.objectContaining({ instance: 5, side: 0, target: 1, aura: 2 })]);
  });

  it("without a declaration a played card on top is credited; a pending card or an empty stack is not", () => {
    const move = tokens(2, A, M, { group: 99, reason: 1 });
    expect(damage(run({ actions: [use(5), move] }).events)).toEqual([
      expect.objectContaining({ instance: 5, side: 0, target: 1, aura: 2 }),
    ]);
    expect(damage(run({ actions: [announce(5), move] }).events)).toEqual([]);
    expect(damage(run({ actions: [move] }).events)).toEqual([]);
  });

  it("without a declaration, reason 2 in a type-5 group counts nothing", () => {
    const move = tokens(2, A, M, { group: 30, reason: 2 });
    expect(damage(run({ actions: [use(5), move, action(5, { group: 30 })] }).events)).toEqual([]);
    expect(damage(run({ actions: [use(5), move] }).events)).toHaveLength(1);
  });

  it("actions 11 and 306 flush the run and empty the stack", () => {
    for (const end of [11, 306]) {
      const { events } = run({
        actions: [
          use(5),
          tokens(1, A, M, { group: 9, reason: 1 }),
          action(end),
          tokens(1, A, M, { group: 9, reason: 1 }),
        ],
      });
      expect(damage(events)).toEqual([expect.objectContaining({ instance: 5, aura: 1, first: 2, last: 2 })]);
    }
  });

  it("a change of card flushes the run into a separate event", () => {
    const { events } = run({
      actions: [use(5), tokens(1, A, M, { group: 9, reason: 1 }), use(12), tokens(2, L, M, { group: 9, reason: 1 })],
    });
    expect(damage(events).map((event) => [event.instance, event.aura, event.life])).toEqual([
      [5, 1, 0],
      [12, 0, 2],
    ]);
  });
});

describe("scopes, uses and covers", () => {
  it("announce then use leave one play scope and one use event", () => {
    const { events } = run({ actions: [announce(9), use(9), tokens(1, A, M, { group: 9, reason: 1 })] });
    expect(events.filter((event) => event.kind === "use")).toEqual([
      { first: 2, last: 2, kind: "use", side: 0, target: null, instance: 9, key: "na_01_a_o_s_1", aura: 0, life: 0 },
    ]);
    // The play scope is on top, so the move is credited to card 9.
    expect(damage(events)).toEqual([expect.objectContaining({ instance: 9 })]);
  });

  it("covers: an action 5 anywhere marks the group; reason 3 from 258 to 259 of one player", () => {
    const cover = (reason: number, group: number) =>
      action(1, { reason, group, payload: { CardIds: [4, 6], OriginZoneId: 70, TargetZoneId: 71 } });
    const covered = run({ actions: [cover(3, 30), action(5, { group: 30 })] });
    expect(covered.events.map((event) => [event.kind, event.side, event.instance])).toEqual([
      ["cover", 1, 4],
      ["cover", 1, 6],
    ]);
    expect(covered.rows).toEqual([
      [1, "na_02_b_o_n_4", 0, 0, 0, 1],
      [1, "na_02_b_o_n_6", 0, 0, 0, 1],
    ]);
    expect(run({ actions: [cover(3, 31), action(5, { group: 30 })] }).events).toEqual([]);
    expect(run({ actions: [cover(1, 30), action(5, { group: 30 })] }).events).toEqual([]);
  });

  it("a card leaving the play zone ends its play scope and every scope above it", () => {
    const leave = action(1, { reason: 1, group: 8, payload: { CardIds: [5], OriginZoneId: 80, TargetZoneId: 81 } });
    const move = tokens(1, A, M, { group: 9, reason: 1 });
    // Card 12's play scope sits below card 5's; after card 5 leaves, 12 is on top again.
    const { events } = run({
      actions: [use(12), use(5), action(304, { payload: { CardId: 5, PlayerId: 1 } }), leave, move],
    });
    expect(damage(events)).toEqual([expect.objectContaining({ instance: 12 })]);
    const inside = action(1, { reason: 1, group: 8, payload: { CardIds: [5], OriginZoneId: 80, TargetZoneId: 80 } });
    expect(damage(run({ actions: [use(12), use(5), inside, move] }).events)).toEqual([
      expect.objectContaining({ instance: 5 }),
    ]);
  });

  it("an effect's end pops back to the card below it", () => {
    const move = tokens(1, A, M, { group: 9, reason: 1 });
    const effect = action(304, { payload: { CardId: 5, PlayerId: 1 } });
    const { events } = run({ actions: [use(12), effect, move, action(204, { payload: { EffectId: 5 } }), move] });
    expect(damage(events).map((event) => event.instance)).toEqual([5, 12]);
  });

  it("an announced card takes its key from the card-data-id table for versions 0 and 4117 only", () => {
    const [dataId, key] = Object.entries(cardIdTable)[0];
    const actions = [action(205, { payload: { CardId: 33, UserId: 2, CardDataId: Number(dataId) } }), use(33, 2)];
    for (const version of [0, 4117]) {
      expect(run({ actions, version }).rows).toEqual([[1, key, 0, 0, 1, 0]]);
    }
    expect(run({ actions, version: 7 }).rows).toEqual([]);
  });

  it("the owner map gives the actor of a use without a user", () => {
    const snapshot = [{ ID: 6, OwnerId: 2 }];
    const { rows } = run({ actions: [action(206, { payload: { CardId: 6 } })], snapshot });
    expect(rows).toEqual([[1, "na_02_b_o_n_6", 0, 0, 1, 0]]);
  });

  it("without a LocalPlayerId above 0 every side is null, so no rows", () => {
    for (const localId of [null, 0]) {
      const { events, rows } = run({ actions: [use(5), attack(), declare(), tokens(2, A, M)], localId });
      expect(events.length).toBeGreaterThan(0);
      expect(events.every((event) => event.side === null)).toBe(true);
      expect(rows).toEqual([]);
    }
  });
});

describe("aggregateCardStats", () => {
  const event = (side: 0 | 1 | null, key: string | null, kind: CardEvent["kind"], aura = 0, life = 0): CardEvent => ({
    first: 0,
    last: 0,
    kind,
    side,
    target: null,
    instance: 1,
    key,
    aura,
    life,
  });

  it("sums per side and key, side 0 first, keys in code-unit order, skipping null sides and keys", () => {
    const rows = aggregateCardStats([
      event(1, "na_b", "use"),
      event(0, "re_a", "damage", 2, 1),
      event(0, "na_z", "cover"),
      event(0, "re_a", "use"),
      event(0, "re_a", "damage", 1, 0),
      event(null, "na_a", "use"),
      event(0, null, "use"),
      event(0, "", "use"),
      event(1, "Na_c", "use"),
    ]);
    expect(rows).toEqual([
      [0, "na_z", 0, 0, 0, 1],
      [0, "re_a", 3, 1, 1, 0],
      [1, "Na_c", 0, 0, 1, 0],
      [1, "na_b", 0, 0, 1, 0],
    ]);
  });
});
