// The page set up against a stand-in host, a decoder worker of the test's choice and a hand-driven timer.
import { vi } from "vitest";
import type { DecoderWorker } from "../../library/decodeReplay";
import { StandInHost } from "../../library/testing/standInHost";
import { createPage, type PageEnvironment } from "../startup/assemblePage";
import type { DragDropPayload, ShellEvent } from "../shellApi";
import { initialState } from "../state";
import type { HostConfig } from "../types";

export const standInConfig: HostConfig = {
  folder: "/replays",
  settings: { Images: "", Language: "en", ShareReplays: null, Zoom: 110 },
};

export function standInPage(worker: DecoderWorker, adjust?: (env: PageEnvironment) => void, host = new StandInHost()) {
  host.answers.set("config", () => structuredClone(standInConfig));
  host.answers.set("zoom", () => null);
  host.answers.set("art_files", () => ["/data/commons-cards/c1.png"]);

  const state = initialState();
  const changeBus = new EventTarget();
  const notifications = { count: 0 };
  const subscriptions: string[] = [];
  let dropHandler: ((event: ShellEvent<DragDropPayload>) => Promise<void>) | undefined;
  const timers: { run: () => void; ms: number }[] = [];
  const keys = new EventTarget();

  const env: PageEnvironment = {
    callHost: host.callHost,
    shell: {
      listen: (event) => {
        subscriptions.push(event);
        return () => {};
      },
      onDragDropEvent: (handler) => {
        subscriptions.push("drag-drop");
        dropHandler = handler as typeof dropHandler;
        return () => {};
      },
      toAssetUrl: (path) => `asset://localhost/${encodeURIComponent(path)}`,
    },
    state,
    changeBus,
    notifyChanged: () => {
      notifications.count += 1;
      changeBus.dispatchEvent(new Event("changed"));
    },
    decoderWorker: worker,
    art: {
      listArt: vi.fn(async () => {
        const paths = (await env.callHost("art_files")) as string[];
        state.artIndex = { paths: Object.fromEntries(paths.map((path) => ["c1", path])), editions: { c2: "c1" } };
        return true;
      }),
      prepareArt: vi.fn(async () => {}),
      artProgress: vi.fn(),
    },
    sharer: { sync: vi.fn(async () => {}), pause: vi.fn() },
    keys,
    setInterval: (run, ms) => timers.push({ run, ms }),
    console: { error: vi.fn() },
    locale: () => "en-US",
  };

  adjust?.(env);
  const page = createPage(env);
  const drop = (payload: DragDropPayload) => dropHandler!({ payload });
  /** Waits until every scan queued so far has ended: a scan queued now runs after all earlier ones. */
  const scansEnded = () => page.library.queueScan().catch(() => {});
  return { host, state, env, page, notifications, subscriptions, timers, keys, drop, scansEnded };
}
