import { describe, expect, it, vi } from "vitest";
import { StandInHost } from "../library/testing/standInHost";
import type { SettingsPatch } from "./appApi";
import { createApplySettings } from "./settings";
import type { BridgeState } from "./state";
import type { HostConfig } from "./types";
import { standInCall } from "./testing/standInCall";

const saved: HostConfig = { folder: "/r", settings: { Images: "", Language: "en", ShareReplays: true, Zoom: 100 } };

function setUp() {
  const host = new StandInHost();
  const steps: string[] = [];
  host.answers.set("configure", () => null);
  host.answers.set("config", () => ({ ...saved, settings: { ...saved.settings, Language: "ko" } }));
  host.answers.set("zoom", () => null);
  const state = { appConfig: saved } as BridgeState;
  const applySettings = createApplySettings({
    callHost: standInCall(async (command, args) => {
      steps.push(args === undefined ? command : `${command} ${JSON.stringify(args)}`);
      return host.answer(command, args);
    }),
    state,
    pauseSharing: () => steps.push("pause"),
    notifyChanged: () => steps.push("changed"),
    prepareArt: vi.fn(async () => {
      steps.push("prepareArt");
    }),
  });
  return { host, steps, state, applySettings };
}

describe("applySettings", () => {
  it.each<[string, SettingsPatch, string[]]>([
    ["a language", { Language: "ko" }, ['configure {"value":{"Language":"ko"}}', "config", "changed"]],
    ["a zoom", { Zoom: 125 }, ['configure {"value":{"Zoom":125}}', "config", 'zoom {"value":125}', "changed"]],
    ["a zoom of 0", { Zoom: 0 }, ['configure {"value":{"Zoom":0}}', "config", "changed"]],
    ["a null zoom", { Zoom: null as unknown as number }, ['configure {"value":{"Zoom":null}}', "config", "changed"]],
    [
      "sharing turned off",
      { ShareReplays: false },
      ['configure {"value":{"ShareReplays":false}}', "config", "pause", "changed"],
    ],
    ["sharing turned on", { ShareReplays: true }, ['configure {"value":{"ShareReplays":true}}', "config", "changed"]],
    ["sharing null", { ShareReplays: null }, ['configure {"value":{"ShareReplays":null}}', "config", "changed"]],
    ["an empty image folder", { Images: "" }, ['configure {"value":{"Images":""}}', "config", "changed", "prepareArt"]],
    [
      "an image folder",
      { Images: "/pics" },
      ['configure {"value":{"Images":"/pics"}}', "config", "changed", "prepareArt"],
    ],
  ])("for %s saves, reads back and applies in order", async (_name, patch, expected) => {
    const t = setUp();
    await t.applySettings(patch);
    expect(t.steps).toEqual(expected);
    expect(t.state.appConfig?.settings.Language).toBe("ko");
  });

  it.each([
    ["configure", ['configure {"value":{"Zoom":110}}'], "en"],
    ["config", ['configure {"value":{"Zoom":110}}', "config"], "en"],
    ["zoom", ['configure {"value":{"Zoom":110}}', "config", 'zoom {"value":110}'], "ko"],
  ])("stops at a failed %s and rejects with its text", async (command, expected, language) => {
    const t = setUp();
    t.host.failing.set(command, "Access is denied.");
    await expect(t.applySettings({ Zoom: 110 })).rejects.toBe("Access is denied.");
    expect(t.steps).toEqual(expected);
    expect(t.state.appConfig?.settings.Language).toBe(language);
  });

  it("hands a failed art preparation to the caller", async () => {
    const t = setUp();
    const applySettings = createApplySettings({
      callHost: t.host.callHost,
      state: t.state,
      pauseSharing: () => {},
      notifyChanged: () => {},
      prepareArt: () => Promise.reject("Image download failed"),
    });
    await expect(applySettings({ Images: "" })).rejects.toBe("Image download failed");
  });
});
