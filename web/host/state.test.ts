import { describe, expect, it, vi } from "vitest";
import { createAppApi } from "./appApi";
import { changeBus, initialState, notifyChanged, state } from "./state";
import { standInCall } from "./testing/standInCall";

describe("the page's state", () => {
  it("starts with no configuration, no matches, no art and nothing loading", () => {
    expect(state).toEqual({
      appConfig: undefined,
      games: [],
      artIndex: { paths: {}, editions: {} },
      artStatus: "load",
      artFailure: "",
      downloadMB: 0,
      loadingCount: 0,
    });
  });

  it("gives cells of their own to each caller, sharing nothing with another", () => {
    const first = initialState();
    const second = initialState();
    first.games.push({} as never);
    first.artIndex.paths.c1 = "/a.png";
    first.artIndex.editions.c2 = "c1";
    expect(second).toEqual(initialState());
    expect(state.games).toEqual([]);
  });
});

describe("notifyChanged", () => {
  it("reaches the views subscribed through the facade, once each, before it returns", () => {
    const appApi = createAppApi({
      startup: Promise.resolve(),
      callHost: standInCall(async () => null),
      toAssetUrl: (path) => path,
      state,
      changeBus,
      notifyChanged,
      applySettings: async () => {},
      refreshReplays: async () => {},
      importReplays: async () => {},
      locale: () => "en",
    });
    const calls: string[] = [];
    const first = vi.fn(() => calls.push("first"));
    const endFirst = appApi.changed(first);
    const endSecond = appApi.changed(() => calls.push("second"));
    notifyChanged();
    expect(calls).toEqual(["first", "second"]);
    endFirst();
    endSecond();
    notifyChanged();
    expect(calls).toEqual(["first", "second"]);
  });
});
