// The middle column's upper article: the active match's card statistics in four tabs, one section per side.
import type { JSX } from "preact";
import type { GameRecord } from "../worker/gameRecord";
import { cardStrip, type StripHost } from "./cards";
import { sideRows, statColumns, statTabs } from "./stats";

export interface StatsHost extends StripHost {
  statTab: number;
  setStatTab(tab: number): void;
}

export function statsPanel(host: StatsHost, activeGame: GameRecord | undefined): JSX.Element {
  const { t } = host.looks;
  const column = statColumns[host.statTab];
  return (
    <article class="stats">
      <h3>{t("gameStatistics")}</h3>
      <div class="tabs">
        {statTabs.map((key, tab) => (
          <button key={key} class={tab === host.statTab ? "selected" : undefined} onClick={() => host.setStatTab(tab)}>
            {t(key)}
          </button>
        ))}
      </div>
      {activeGame && (
        <div class="two">
          {([0, 1] as const).map((side) => {
            const rows = sideRows(activeGame, side, column);
            return (
              <section key={side}>
                <b>{t(side === 0 ? "myCard" : "opponentCard")}</b>
                {rows.map((row, position) =>
                  cardStrip(host, activeGame, row[1], position, side, Number(row[column]), true),
                )}
                {rows.length === 0 && <p>{t("noStatRecord")}</p>}
              </section>
            );
          })}
        </div>
      )}
    </article>
  );
}
