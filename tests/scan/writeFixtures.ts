// Writes the end-to-end test's replay folder: drafted matches that all share the local player's goddess
// candidates (so the views show them as one combination), matches that are not drafted, and one broken
// file. Prints what the page must show, decoded with the decoder's own buildGame.
//
//   npx tsx tests/scan/writeFixtures.ts <folder> initial|later
import { createHash } from "node:crypto";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { encodeReplay, realisticMatch, type Plain } from "../fixtures/replays";
import { buildGame } from "../../web/worker/buildGame";

const candidates = [3, 7, 11];
const chosen = [3, 11];

/** A short drafted match whose local side drafted `chosen` out of `candidates`. */
function match(seed: number, drafted: boolean): Uint8Array {
  const replay = realisticMatch(seed, { records: 60 });
  replay.CharaIds = candidates;
  const mySide = replay.LocalPlayerId === 1 ? 0 : 1;
  const players = (replay.InitData as { PlayersData: { CharaIds: Plain }[] }).PlayersData;
  players[mySide].CharaIds = chosen;
  // Two offered goddesses instead of three: the opponent did not draft, so neither did the match.
  if (!drafted) replay.OpponentCharaIds = (replay.OpponentCharaIds as number[]).slice(0, 2);
  return encodeReplay(replay).slice();
}

const [folder, batch] = process.argv.slice(2);
const initial = [
  ...[1, 2, 3, 4, 5].map((seed) => ({ name: `drafted-${seed}.reply`, seed, drafted: true })),
  ...[21, 22].map((seed) => ({ name: `casual-${seed}.reply`, seed, drafted: false })),
];
const later = [{ name: "later-drafted.reply", seed: 40, drafted: true }];
// "later" adds one drafted match to a folder that holds the initial ones; what it prints covers both.
const written = batch === "later" ? later : initial;
const plan = batch === "later" ? [...initial, ...later] : initial;

let wins = 0;
let losses = 0;
let listed = 0;
for (const { name, seed, drafted } of plan) {
  const bytes = match(seed, drafted);
  const hash = createHash("sha256").update(bytes).digest("hex").toUpperCase();
  const built = buildGame(bytes, hash);
  if ("error" in built || built.game.IsDraft !== drafted) throw new Error(`fixture ${name} does not decode as planned`);
  if (written.some((planned) => planned.name === name)) writeFileSync(join(folder, name), bytes);
  if (!drafted) continue;
  listed += 1;
  if (built.game.Result === "Win") wins += 1;
  if (built.game.Result === "Loss") losses += 1;
}
if (batch !== "later") writeFileSync(join(folder, "broken.reply"), encodeReplay([1, 2, 3]));
console.log(JSON.stringify({ listed, wins, losses }));
