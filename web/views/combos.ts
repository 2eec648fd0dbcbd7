// The goddess filter and the candidate combinations: which matches pass, how they group, and which
// combination and match the other columns show.
import type { GameRecord } from "../worker/gameRecord";

/** At most this many goddesses are picked at once; a further pick drops the oldest. */
const maxPicks = 3;

/** A click on a goddess of the filter: a picked one leaves, another joins and the oldest beyond three drops. */
export function togglePick(picks: readonly number[], goddess: number): number[] {
  if (picks.includes(goddess)) return picks.filter((pick) => pick !== goddess);
  return [...picks, goddess].slice(-maxPicks);
}

/** Every pick must be among the candidates, an alternate form counting as its goddess. */
export function passesFilter(game: GameRecord, picks: readonly number[]): boolean {
  const candidates = game.MyCandidates.split(",").map((item) => Number(item) % 100);
  return picks.every((pick) => candidates.includes(pick));
}

/** The passing matches by their candidate combination, combinations in order of their newest match. */
export function groupCombos(games: readonly GameRecord[], picks: readonly number[]): Map<string, GameRecord[]> {
  const combos = new Map<string, GameRecord[]>();
  for (const game of games) {
    if (!passesFilter(game, picks)) continue;
    const list = combos.get(game.MyCandidates);
    if (list) list.push(game);
    else combos.set(game.MyCandidates, [game]);
  }
  return combos;
}

export interface ActiveChoice {
  activeCombo: string | undefined;
  comboGames: GameRecord[];
  activeGame: GameRecord | undefined;
}

/**
 * The shown combination and match: the stored ones while they pass, else the first combination and its
 * newest match. Nothing is written back, so the stored choice returns when it passes again.
 */
export function activeChoice(
  combos: Map<string, GameRecord[]>,
  selectedCombo: string,
  selectedHash: string,
): ActiveChoice {
  const activeCombo = combos.has(selectedCombo) ? selectedCombo : combos.keys().next().value;
  const comboGames = activeCombo === undefined ? [] : combos.get(activeCombo)!;
  const activeGame = comboGames.find((game) => game.Hash === selectedHash) ?? comboGames[0];
  return { activeCombo, comboGames, activeGame };
}

/** Wins and losses of a combination; draws and interrupted matches count as neither. */
export function winLoss(games: readonly GameRecord[]): { wins: number; losses: number } {
  let wins = 0;
  let losses = 0;
  for (const game of games) {
    if (game.Result === "Win") wins++;
    else if (game.Result === "Loss") losses++;
  }
  return { wins, losses };
}

/** The ring's background: the win share in the first colour, or a plain ring without decided matches. */
export function ringBackground(wins: number, losses: number): string {
  if (wins + losses <= 0) return "#dfe7e7";
  // String() gives the shortest text that reads back to the same number (66.66666666666667).
  return `conic-gradient(#86d0d3 ${String((100 * wins) / (wins + losses))}%,#ca8887 0)`;
}
