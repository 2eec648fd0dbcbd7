// Sums card events into one statistics row per player side and card key.
import type { CardEvent } from "./cardEvent";
import type { CardStatRow } from "./gameRecord";

/** Rows [side, key, aura, life, uses, covers], side 0 first, then keys in code-unit order. */
export function aggregateCardStats(events: readonly CardEvent[]): CardStatRow[] {
  const rows = new Map<string, CardStatRow>();
  for (const event of events) {
    if (event.side === null || event.key === null || event.key === "") continue;
    const id = `${event.side}\u0000${event.key}`;
    let row = rows.get(id);
    if (row === undefined) {
      row = [event.side, event.key, 0, 0, 0, 0];
      rows.set(id, row);
    }
    row[2] += event.aura;
    row[3] += event.life;
    if (event.kind === "use") row[4] += 1;
    if (event.kind === "cover") row[5] += 1;
  }
  return [...rows.values()].sort((a, b) => a[0] - b[0] || (a[1] < b[1] ? -1 : a[1] > b[1] ? 1 : 0));
}
