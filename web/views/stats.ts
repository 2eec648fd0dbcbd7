// The card statistics' tabs and rows, and the match history's age and result words.
import type { CardStatRow, GameRecord } from "../worker/gameRecord";

/** The statistics tabs, as message keys, and the element of a `CardStatRow` each one shows. */
export const statTabs = ["lifeStat", "auraStat", "usesStat", "coversStat"] as const;
export const statColumns = [3, 2, 4, 5] as const;

/**
 * One side's rows with a value above 0 in the column, highest first. The sort is stable, so rows with
 * equal values keep their order in `Cards`.
 */
export function sideRows(game: GameRecord, side: 0 | 1, column: number): CardStatRow[] {
  return game.Cards.filter((row) => row[0] === side && Number(row[column]) > 0).sort(
    (a, b) => Number(b[column]) - Number(a[column]),
  );
}

const dayMs = 86_400_000;

/** Midnight UTC of the local calendar date of a moment, so whole days survive daylight-saving changes. */
function localDateAsUtc(moment: Date): number {
  return Date.UTC(moment.getFullYear(), moment.getMonth(), moment.getDate());
}

/** Whole local calendar days from a Unix time in seconds to now; never below 0. */
export function daysSince(time: number, now: number = Date.now()): number {
  const days = (localDateAsUtc(new Date(now)) - localDateAsUtc(new Date(time * 1000))) / dayMs;
  return Math.max(0, days);
}

const resultKeys: Record<string, string> = { Win: "win", Loss: "loss", Draw: "draw", Interrupted: "interrupt" };

/** The message key of a match's result. */
export function resultKey(game: GameRecord): string {
  return resultKeys[game.Result] ?? game.Result;
}
