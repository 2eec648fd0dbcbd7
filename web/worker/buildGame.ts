// Builds the match record of one replay from its bytes.
import { extractCardEvents } from "./cardEvents";
import { cardIdTable, cardTypes } from "./cardTables";
import { botDeck, DeckBuilder, zoneType } from "./decks";
import { equal, field, isMap, isSet, listField, type Field } from "./fields";
import type { DeckStatus, GameRecord, MatchResult } from "./gameRecord";
import { BuildFault, chosenText, goddessText, sidePassesDraft } from "./goddessTexts";
import type { ReadResult, Value, ValueMap } from "./messagePack";
import { sideMetadata } from "./metadata";
import { readForRecord } from "./recordReader";
import { walkRecords } from "./recordWalk";

export type BuildResult = { game: GameRecord } | { error: string };

export function buildGame(bytes: Uint8Array, hash: string): BuildResult {
  return recordFromRead(readForRecord(bytes), hash);
}

/** The record from a read of the replay (the whole tree, or the parts that the record reads). */
export function recordFromRead(read: ReadResult, hash: string): BuildResult {
  if ("error" in read) return { error: `Error: ${read.error}` };
  try {
    return { game: buildRecord(read.value, hash) };
  } catch (fault) {
    if (fault instanceof BuildFault) return { error: fault.text };
    throw fault;
  }
}

function buildRecord(root: Value, hash: string): GameRecord {
  const time = field(root, "Time");
  if (!isMap(root) || !isSafeInteger(time) || !hasOutcome(root)) throw new BuildFault("Error: Invalid replay header");

  const localId = field(root, "LocalPlayerId");
  const opponentId = equal(localId, 1) ? 2 : 1;

  const initData = field(root, "InitData");
  const playersDataField = field(initData, "PlayersData");
  const playersData = Array.isArray(playersDataField) ? playersDataField : [];
  const myCandidates = goddessText(root, "CharaIds");
  const opponentCandidates = goddessText(root, "OpponentCharaIds");
  const mine = chosenText(playersData, localId, myCandidates);
  const opponent = chosenText(playersData, opponentId, opponentCandidates);
  const isDraft =
    playersData.length === 2 && sidePassesDraft(myCandidates, mine) && sidePassesDraft(opponentCandidates, opponent);

  const records = listField(root, "Records");
  const snapshot = cardSnapshot(records);
  const cardMapField = field(initData, "AllCardsData");
  const cardMap: Field = isMap(cardMapField) ? cardMapField : {};
  const decks = new DeckBuilder({ initData, cardMap, snapshot, localId });

  let otherNormal = decks.deck(opponentId, zoneType.normalDeck, false);
  let otherSpecial = decks.deck(opponentId, zoneType.specialCards, false);
  const matchSetting = field(root, "MatchSetting");
  const bot = otherNormal.length === 0 && otherSpecial.length === 0 ? botDeck(matchSetting, cardIdTable) : undefined;
  if (bot !== undefined) {
    otherNormal = bot.normal;
    otherSpecial = bot.special;
  }
  const walk = walkRecords(records, localId);
  const normal = decks.deck(localId, zoneType.normalDeck, true);
  const special = decks.deck(localId, zoneType.specialCards, false);

  const status = (player: Field, total: number): DeckStatus =>
    total === 0 ? "unknown" : decks.isIncomplete(player) ? "partial" : "complete";
  const resolve = (id: Field) => decks.resolve(id);

  return {
    Hash: hash,
    Mine: mine,
    Opponent: opponent,
    MyCandidates: myCandidates,
    OpponentCandidates: opponentCandidates,
    IsDraft: isDraft,
    WentFirst: walk.wentFirst,
    Cycle: walk.cycle,
    FinalTurn: walk.finalTurn,
    Result: matchResult(root),
    Normal: normal,
    Special: special,
    OtherNormal: otherNormal,
    OtherSpecial: otherSpecial,
    Status: [
      status(localId, normal.length + special.length),
      bot !== undefined ? "botConfig" : status(opponentId, otherNormal.length + otherSpecial.length),
    ],
    Unclassified: bot?.unclassified ?? [],
    Metadata: [
      sideMetadata(snapshot, localId, resolve, cardTypes),
      sideMetadata(snapshot, opponentId, resolve, cardTypes),
    ],
    Cards: extractCardEvents(root, snapshot, cardIdTable).rows,
    Time: time as number,
  };
}

/** A number (not a big integer) with a whole value within ±(2^53 − 1), however it was encoded. */
function isSafeInteger(value: Field): boolean {
  return typeof value === "number" && Number.isSafeInteger(value);
}

function hasOutcome(root: ValueMap): boolean {
  return Object.hasOwn(root, "Result") || isSet(field(root, "IsInterrupted")) || isSet(field(root, "IsDraw"));
}

/** The `CardsStatus` of the first record that has a non-empty one. */
function cardSnapshot(records: readonly Value[]): Value[] {
  for (const record of records) {
    const cards = field(field(record, "GameState"), "CardsStatus");
    if (Array.isArray(cards) && cards.length > 0) return cards;
  }
  return [];
}

function matchResult(root: Value): MatchResult {
  if (isSet(field(root, "IsInterrupted"))) return "Interrupted";
  if (isSet(field(root, "IsDraw"))) return "Draw";
  if (isSet(field(root, "Result"))) return "Win";
  return "Loss";
}
