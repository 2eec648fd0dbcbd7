// One side's deck of a match: goddesses and export button, the completeness note, and the card sections
// with their type summaries. The export sheet draws the same view with its two flags set.
import type { JSX } from "preact";
import type { GameRecord } from "../worker/gameRecord";
import { cardStrip, cardType, typeDot, type CardType, type StripHost } from "./cards";
import type { ExportRequest } from "./cells";

export interface DeckHost extends StripHost {
  setExportRequest(request: ExportRequest): void;
}

const sectionKeys = ["normal", "special", "unknown"] as const;

/** The goddesses a deck header shows: with both sides the chosen ones, then the unchosen candidates. */
export function shownGoddesses(chosen: string, candidates: string, bothSides: boolean): string {
  if (!bothSides) return chosen;
  const chosenItems = chosen.split(",");
  const unchosen = candidates.split(",").filter((item) => item !== "" && !chosenItems.includes(item));
  return [chosen, ...unchosen].filter((item) => item !== "").join(",");
}

/** The card lists of a side: normal and special, and for the opponent the unclassified ones when any. */
export function deckLists(game: GameRecord, side: 0 | 1): string[][] {
  if (side === 0) return [game.Normal, game.Special];
  return game.Unclassified.length > 0
    ? [game.OtherNormal, game.OtherSpecial, game.Unclassified]
    : [game.OtherNormal, game.OtherSpecial];
}

/** A list's cards grouped by type (equal pairs together), groups in the order of their first card. */
export function typeGroups(types: readonly CardType[]): Array<{ type: CardType; count: number }> {
  const groups = new Map<string, { type: CardType; count: number }>();
  for (const type of types) {
    const id = type === null ? "none" : type.join(",");
    const group = groups.get(id);
    if (group) group.count++;
    else groups.set(id, { type, count: 1 });
  }
  return [...groups.values()];
}

export function deckView(
  host: DeckHost,
  game: GameRecord,
  side: 0 | 1,
  inExport = false,
  bothSides = false,
): JSX.Element {
  const { t, goddessNames, tables } = host.looks;
  const chosen = side === 1 ? game.Opponent : game.Mine;
  const candidates = side === 1 ? game.OpponentCandidates : game.MyCandidates;
  const status = game.Status[side];
  const typeOf = (key: string) => cardType(game, key, side, tables.cardTypes as Record<string, CardType>);
  const costs = game.Metadata[side]?.costs ?? {};

  return (
    <div key={side}>
      {bothSides && <b>{t(side === 1 ? "other" : "mine")}</b>}
      <div class="deckhead">
        {goddessNames(shownGoddesses(chosen, candidates, bothSides), chosen)}
        {!inExport && (
          <button class="link" onClick={() => host.setExportRequest({ game, side })}>
            {"\u{1F4E4} "}
            {t("export")}
          </button>
        )}
      </div>
      {status !== "complete" && <small>{t(status)}</small>}
      {deckLists(game, side).map((list, index) => (
        <section key={index}>
          <div class="section">
            {t(sectionKeys[index])}
            <small>
              {typeGroups(list.map(typeOf)).map(({ type, count }) => (
                <span key={type === null ? "none" : type.join(",")}>
                  {typeDot(type)} {count}{" "}
                </span>
              ))}
            </small>
          </div>
          {list.map((key, position) =>
            index === 1
              ? cardStrip(host, game, key, position, side, Object.hasOwn(costs, key) ? costs[key] : "?")
              : cardStrip(host, game, key, position, side),
          )}
        </section>
      ))}
    </div>
  );
}
