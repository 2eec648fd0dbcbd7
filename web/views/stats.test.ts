import { describe, expect, it } from "vitest";
import type { CardStatRow } from "../worker/gameRecord";
import { daysSince, sideRows } from "./stats";
import { game } from "./testFixtures";

describe("statistics rows", () => {
  const cards: CardStatRow[] = [
    [0, "a", 0, 3, 1, 0],
    [0, "b", 0, 4, 1, 0],
    [0, "c", 0, 5, 0, 0],
    [0, "d", 0, 4, 2, 0],
    [0, "e", 0, 0, 9, 0],
    [1, "f", 0, 6, 0, 0],
  ];

  it("keeps one side's rows above 0, highest first, equal values in their order", () => {
    expect(sideRows(game({ Cards: cards }), 0, 3).map((row) => row[1])).toEqual(["c", "b", "d", "a"]);
    expect(sideRows(game({ Cards: cards }), 1, 3).map((row) => row[1])).toEqual(["f"]);
  });

  it("leaves a side without rows when every value in the column is 0", () => {
    expect(sideRows(game({ Cards: cards }), 1, 5)).toEqual([]);
  });
});

describe("daysSince", () => {
  const seconds = (...parts: [number, number, number, number, number]) => new Date(...parts).getTime() / 1000;

  it("counts local calendar days, across midnight, and never below 0", () => {
    const now = new Date(2026, 11, 17, 0, 10).getTime();
    expect(daysSince(seconds(2026, 11, 16, 23, 50), now)).toBe(1);
    expect(daysSince(seconds(2026, 11, 17, 0, 0), now)).toBe(0);
    expect(daysSince(seconds(2026, 11, 10, 0, 30), now)).toBe(7);
    expect(daysSince(seconds(2026, 11, 18, 9, 0), now)).toBe(0);
  });
});
