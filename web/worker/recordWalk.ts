// One walk over the records: who went first, the final turn and the local player's closed cycle groups.
import { above0, equal, field, isSet, valueKey, type Field } from "./fields";
import type { Value } from "./messagePack";

export interface WalkResult {
  wentFirst: boolean | null;
  cycle: number | null;
  finalTurn: number | null;
}

export function walkRecords(records: readonly Value[], localId: Field): WalkResult {
  let firstPlayer: Field;
  let finalTurn: Field;
  let anyAction = false;
  let cycles = 0;
  const cycleGroups = new Set<number | string>();

  for (const record of records) {
    const board = field(field(record, "GameState"), "BoardStatus");
    const turn = field(board, "Turn");
    if (above0(turn)) finalTurn = turn;
    const turnPlayer = field(board, "TurnPlayer");
    if (equal(turn, 1) && above0(turnPlayer)) firstPlayer = turnPlayer;

    const action = field(record, "Action");
    if (!isSet(action)) continue;
    anyAction = true;
    if (!equal(field(action, "PlayerId"), localId)) continue;
    const type = field(action, "ActionType");
    const reason = field(action, "ActionReason");
    const group = valueKey(field(action, "Group"));
    if (group === undefined) continue;
    if ((equal(type, 1) && equal(reason, 6)) || (equal(type, 2) && equal(reason, 10003))) {
      cycleGroups.add(group);
    } else if (equal(type, 3) && cycleGroups.delete(group)) {
      cycles += 1;
    }
  }

  const known = firstPlayer !== undefined && above0(localId);
  return {
    wentFirst: known ? equal(firstPlayer, localId) : null,
    cycle: known && anyAction ? 1 + cycles : null,
    finalTurn: finalTurn === undefined ? null : Number(finalTurn),
  };
}
