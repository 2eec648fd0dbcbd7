// The middle column's lower article: the matches of the active combination, newest first.
import type { JSX } from "preact";
import type { GameRecord } from "../worker/gameRecord";
import type { Looks } from "./looks";
import type { ExportRequest } from "./cells";
import { daysSince, resultKey } from "./stats";

export interface HistoryHost {
  looks: Looks;
  setSelectedHash(hash: string): void;
  setExportRequest(request: ExportRequest): void;
  /** now, in milliseconds since 1970 */
  now(): number;
}

const unknownMark = "?";

/** The "went first · cycle and turn · result" line of a history row. */
export function matchSummary(looks: Looks, game: GameRecord): string {
  const { t } = looks;
  const first = game.WentFirst === null ? unknownMark : t(game.WentFirst ? "wentFirst" : "wentSecond");
  const cycleTurn = t("cycleTurn", game.Cycle ?? unknownMark, game.FinalTurn ?? unknownMark);
  return [first, cycleTurn, t(resultKey(game))].join(" \u00B7 ");
}

export function historyPanel(
  host: HistoryHost,
  comboGames: GameRecord[],
  activeGame: GameRecord | undefined,
): JSX.Element {
  const { t, goddessNames } = host.looks;
  const now = host.now();
  return (
    <article class="history">
      <h3>{t("myGames")}</h3>
      {comboGames.map((game) => {
        const days = daysSince(game.Time, now);
        const select = () => host.setSelectedHash(game.Hash);
        return (
          <div
            key={game.Hash}
            tabIndex={0}
            role="button"
            class={game === activeGame ? "row selected" : "row"}
            onClick={select}
            onKeyDown={(event) => {
              // Only while the row itself has the focus; Enter on its export button is the button's own.
              if (event.key === "Enter" && event.target === event.currentTarget) select();
            }}
          >
            <div class="line">
              <span>vs.</span>
              {goddessNames(game.OpponentCandidates, game.Opponent)}
              <small class="right">{t(days === 1 ? "oneDayAgo" : "daysAgo", days)}</small>
            </div>
            <span class="sub">{matchSummary(host.looks, game)}</span>{" "}
            <button
              class="link"
              onClick={(event) => {
                event.stopPropagation();
                host.setExportRequest({ game });
              }}
            >
              {t("export")}
            </button>
          </div>
        );
      })}
    </article>
  );
}
