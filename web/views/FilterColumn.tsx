// The left column: the goddess filter and the candidate combinations with their win–loss rings.
import type { JSX } from "preact";
import type { GameRecord } from "../worker/gameRecord";
import type { Looks } from "./looks";
import { ringBackground, togglePick, winLoss } from "./combos";

export interface FilterHost {
  looks: Looks;
  picks: number[];
  setPicks(picks: number[]): void;
  selectCombo(combo: string, newestHash: string): void;
}

const goddessNumbers = Array.from({ length: 26 }, (_, index) => index + 1);

export function filterColumn(
  host: FilterHost,
  combos: Map<string, GameRecord[]>,
  activeCombo: string | undefined,
): JSX.Element {
  const { looks, picks } = host;
  const pickClass = (goddess: number) => (picks.includes(goddess) ? "picked" : picks.length > 0 ? "dim" : undefined);
  return (
    <article>
      <div class="filters">
        <button class={picks.length === 0 ? "picked" : undefined} onClick={() => host.setPicks([])}>
          ALL
        </button>
        {goddessNumbers.map((goddess) => (
          <button
            key={goddess}
            class={pickClass(goddess)}
            title={looks.goddessName(goddess)}
            aria-label={looks.goddessName(goddess)}
            onClick={() => host.setPicks(togglePick(picks, goddess))}
          >
            {looks.goddessFace(goddess)}
          </button>
        ))}
      </div>
      {[...combos].map(([combo, games]) => {
        const { wins, losses } = winLoss(games);
        return (
          <button
            key={combo}
            class={combo === activeCombo ? "row line selected" : "row line"}
            onClick={() => host.selectCombo(combo, games[0].Hash)}
          >
            {looks.goddessNames(combo)}
            <b class="right">{`${wins}-${losses}`}</b>
            <i class="ring" style={{ background: ringBackground(wins, losses) }} />
          </button>
        );
      })}
      {combos.size === 0 && looks.t("noGames")}
    </article>
  );
}
