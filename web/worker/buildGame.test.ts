import { describe, expect, it } from "vitest";
import { action, actionRecords, encodeReplay, header, record, type Plain } from "../../tests/fixtures/replays";
import { buildGame } from "./buildGame";
import { cardIdTable, cardTypes } from "./cardTables";
import type { GameRecord } from "./gameRecord";

const build = (replay: Plain) => buildGame(encodeReplay(replay), "HASH");

function game(replay: Plain): GameRecord {
  const result = build(replay);
  if (!("game" in result)) throw new Error(`expected a record, got ${result.error}`);
  return result.game;
}

describe("header", () => {
  it.each<[string, Plain]>([
    ["a root that is a list", [1, 2]],
    ["a map without Time", { Result: true }],
    ["Time as a text", { Time: "5", Result: true }],
    ["Time not whole", { Time: 1.5, Result: true }],
    ["Time as a big integer", { Time: 2n ** 60n, Result: true }],
    ["Time beyond the safe range as a float", { Time: 2 ** 53, Result: true }],
    ["only Time", { Time: 5 }],
    ["Time with IsInterrupted false and IsDraw 0", { Time: 5, IsInterrupted: false, IsDraw: 0 }],
  ])("%s fails with the header text", (_name, replay) => {
    expect(build(replay)).toEqual({ error: "Error: Invalid replay header" });
  });

  it.each<[string, Plain, string]>([
    ["Result nil is accepted and a loss", { Time: 5, Result: null }, "Loss"],
    ["IsInterrupted alone", { Time: 5, IsInterrupted: true }, "Interrupted"],
    ["IsDraw alone", { Time: 5, IsDraw: 1 }, "Draw"],
    ["IsInterrupted and IsDraw both set", { Time: 5, IsInterrupted: true, IsDraw: true, Result: true }, "Interrupted"],
    ["Result set", { Time: 5, Result: "yes" }, "Win"],
    ["Result 0", { Time: 5, Result: 0 }, "Loss"],
  ])("%s", (_name, replay, result) => {
    expect(game(replay).Result).toBe(result);
  });

  it("Time 0, a negative whole Time and a whole float 64 pass", () => {
    expect(game({ Time: 0, Result: true }).Time).toBe(0);
    expect(game({ Time: -86400, Result: true }).Time).toBe(-86400);
    const float = encodeReplay({ Time: 0, Result: true });
    // Replace the fixint 0 of Time by a float 64 holding 7.
    const at = float.indexOf(0x00, float.indexOf(0x54));
    const bytes = Uint8Array.from([
      ...float.subarray(0, at),
      0xcb,
      0x40,
      0x1c,
      0,
      0,
      0,
      0,
      0,
      0,
      ...float.subarray(at + 1),
    ]);
    const result = buildGame(bytes, "H");
    expect("game" in result && result.game.Time).toBe(7);
  });

  it("the reader's failures come back with the Error kind", () => {
    expect(buildGame(new Uint8Array(), "H")).toEqual({ error: "Error: Truncated MessagePack" });
    expect(buildGame(Uint8Array.from([0xc0]), "H")).toEqual({ error: "Error: Invalid replay header" });
  });

  it("keeps the hash and lays the fields out in the record's order", () => {
    expect(Object.keys(game(header()))).toEqual([
      "Hash",
      "Mine",
      "Opponent",
      "MyCandidates",
      "OpponentCandidates",
      "IsDraft",
      "WentFirst",
      "Cycle",
      "FinalTurn",
      "Result",
      "Normal",
      "Special",
      "OtherNormal",
      "OtherSpecial",
      "Status",
      "Unclassified",
      "Metadata",
      "Cards",
      "Time",
    ]);
    expect(game(header()).Hash).toBe("HASH");
  });
});

