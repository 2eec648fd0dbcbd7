// The realistic fixtures that benchmarks and end-to-end tests use decode into full drafted records.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { encodeReplay, realisticMatch, writeRealisticReplays } from "../../tests/fixtures/replays";
import { buildGame } from "./buildGame";

describe("realistic full matches", () => {
  it("decode into drafted records with complete decks, cycles and every kind of statistic", () => {
    const bytes = encodeReplay(realisticMatch(1));
    expect(bytes.length).toBeGreaterThan(1_000_000);
    expect(bytes.length).toBeLessThan(3_000_000);
    const result = buildGame(bytes, "H");
    if (!("game" in result)) throw new Error(result.error);
    const game = result.game;
    expect(game).toMatchObject({ IsDraft: true, Status: ["complete", "complete"], Unclassified: [] });
    expect(game.Normal).toHaveLength(7);
    expect(game.Special).toHaveLength(3);
    expect(game.OtherNormal).toHaveLength(7);
    expect(game.WentFirst).not.toBeNull();
    expect(game.Cycle).toBeGreaterThan(1);
    expect(game.FinalTurn).toBeGreaterThan(10);
    const sum = (column: 2 | 3 | 4 | 5, side: 0 | 1) =>
      game.Cards.filter((row) => row[0] === side).reduce((total, row) => total + row[column], 0);
    for (const side of [0, 1] as const) {
      for (const column of [2, 3, 4, 5] as const)
        expect(sum(column, side), `side ${side} column ${column}`).toBeGreaterThan(0);
    }
  });

  it("are written as distinct files with distinct match times", () => {
    const folder = mkdtempSync(join(tmpdir(), "replays-"));
    try {
      const paths = writeRealisticReplays(folder, 2);
      const games = paths.map((path) => buildGame(new Uint8Array(readFileSync(path)), path));
      const times = games.map((result) => ("game" in result ? result.game.Time : undefined));
      expect(times[0]).toBeDefined();
      expect(times[0]).not.toBe(times[1]);
      expect(readFileSync(paths[0]).equals(readFileSync(paths[1]))).toBe(false);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
