import { describe, expect, it, vi } from "vitest";
import type { HostConfig } from "./types";
import { createZoomKeys, zoomTarget } from "./zoomKeys";

describe("zoomTarget", () => {
  it.each([
    [100, "+", 110],
    [100, "=", 110],
    [100, "-", 90],
    [90, "-", 75],
    [175, "+", 200],
    [200, "=", 200],
    [200, "+", 200],
    [75, "-", 75],
    [150, "0", 100],
    [75, "0", 100],
    // A zoom outside the steps counts as position -1: both directions go to the first step.
    [120, "+", 75],
    [120, "-", 75],
    [0, "=", 75],
    [120, "0", 100],
  ])("from %i with %s goes to %i", (current, key, target) => {
    expect(zoomTarget(current, key)).toBe(target);
  });

  it.each(["a", "Add", "ArrowUp", "1", ""])("ignores the key %j", (key) => {
    expect(zoomTarget(100, key)).toBeUndefined();
  });
});

describe("zoom keys listener", () => {
  const config = (Zoom: number): HostConfig => ({
    folder: "/r",
    settings: { Images: "", Language: "en", ShareReplays: null, Zoom },
  });

  function press(
    init: { key: string; ctrlKey?: boolean; metaKey?: boolean; shiftKey?: boolean },
    appConfig?: HostConfig,
  ) {
    const applySettings = vi.fn(async () => {});
    const preventDefault = vi.fn();
    createZoomKeys({ appConfig: () => appConfig, applySettings })({
      ctrlKey: false,
      metaKey: false,
      ...init,
      preventDefault,
    } as unknown as KeyboardEvent);
    return { applySettings, preventDefault };
  }

  it.each([
    [{ key: "+", ctrlKey: true }, { Zoom: 110 }],
    [{ key: "+", ctrlKey: true, shiftKey: true }, { Zoom: 110 }],
    [{ key: "-", metaKey: true }, { Zoom: 90 }],
    [{ key: "0", ctrlKey: true }, { Zoom: 100 }],
  ])("saves and applies the step for %j", (init, patch) => {
    const { applySettings, preventDefault } = press(init, config(100));
    expect(applySettings).toHaveBeenCalledWith(patch);
    expect(preventDefault).toHaveBeenCalled();
  });

  it("at 200 still saves and applies 200", () => {
    expect(press({ key: "=", ctrlKey: true }, config(200)).applySettings).toHaveBeenCalledWith({ Zoom: 200 });
  });

  it.each([
    ["without Ctrl or Meta", { key: "+" }, config(100)],
    ["for another key", { key: "x", ctrlKey: true }, config(100)],
    ["before the start-up read the configuration", { key: "+", ctrlKey: true }, undefined],
  ])("does nothing %s", (_name, init, appConfig) => {
    const { applySettings, preventDefault } = press(init, appConfig);
    expect(applySettings).not.toHaveBeenCalled();
    expect(preventDefault).not.toHaveBeenCalled();
  });

  it("swallows a failed settings change", async () => {
    const applySettings = vi.fn(() => Promise.reject("Access is denied."));
    const listener = createZoomKeys({ appConfig: () => config(100), applySettings });
    listener({ key: "+", ctrlKey: true, metaKey: false, preventDefault() {} } as unknown as KeyboardEvent);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(applySettings).toHaveBeenCalled();
  });
});