describe("goddesses and the draft rule", () => {
  const drafted = (mine: Plain, opponent: Plain, extra: Record<string, Plain> = {}) =>
    header({
      LocalPlayerId: 1,
      CharaIds: [3, 1, 102],
      OpponentCharaIds: [4, 5, 6],
      InitData: {
        PlayersData: [
          { ID: 1, CharaIds: mine },
          { ID: 2, CharaIds: opponent },
        ],
      },
      ...extra,
    });

  it("writes candidate and chosen numbers ascending, joined with commas", () => {
    const record = game(drafted([102, 3], [6, 4]));
    expect(record).toMatchObject({
      MyCandidates: "1,3,102",
      Mine: "3,102",
      OpponentCandidates: "4,5,6",
      Opponent: "4,6",
      IsDraft: true,
    });
  });

  it.each<[string, Plain]>([
    ["repeated candidates", drafted([5, 7], [4, 5], { CharaIds: [5, 5, 7] })],
    ["a goddess chosen twice", drafted([1, 1], [4, 5])],
    ["a chosen goddess not among the candidates", drafted([1, 9], [4, 5])],
    ["a missing chosen list (falls back to the three candidates)", drafted(undefined as unknown as Plain, [4, 5])],
    ["a candidate of 0", drafted([1, 3], [4, 5], { CharaIds: [0, 1, 3] })],
    [
      "only one PlayersData entry",
      drafted([1, 3], [4, 5], { InitData: { PlayersData: [{ ID: 1, CharaIds: [1, 3] }] } }),
    ],
    [
      "three PlayersData entries",
      drafted([1, 3], [4, 5], {
        InitData: {
          PlayersData: [
            { ID: 1, CharaIds: [1, 3] },
            { ID: 2, CharaIds: [4, 5] },
            { ID: 3, CharaIds: [] },
          ],
        },
      }),
    ],
  ])("no draft: %s", (_name, replay) => {
    expect(game(JSON.parse(JSON.stringify(replay))).IsDraft).toBe(false);
  });

  it("a missing chosen list makes Mine equal MyCandidates", () => {
    const record = game(
      header({ LocalPlayerId: 1, CharaIds: [2, 1, 3], InitData: { PlayersData: [{ ID: 1 }, { ID: 2 }] } }),
    );
    expect(record.Mine).toBe("1,2,3");
    expect(record.Opponent).toBe("");
  });

  it("without LocalPlayerId the opponent is player 1", () => {
    const record = game(
      header({
        InitData: {
          PlayersData: [
            { ID: 1, CharaIds: [7, 8] },
            { ID: 2, CharaIds: [9] },
          ],
        },
      }),
    );
    expect(record.Opponent).toBe("7,8");
  });

  it("a goddess list present as nil fails the request", () => {
    const result = build(header({ CharaIds: null }));
    expect("error" in result && result.error).toMatch(/^Error: /);
    const chosen = build(header({ LocalPlayerId: 1, InitData: { PlayersData: [{ ID: 1, CharaIds: null }] } }));
    expect("error" in chosen).toBe(true);
  });
});

