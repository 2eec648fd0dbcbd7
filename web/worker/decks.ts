// The four deck lists of a match: from the card zones, the local player's selected cards and the card
// snapshot, with a computer opponent's configured deck as the fallback.
import { equal, field, idText, isSet, listField, type Field } from "./fields";
import { lookup } from "./ownEntries";
import type { Value } from "./messagePack";

export const zoneType = { normalDeck: 257, specialCards: 261 } as const;

export interface DeckSources {
  initData: Field;
  cardMap: Field;
  snapshot: readonly Value[];
  localId: Field;
}

/** Builds decks and remembers which players were marked incomplete on the way. */
export class DeckBuilder {
  readonly incomplete: Field[] = [];

  constructor(private readonly sources: DeckSources) {}

  deck(player: Field, type: number, fromSelectedCards: boolean): string[] {
    const { initData, snapshot } = this.sources;
    const zone = listField(initData, "CardZones").find(
      (entry) => equal(field(entry, "PlayerId"), player) && equal(field(entry, "Type"), type),
    );
    if (zone === undefined) {
      this.markIncomplete(player);
      return [];
    }
    const zoneCards = listField(zone, "Cards");
    const ids = fromSelectedCards ? listField(initData, "SelectedCards") : zoneCards;
    const resolved: string[] = [];
    for (const id of ids) {
      const key = this.resolve(id);
      if (key !== undefined) resolved.push(key);
    }
    if (resolved.length > 0 && resolved.length === ids.length) return resolved;

    const zoneId = field(zone, "ID");
    const fromSnapshot: string[] = [];
    for (const entry of snapshot) {
      if (!equal(field(entry, "OwnerId"), player) || !equal(field(entry, "Zone"), zoneId)) continue;
      const key = this.resolve(field(entry, "ID"));
      if (key !== undefined) fromSnapshot.push(key);
    }
    if (fromSnapshot.length !== zoneCards.length) this.markIncomplete(player);
    return resolved.length > fromSnapshot.length ? resolved : fromSnapshot;
  }

  isIncomplete(player: Field): boolean {
    return this.incomplete.some((marked) => equal(marked, player));
  }

  /** The card key of an instance id through the card map, when it is set. */
  resolve(id: Field): string | undefined {
    const text = idText(id);
    if (text === undefined) return undefined;
    const value = field(this.sources.cardMap, text);
    return typeof value === "string" && isSet(value) ? value : undefined;
  }

  private markIncomplete(player: Field): void {
    if (!this.isIncomplete(player)) this.incomplete.push(player);
  }
}

export interface BotDeck {
  normal: string[];
  special: string[];
  unclassified: string[];
}

/** A computer opponent's configured deck, sorted by the key's kind; ids the table lacks as "#" + id. */
export function botDeck(matchSetting: Field, cardIdTable: Readonly<Record<string, string>>): BotDeck | undefined {
  const list = field(matchSetting, "BotCardList");
  if (!isSet(field(matchSetting, "AiScript")) || !Array.isArray(list) || list.length === 0) return undefined;
  const version = field(matchSetting, "Version");
  const resolves = equal(version, 4117) || equal(version, 0);
  const deck: BotDeck = { normal: [], special: [], unclassified: [] };
  for (const entry of list) {
    const id = idText(entry) ?? "";
    const text = (resolves ? lookup(cardIdTable, id) : undefined) ?? `#${id}`;
    if (text.includes("_n_")) deck.normal.push(text);
    else if (text.includes("_s_")) deck.special.push(text);
    else deck.unclassified.push(text);
  }
  return deck;
}
