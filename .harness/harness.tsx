import { render } from "preact";
import { App } from "../web/views/App";
import { ViewEnvContext } from "../web/views/env";
import { cardNames } from "../web/data/cardNames";
import { cardTypes } from "../web/data/cardTypes";
import { goddessRoster } from "../web/data/goddessRoster";
import { FakeApi, game, snapshot } from "../web/views/testFixtures";

const keys = Object.keys(cardNames);
const of = (g: string, kind: string) => keys.filter((k) => k.split("_")[1] === g && k.split("_")[4] === kind);
const deck = (a: string, b: string) => [...of(a, "n").slice(0, 4), ...of(b, "n").slice(0, 3)];
const specials = (a: string, b: string) => [...of(a, "s").slice(0, 2), ...of(b, "s").slice(0, 1)];
const mk = (i: number, mine: string, opp: string, cands: string, oc: string, result: any) => {
  const [a, b] = mine.split(",").map((n) => n.padStart(2, "0"));
  const [c, d] = opp.split(",").map((n) => n.padStart(2, "0"));
  const Normal = deck(a, b), Special = specials(a, b), OtherNormal = deck(c, d), OtherSpecial = specials(c, d);
  const costs = Object.fromEntries([...Special, ...OtherSpecial].map((k, j) => [k, j % 4]));
  return game({
    Mine: mine, Opponent: opp, MyCandidates: cands, OpponentCandidates: oc, Result: result,
    Normal, Special, OtherNormal, OtherSpecial,
    Metadata: [{ types: {}, costs }, { types: {}, costs }],
    Cards: [...Normal.map((k, j) => [0, k, j % 3, (j * 7) % 5, j % 4, j % 2] as any), ...OtherNormal.map((k, j) => [1, k, j % 2, (j * 3) % 4, 1, 0] as any)],
    Time: Date.now() / 1000 - i * 40000, WentFirst: i % 2 === 0, Cycle: 3 + (i % 3), FinalTurn: 8 + i,
  });
};
const games = [
  mk(0, "1,2", "4,5", "1,2,3", "4,5,6", "Win"),
  mk(1, "1,3", "7,8", "1,2,3", "7,8,9", "Loss"),
  mk(2, "10,12", "4,6", "10,11,12", "4,5,6", "Win"),
  mk(3, "2,3", "14,15", "1,2,3", "13,14,15", "Win"),
  mk(4, "11,12", "20,21", "10,11,12", "20,21,22", "Draw"),
];
const api = new FakeApi(snapshot({ games, artStatus: "imagesReady", replayLoading: true,
  settings: { Language: (location.hash.slice(1) || "en"), Zoom: 100, Images: "", ShareReplays: false } }));
const env = {
  api, tables: { goddessRoster, cardNames, cardTypes }, ownWindowControls: true,
  websiteUrl: "https://zephlora.example.org", creditLine: "Commons Licence / Publisher, Illustrator", now: () => Date.now(),
  shellWindow: { startDragging: async () => {}, minimize: async () => {}, toggleMaximize: async () => {}, close: async () => {} },
};
render(<ViewEnvContext.Provider value={env}><App /></ViewEnvContext.Provider>, document.getElementById("root")!);