describe("decks", () => {
  const allCards = {
    "1": "na_01_a_o_n_1",
    "2": "na_01_a_o_n_2",
    "3": "na_01_a_o_s_1",
    "4": "na_02_b_o_n_1",
    "5": "na_02_b_o_s_1",
    "9": "",
  };
  const zone = (id: number, playerId: number, type: number, cards: number[]) => ({
    ID: id,
    PlayerId: playerId,
    Type: type,
    Cards: cards,
  });
  const status = (id: number, ownerId: number, zoneId: number) => ({ ID: id, OwnerId: ownerId, Zone: zoneId });
  const withInit = (initData: Record<string, Plain>, records: Plain[] = []) =>
    header({ LocalPlayerId: 1, InitData: { AllCardsData: allCards, ...initData }, Records: records });

  it("a fully resolved SelectedCards is the normal deck even when the zone holds other ids", () => {
    const match = game(withInit({ SelectedCards: [2, 1], CardZones: [zone(10, 1, 257, [4]), zone(11, 1, 261, [3])] }));
    expect(match.Normal).toEqual(["na_01_a_o_n_2", "na_01_a_o_n_1"]);
    expect(match.Special).toEqual(["na_01_a_o_s_1"]);
    expect(match.Status[0]).toBe("complete");
  });

  it("a player without a special-card zone but with a resolved normal deck is partial", () => {
    const match = game(withInit({ SelectedCards: [1, 2], CardZones: [zone(10, 1, 257, [1, 2])] }));
    expect(match.Status[0]).toBe("partial");
  });

  it("a player without any zone is unknown", () => {
    expect(game(withInit({ SelectedCards: [1, 2] })).Status).toEqual(["unknown", "unknown"]);
  });

  it("an unresolved id sends the deck to the snapshot, and a short snapshot marks the player", () => {
    const snapshot = [status(4, 2, 20), status(7, 2, 20), status(5, 2, 21)];
    const match = game(
      withInit({ CardZones: [zone(20, 2, 257, [4, 7, 8]), zone(21, 2, 261, [5])] }, [
        record0(),
        record({ index: 1, cardsStatus: snapshot }),
      ]),
    );
    // Ids 7 and 8 resolve to nothing: the resolved list [4] and the snapshot list [4] are equal, so the
    // snapshot list is taken; it holds 1 card where the zone holds 3.
    expect(match.OtherNormal).toEqual(["na_02_b_o_n_1"]);
    expect(match.OtherSpecial).toEqual(["na_02_b_o_s_1"]);
    expect(match.Status[1]).toBe("partial");
  });

  it("the longer of the resolved list and the snapshot list wins", () => {
    const match = game(
      withInit({ CardZones: [zone(20, 2, 257, [4, 1, 9]), zone(21, 2, 261, [5])] }, [
        record({ cardsStatus: [status(5, 2, 21)] }),
      ]),
    );
    // The empty key of id 9 is not set: it is dropped; [4, 1] is longer than the empty snapshot list.
    expect(match.OtherNormal).toEqual(["na_02_b_o_n_1", "na_01_a_o_n_1"]);
    expect(match.Status[1]).toBe("partial");
  });

  it("the snapshot is the first non-empty card-status list", () => {
    const match = game(
      withInit({ CardZones: [zone(20, 2, 257, [7]), zone(21, 2, 261, [])] }, [
        record({ cardsStatus: [] }),
        record({ cardsStatus: [status(4, 2, 20)] }),
        record({ cardsStatus: [status(1, 2, 20)] }),
      ]),
    );
    expect(match.OtherNormal).toEqual(["na_02_b_o_n_1"]);
  });
});

function record0() {
  return record({ index: 0 });
}

describe("computer-opponent fallback", () => {
  const entries = Object.entries(cardIdTable);
  const normalId = Number(entries.find(([, key]) => key.includes("_n_"))![0]);
  const specialId = Number(entries.find(([, key]) => key.includes("_s_") && !key.includes("_n_"))![0]);
  const otherId = Number(entries.find(([, key]) => !key.includes("_n_") && !key.includes("_s_"))![0]);
  const unknownId = [...Array(900).keys()].find((id) => id > 0 && !(String(id) in cardIdTable))!;
  const bot = (version: number, extra: Record<string, Plain> = {}) =>
    header({
      LocalPlayerId: 1,
      MatchSetting: {
        Version: version,
        AiScript: "easy",
        BotCardList: [normalId, specialId, unknownId, otherId, normalId],
      },
      ...extra,
    });

  it("version 4117 sorts the configured deck by kind", () => {
    const record = game(bot(4117));
    expect(record.OtherNormal).toEqual([cardIdTable[normalId], cardIdTable[normalId]]);
    expect(record.OtherSpecial).toEqual([cardIdTable[specialId]]);
    expect(record.Unclassified).toEqual([`#${unknownId}`, cardIdTable[otherId]]);
    expect(record.Status).toEqual(["unknown", "botConfig"]);
  });

  it("version 0 resolves too; version 7 leaves every entry unclassified", () => {
    expect(game(bot(0)).OtherSpecial).toEqual([cardIdTable[specialId]]);
    const record = game(bot(7));
    expect(record.Unclassified).toEqual([normalId, specialId, unknownId, otherId, normalId].map((id) => `#${id}`));
    expect(record.OtherNormal).toEqual([]);
    expect(record.Status[1]).toBe("botConfig");
  });

  it.each<[string, Record<string, Plain>]>([
    ["AiScript not set", { MatchSetting: { Version: 4117, AiScript: "", BotCardList: [normalId] } }],
    ["an empty BotCardList", { MatchSetting: { Version: 4117, AiScript: 1, BotCardList: [] } }],
    [
      "an opponent deck of its own",
      {
        InitData: {
          AllCardsData: { "1": "na_01_a_o_n_1" },
          CardZones: [{ ID: 1, PlayerId: 2, Type: 257, Cards: [1] }],
        },
      },
    ],
  ])("does not apply with %s", (_name, fields) => {
    const record = game(bot(4117, fields));
    expect(record.Unclassified).toEqual([]);
    expect(record.Status[1]).not.toBe("botConfig");
  });
});

