// Runs in a zone with daylight-saving time; the zone must be set before the first date is made.
const zoneBefore = process.env.TZ;
process.env.TZ = "Europe/Berlin";
import { afterAll, describe, expect, it } from "vitest";
import { daysSince } from "./stats";

afterAll(() => {
  if (zoneBefore === undefined) delete process.env.TZ;
  else process.env.TZ = zoneBefore;
});

describe("daysSince across a daylight-saving change", () => {
  it.each([
    // spring forward on 29 March 2026: that day has 23 hours
    [[2026, 2, 28, 23, 30], [2026, 2, 29, 23, 30], 1],
    [[2026, 2, 28, 0, 30], [2026, 2, 30, 0, 10], 2],
    // fall back on 25 October 2026: that day has 25 hours
    [[2026, 9, 25, 0, 10], [2026, 9, 25, 23, 50], 0],
    [[2026, 9, 24, 23, 50], [2026, 9, 26, 0, 10], 2],
  ])("a match at %j seen at %j is %i days old", (match, seen, days) => {
    const at = (parts: number[]) => new Date(parts[0], parts[1], parts[2], parts[3], parts[4]).getTime();
    expect(new Date(2026, 2, 29, 12).getTimezoneOffset()).not.toBe(new Date(2026, 2, 28, 12).getTimezoneOffset());
    expect(daysSince(at(match) / 1000, at(seen))).toBe(days);
  });
});
