// The match record the decoder builds from one replay, and the worker's reply that carries it to the page.

/** One per-card statistics row: [side (0 mine, 1 opponent), card key, aura damage, life damage, uses, covers]. */
export type CardStatRow = [side: 0 | 1, key: string, aura: number, life: number, uses: number, covers: number];

/** One player's card facts from the replay's first card snapshot. */
export interface SideMetadata {
  /** card key -> [main type, sub-type], or null when the main type is none of 1, 2 and 3 */
  types: Record<string, [number, number] | null>;
  /** card key -> whole-number cost of 0 or more */
  costs: Record<string, number>;
}

export type DeckStatus = "complete" | "partial" | "unknown" | "botConfig";
export type MatchResult = "Interrupted" | "Draw" | "Win" | "Loss";

export interface GameRecord {
  Hash: string;
  Mine: string;
  Opponent: string;
  MyCandidates: string;
  OpponentCandidates: string;
  IsDraft: boolean;
  WentFirst: boolean | null;
  Cycle: number | null;
  FinalTurn: number | null;
  Result: MatchResult;
  Normal: string[];
  Special: string[];
  OtherNormal: string[];
  OtherSpecial: string[];
  Status: [DeckStatus, DeckStatus];
  Unclassified: string[];
  Metadata: [SideMetadata, SideMetadata];
  Cards: CardStatRow[];
  Time: number;
}

/** The worker's one answer per request. */
export type DecodeReply = { game: GameRecord } | { error: string };