describe("record walk", () => {
  const walk = (records: Plain[], localId: Plain = 1) => game(header({ LocalPlayerId: localId, Records: records }));

  it("the last record with turn 1 decides who went first", () => {
    const records = [record({ turn: 1, turnPlayer: 1 }), record({ turn: 1, turnPlayer: 2, action: action(100) })];
    expect(walk(records).WentFirst).toBe(false);
    expect(walk(records, 2).WentFirst).toBe(true);
  });

  it("the final turn is the last turn above 0, not the largest", () => {
    const records = [
      ...[1, 2, 3, 4, 5, 6, 7, 8, 9, 8].map((turn) => record({ turn, turnPlayer: 1 })),
      record({ turn: 0 }),
    ];
    expect(walk(records).FinalTurn).toBe(8);
    expect(walk([record({ turn: 0 })]).FinalTurn).toBeNull();
  });

  it("without LocalPlayerId, WentFirst and Cycle are null", () => {
    const record1 = walk([record({ turn: 1, turnPlayer: 1, action: action(100) })], null);
    expect(record1.WentFirst).toBeNull();
    expect(record1.Cycle).toBeNull();
  });

  it("a group marked by the local player's card move of reason 6 and closed twice counts once", () => {
    const records = [
      record({ turn: 1, turnPlayer: 1 }),
      ...actionRecords([
        action(1, { reason: 6, group: 40, playerId: 1 }),
        action(3, { group: 40, playerId: 1 }),
        action(3, { group: 40, playerId: 1 }),
        action(2, { reason: 10003, group: [1, "g"], playerId: 1 }),
        action(3, { group: [1, "g"], playerId: 1 }),
        action(1, { reason: 6, group: 41, playerId: 2 }),
        action(3, { group: 41, playerId: 2 }),
        action(1, { reason: 6, group: 40, playerId: 1 }),
        action(3, { group: 40, playerId: 1 }),
      ]),
    ];
    expect(walk(records).Cycle).toBe(4);
  });

  it("records without an Action leave Cycle null even when the first player is known", () => {
    expect(walk([record({ turn: 1, turnPlayer: 1 })]).Cycle).toBeNull();
    expect(walk([record({ turn: 1, turnPlayer: 1, action: action(100) })]).Cycle).toBe(1);
  });
});

describe("metadata", () => {
  const typed = Object.entries(cardTypes)[0];
  const metadata = (cardsStatus: Plain[]) =>
    game(
      header({
        LocalPlayerId: 1,
        InitData: {
          AllCardsData: { "1": typed[0], "2": "na_x_o_n_2", "3": "na_x_o_n_3", "4": "na_x_o_n_4", "5": "na_x_o_n_5" },
        },
        Records: [record({ cardsStatus })],
      }),
    ).Metadata;

  it("takes types, sub-types and costs from the snapshot, by owner", () => {
    const [mine, theirs] = metadata([
      { ID: 1, OwnerId: 1, Cost: 2, MainType: typed[1][0] },
      { ID: 2, OwnerId: 1, Cost: 2.5, MainType: 4 },
      { ID: 3, OwnerId: 1, Cost: -1 },
      { ID: 4, OwnerId: 2, Cost: 0, MainType: 2, SubType: 1 },
      { ID: 5, OwnerId: 2, MainType: 1 },
    ]);
    expect(mine.types).toEqual({ [typed[0]]: [typed[1][0], typed[1][1]], na_x_o_n_2: null });
    expect(mine.costs).toEqual({ [typed[0]]: 2 });
    expect(theirs.types).toEqual({ na_x_o_n_4: [2, 1], na_x_o_n_5: [1, 0] });
    expect(theirs.costs).toEqual({ na_x_o_n_4: 0 });
  });

  it("the table's sub-type applies only when its main type agrees; later entries replace earlier ones", () => {
    const otherMain = typed[1][0] === 1 ? 2 : 1;
    const [mine] = metadata([
      { ID: 1, OwnerId: 1, Cost: 1, MainType: otherMain },
      { ID: 1, OwnerId: 1 },
    ]);
    expect(mine.types[typed[0]]).toEqual([otherMain, 0]);
    expect(mine.costs[typed[0]]).toBe(1);
  });
});
