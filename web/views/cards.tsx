// The card strip, the one way every view shows a card, with its type dot and the hover card's placement.
import type { JSX } from "preact";
import type { GameRecord } from "../worker/gameRecord";
import type { Looks } from "./looks";
import type { HoverCard } from "./cells";

/** A card type [main type, sub-type], or none when unknown. */
export type CardType = readonly number[] | null;

/** The dot colour by main type, and by non-zero sub-type (1, and every other). */
export const typeColors: Record<number, string> = { 0: "transparent", 1: "#b9100f", 2: "#099f32", 3: "#635bd8" };
const subTypeColors = { one: "#c326c4", other: "#fdf8b4" };

/**
 * The goddess a card belongs to: the number part, plus 100 times the number right after an "a" that
 * opens the form part. NaN for a key that has no number part.
 */
export function cardGoddess(key: string): number {
  const parts = key.split("_");
  if (parts.length < 2) return NaN;
  const goddess = Number(parts[1]);
  const form = /^a(\d+)/.exec(parts[3] ?? "");
  return goddess + 100 * (form ? Number(form[1]) : 0);
}

/** The replay's own type for the card when it has an entry (null stays none), else the card-type table's. */
export function cardType(
  game: GameRecord,
  key: string,
  side: 0 | 1,
  table: Readonly<Record<string, CardType>>,
): CardType {
  const types = game.Metadata[side]?.types ?? {};
  if (Object.hasOwn(types, key)) return types[key] ?? null;
  return Object.hasOwn(table, key) ? table[key] : null;
}

/** The inline look of a type dot: a grey ring without a main type, the sub-type as a diagonal half. */
export function typeDotStyle(type: CardType): Record<string, string> {
  const main = type?.[0];
  const sub = type?.[1];
  const style: Record<string, string> = { border: !main ? "1px solid #778" : "none" };
  if (main === undefined) return style;
  const mainColor = typeColors[main] ?? "transparent";
  style.background = sub
    ? `linear-gradient(120deg,${mainColor} 50%,${sub === 1 ? subTypeColors.one : subTypeColors.other} 50%)`
    : mainColor;
  return style;
}

export function typeDot(type: CardType): JSX.Element {
  return <i class="dot" style={typeDotStyle(type)} />;
}

/** Where the hover card stands for a strip's box, in window pixels. */
export function hoverPosition(
  box: { left: number; top: number },
  windowWidth: number,
  windowHeight: number,
): { left: number; top: number } {
  return {
    left: Math.max(4, Math.min(0.68 * windowWidth, box.left - 0.27 * windowWidth)),
    top: Math.max(4, Math.min(0.2 * windowHeight, box.top)),
  };
}

/**
 * An address as a CSS `url()` value. A picture folder's name may hold parentheses, quotes or blanks, which
 * end an unquoted url() early and drop the whole background; percent-encoded they name the same file.
 */
export function cssUrl(address: string): string {
  const escaped = address.replace(
    /[ \t\n\r\f()'"\\]/g,
    (char) => `%${char.charCodeAt(0).toString(16).toUpperCase().padStart(2, "0")}`,
  );
  return `url(${escaped})`;
}

/** What a strip needs beyond its card: the render's looks and the hover-card cell. */
export interface StripHost {
  looks: Looks;
  /** an export is open: no hover card then */
  exportOpen: boolean;
  setHoverCard(card: HoverCard | undefined): void;
}

export function cardName(looks: Looks, key: string): string {
  const name = looks.tables.cardNames[key]?.[looks.column];
  return name ? name : key;
}

/** One card: face, art shaded from the left, type dot, name and an optional badge. */
export function cardStrip(
  host: StripHost,
  game: GameRecord,
  key: string,
  position: number,
  side: 0 | 1,
  badge?: number | string,
  metric = false,
): JSX.Element {
  const { looks } = host;
  const url = looks.artUrl(key);
  const name = cardName(looks, key);
  const substitute = looks.editions[key];
  const tooltip =
    substitute === undefined ? `${name}\n${key}` : `${name}\n${key}\n${looks.t("otherArtwork")} · ${substitute}`;
  const shade = "linear-gradient(90deg,#000d,transparent)";

  const enter = (event: MouseEvent) => {
    if (url === undefined || host.exportOpen) return;
    const box = (event.currentTarget as HTMLElement).getBoundingClientRect();
    host.setHoverCard({ url, ...hoverPosition(box, window.innerWidth, window.innerHeight) });
  };

  return (
    <div
      key={`${key}${position}`}
      class="strip"
      title={tooltip}
      onMouseEnter={enter}
      onMouseLeave={() => host.setHoverCard(undefined)}
    >
      {looks.goddessFace(cardGoddess(key))}
      <div class="caption" style={{ backgroundImage: url === undefined ? shade : `${shade},${cssUrl(url)}` }}>
        {typeDot(cardType(game, key, side, looks.tables.cardTypes as Record<string, CardType>))}
        <strong>{name}</strong>
        {badge !== undefined && <span class={metric ? "metric" : "cost"}>{badge}</span>}
      </div>
    </div>
  );
}
