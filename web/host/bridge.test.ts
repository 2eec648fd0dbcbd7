import { afterEach, describe, expect, it, vi } from "vitest";
import type { ShellApi } from "./shellApi";

// bridge.ts reads the shell's object once, at load, so each case installs its stand-in and loads afresh.
async function loadBridge(invoke: ShellApi["invoke"] | undefined) {
  vi.resetModules();
  vi.stubGlobal("zephloraShell", invoke ? ({ invoke } as Partial<ShellApi>) : undefined);
  return import("./bridge");
}

afterEach(() => vi.unstubAllGlobals());

describe("callHost", () => {
  it("sends the command and its arguments as given and resolves with the reply", async () => {
    const invoke = vi.fn(async () => ({ folder: "/replays", settings: { Zoom: 100 } }));
    const { callHost } = await loadBridge(invoke);
    await expect(callHost("configure", { value: { Zoom: 125 } })).resolves.toEqual({
      folder: "/replays",
      settings: { Zoom: 100 },
    });
    expect(invoke).toHaveBeenCalledWith("configure", { value: { Zoom: 125 } });
  });

  it("sends no arguments when called without them", async () => {
    const invoke = vi.fn(async () => null);
    const { callHost } = await loadBridge(invoke);
    await callHost("config");
    expect(invoke).toHaveBeenCalledWith("config", undefined);
  });

  it("resolves a raw reply with the byte buffer itself, not JSON", async () => {
    const bytes = new Uint8Array([0x92, 0x01, 0xff]).buffer;
    const { callHost } = await loadBridge(async () => bytes);
    const reply = await callHost("read_replay", { path: "/r/a.reply" });
    expect(reply).toBe(bytes);
    expect([...new Uint8Array(reply)]).toEqual([0x92, 0x01, 0xff]);
  });

  it("rejects with the host's failure text unchanged", async () => {
    const { callHost } = await loadBridge(() => Promise.reject("Command Link not found"));
    await expect(callHost("link", { name: "website" })).rejects.toBe("Command Link not found");
  });

  it("sends each request at once, without waiting for earlier replies", async () => {
    const pending: string[] = [];
    const { callHost } = await loadBridge((command) => {
      pending.push(command);
      return new Promise(() => {});
    });
    void callHost("install_art");
    void callHost("config");
    expect(pending).toEqual(["install_art", "config"]);
  });

  it("fails every call when the page runs outside the shell", async () => {
    const { callHost, shellApi } = await loadBridge(undefined);
    await expect(callHost("config")).rejects.toBe("The desktop shell is not available");
    await expect(shellApi.emit("native-smoke-stage", "x")).rejects.toBe("The desktop shell is not available");
  });
});
