// The game-data tables the views read: goddess names by language, card names and card types.

export interface GoddessRoster {
  ko: readonly string[];
  en: readonly string[];
  ja: readonly string[];
}

export interface ViewTables {
  /** per language, 27 names; element 0 is the empty name */
  goddessRoster: GoddessRoster;
  /** card key -> [Korean, Japanese, English] */
  cardNames: Readonly<Record<string, readonly string[]>>;
  /** card key -> [main type, sub-type] */
  cardTypes: Readonly<Record<string, readonly [number, number] | readonly number[]>>;
}
