// One card event of a replay: what the card-event engine (cardEvents.ts) finds and the card statistics
// (cardStats.ts) add up.
import type { Field } from "./fields";

export interface CardEvent {
  first: number;
  last: number;
  kind: "damage" | "use" | "cover";
  side: 0 | 1 | null;
  target: 0 | 1 | null;
  instance: Field;
  key: string | null;
  aura: number;
  life: number;
}
