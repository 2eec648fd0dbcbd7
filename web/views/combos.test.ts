import { describe, expect, it } from "vitest";
import { activeChoice, groupCombos, passesFilter, ringBackground, togglePick, winLoss } from "./combos";
import { game } from "./testFixtures";

describe("goddess picks", () => {
  it("keeps the last three picks, oldest dropped first, and removes a picked goddess alone", () => {
    let picks: number[] = [];
    for (const goddess of [1, 2, 3, 4]) picks = togglePick(picks, goddess);
    expect(picks).toEqual([2, 3, 4]);
    expect(togglePick(picks, 3)).toEqual([2, 4]);
    expect(togglePick([2, 4], 1)).toEqual([2, 4, 1]);
  });
});

describe("filter", () => {
  it.each([
    [[], "7,8,9", true],
    [[3], "1,2,103", true],
    [[3], "1,2,4", false],
    [[1, 2, 3], "1,2,3", true],
    [[1, 2, 3], "101,2,203", true],
    [[1, 2, 3], "1,2,4", false],
    [[26], "10,126,5", true],
  ])("picks %j with candidates %s pass: %s", (picks, candidates, passes) => {
    expect(passesFilter(game({ MyCandidates: candidates }), picks)).toBe(passes);
  });
});

describe("combinations", () => {
  const newest = game({ MyCandidates: "1,2,3" });
  const other = game({ MyCandidates: "4,5,6" });
  const older = game({ MyCandidates: "1,2,3" });
  const games = [newest, other, older];

  it("groups passing matches under their candidates, combinations in order of their newest match", () => {
    const combos = groupCombos(games, []);
    expect([...combos.keys()]).toEqual(["1,2,3", "4,5,6"]);
    expect(combos.get("1,2,3")).toEqual([newest, older]);
    expect([...groupCombos(games, [5]).keys()]).toEqual(["4,5,6"]);
  });

  it("follows the newest match while nothing is chosen", () => {
    const choice = activeChoice(groupCombos(games, []), "", "");
    expect(choice.activeCombo).toBe("1,2,3");
    expect(choice.comboGames).toEqual([newest, older]);
    expect(choice.activeGame).toBe(newest);
  });

  it("falls back while the filter hides the stored choice, and returns to it when the filter clears", () => {
    const stored = ["1,2,3", older.Hash] as const;
    const hidden = activeChoice(groupCombos(games, [4]), ...stored);
    expect(hidden.activeCombo).toBe("4,5,6");
    expect(hidden.activeGame).toBe(other);
    const cleared = activeChoice(groupCombos(games, []), ...stored);
    expect(cleared.activeCombo).toBe("1,2,3");
    expect(cleared.activeGame).toBe(older);
  });

  it("takes the combination's newest match when the stored match is not in it", () => {
    expect(activeChoice(groupCombos(games, []), "1,2,3", other.Hash).activeGame).toBe(newest);
  });

  it("has no active combination or match when nothing passes", () => {
    expect(activeChoice(groupCombos(games, [9]), "1,2,3", newest.Hash)).toEqual({
      activeCombo: undefined,
      comboGames: [],
      activeGame: undefined,
    });
  });
});

describe("win–loss ring", () => {
  it("counts wins and losses only", () => {
    const results = ["Win", "Loss", "Draw", "Interrupted", "Win"] as const;
    expect(winLoss(results.map((Result) => game({ Result })))).toEqual({ wins: 2, losses: 1 });
  });

  it.each([
    [0, 0, "#dfe7e7"],
    [1, 0, "conic-gradient(#86d0d3 100%,#ca8887 0)"],
    [0, 2, "conic-gradient(#86d0d3 0%,#ca8887 0)"],
    [2, 1, "conic-gradient(#86d0d3 66.66666666666667%,#ca8887 0)"],
    [1, 2, "conic-gradient(#86d0d3 33.333333333333336%,#ca8887 0)"],
  ])("%i wins and %i losses give %s", (wins, losses, background) => {
    expect(ringBackground(wins, losses)).toBe(background);
  });
});
