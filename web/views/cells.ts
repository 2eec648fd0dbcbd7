// The small shared shapes of the views' state cells.
import type { GameRecord } from "../worker/gameRecord";

/** The enlarged card picture and where its top-left corner stands in the window. */
export interface HoverCard {
  url: string;
  left: number;
  top: number;
}

/** The open picture export: the match and, for one deck only, its side. */
export interface ExportRequest {
  game: GameRecord;
  side?: 0 | 1;
}
