// Small fakes for the view tests: a facade with a settable state, match records and tables.
import { render, waitFor } from "@testing-library/preact";
import { expect } from "vitest";
import type { AppApi, AppState, SettingsPatch } from "../host/appApi";
import type { GameRecord } from "../worker/gameRecord";
import { App } from "./App";
import { ViewEnvContext, type ViewEnv } from "./env";
import type { ViewTables } from "./tables";

export const tables: ViewTables = {
  goddessRoster: {
    ko: ["", ...Array.from({ length: 26 }, (_, i) => `여신${i + 1}`)],
    en: ["", ...Array.from({ length: 26 }, (_, i) => `Goddess${i + 1}`)],
    ja: ["", ...Array.from({ length: 26 }, (_, i) => `女神${i + 1}`)],
  },
  cardNames: {
    na_01_alpha_o_n_1: ["알파 일", "アルファ一", "Alpha One"],
    na_01_alpha_o_n_2: ["알파 이", "アルファ二", "Alpha Two"],
    na_01_alpha_o_s_1: ["알파 비장", "アルファ切札", "Alpha Special"],
    na_02_beta_a1_n_1: ["베타 일", "ベータ一", ""],
  },
  cardTypes: {
    na_01_alpha_o_n_1: [1, 0],
    na_01_alpha_o_n_2: [2, 1],
    na_01_alpha_o_s_1: [3, 2],
    na_02_beta_a1_n_1: [1, 0],
  },
};

let serial = 0;

/** A drafted match; fields not given are plain and complete. */
export function game(fields: Partial<GameRecord> = {}): GameRecord {
  serial++;
  return {
    Hash: `H${String(serial).padStart(4, "0")}`,
    Mine: "1,2",
    Opponent: "4,5",
    MyCandidates: "1,2,3",
    OpponentCandidates: "4,5,6",
    IsDraft: true,
    WentFirst: true,
    Cycle: 3,
    FinalTurn: 7,
    Result: "Win",
    Normal: ["na_01_alpha_o_n_1", "na_01_alpha_o_n_2"],
    Special: ["na_01_alpha_o_s_1"],
    OtherNormal: ["na_02_beta_a1_n_1"],
    OtherSpecial: [],
    Status: ["complete", "complete"],
    Unclassified: [],
    Metadata: [
      { types: {}, costs: { na_01_alpha_o_s_1: 4 } },
      { types: {}, costs: {} },
    ],
    Cards: [],
    Time: 1_700_000_000,
    ...fields,
  };
}

export function snapshot(fields: Partial<AppState> = {}): AppState {
  return {
    folder: "/replays",
    settings: { Language: "en", Zoom: 100, Images: "", ShareReplays: false },
    games: [],
    replayLoading: false,
    keys: [],
    editions: {},
    artStatus: "imagesReady",
    artFailure: "",
    downloadMB: 0,
    locale: "en-US",
    ...fields,
  };
}

/** A facade whose state the test sets; `notify` runs the change subscribers as the bridge would. */
export class FakeApi implements AppApi {
  current: AppState | Error;
  calls: Array<[string, unknown?]> = [];
  /** what the action methods answer; a rejection shows in the error bar */
  answer: () => Promise<unknown> = () => Promise.resolve(undefined);
  private subscribers = new Set<() => void>();

  constructor(state: AppState | Error = snapshot()) {
    this.current = state;
  }
  state() {
    return this.current instanceof Error ? Promise.reject(this.current) : Promise.resolve({ ...this.current });
  }
  art(key: string) {
    return `asset://art/${key}.png`;
  }
  changed(fn: () => void) {
    this.subscribers.add(fn);
    return () => void this.subscribers.delete(fn);
  }
  notify(next?: Partial<AppState>) {
    if (next && !(this.current instanceof Error)) this.current = { ...this.current, ...next };
    for (const fn of [...this.subscribers]) fn();
  }
  private act(name: string, argument?: unknown) {
    this.calls.push(argument === undefined ? [name] : [name, argument]);
    return this.answer() as Promise<never>;
  }
  folder() {
    return this.act("folder");
  }
  files() {
    return this.act("files");
  }
  images() {
    return this.act("images");
  }
  settings(patch: SettingsPatch) {
    return this.act("settings", patch);
  }
  refresh() {
    return this.act("refresh");
  }
  link(name: string) {
    return this.act("link", name);
  }
  export(uri: string, copy: boolean) {
    return this.act("export", { uri, copy });
  }
}

export interface WindowCalls {
  calls: string[];
}

export function env(api: AppApi, fields: Partial<ViewEnv> = {}): ViewEnv & WindowCalls {
  const calls: string[] = [];
  const op = (name: string) => () => {
    calls.push(name);
    return Promise.resolve();
  };
  return {
    api,
    shellWindow: {
      startDragging: op("startDragging"),
      minimize: op("minimize"),
      toggleMaximize: op("toggleMaximize"),
      close: op("close"),
    },
    tables,
    ownWindowControls: true,
    websiteUrl: "https://zephlora.example.org",
    creditLine: "Commons Licence / Publisher, Illustrator",
    now: () => new Date(2026, 11, 17, 12, 0, 0).getTime(),
    renderJpeg: async () => "data:image/jpeg;base64,/9j/",
    calls,
    ...fields,
  };
}

export function renderApp(api: FakeApi, fields: Partial<ViewEnv> = {}) {
  const viewEnv = env(api, fields);
  const result = render(
    <ViewEnvContext.Provider value={viewEnv}>
      <App />
    </ViewEnvContext.Provider>,
  );
  return { ...result, env: viewEnv };
}

/** Renders the App and waits until the frame with the facade's snapshot is drawn. */
export async function shown(api: FakeApi, fields: Partial<ViewEnv> = {}) {
  const view = renderApp(api, fields);
  await waitFor(() => expect(view.container.querySelector(".app-window")).not.toBeNull());
  return view;
}
