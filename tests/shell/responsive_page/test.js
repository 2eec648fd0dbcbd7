// Runs the host's scenario against the program's own commands and reports failed checks and figures.
"use strict";
const shell = window.zephloraShell;
const failures = [];
const measured = [];

function check(name, condition, detail) {
  if (!condition) failures.push(detail === undefined ? name : `${name}: ${detail}`);
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/// A guard against a call that never answers, far beyond what any call here takes.
const patience = 120000;

/// The outcome of a call as a value: {value}, {rejected} or, after `ms`, {pending: true}.
function within(promise, ms = patience) {
  const settled = promise.then(
    (value) => ({ value }),
    (rejected) => ({ rejected }),
  );
  return Promise.race([settled, pause(ms).then(() => ({ pending: true }))]);
}

/// Waits up to `ms` for `test` to accept what `read` gives; returns the last thing read.
async function until(read, test, ms = patience) {
  const deadline = performance.now() + ms;
  let seen = await read();
  while (!test(seen) && performance.now() < deadline) {
    await pause(100);
    seen = await read();
  }
  return seen;
}

/// `config` must answer while another party still holds up a command (the caller checks that it does).
async function configAnswersAtOnce(while_) {
  const started = performance.now();
  const answer = await within(shell.invoke("config"));
  const took = performance.now() - started;
  measured.push(`config answered in ${took.toFixed(1)} ms ${while_}`);
  check(`config answers ${while_}`, answer.value && typeof answer.value.folder === "string", JSON.stringify(answer));
}

/// Whether a promise has settled, read at any later moment.
function settledFlag(promise) {
  const flag = { settled: false };
  promise.then(
    () => (flag.settled = true),
    () => (flag.settled = true),
  );
  return flag;
}

const record = () => shell.invoke("test_record");

/// The stand-in browser stays open until the page releases it, after these checks.
async function link(scenario) {
  const sent = performance.now();
  const linked = shell.invoke("link", { name: "website" });
  const address = await until(record, (text) => text !== null);
  check("the default browser got the web site's address", address === scenario.website, JSON.stringify(address));
  await configAnswersAtOnce("while the default browser stays open");
  const outcome = await within(linked);
  measured.push(`link answered after ${(performance.now() - sent).toFixed(0)} ms, the browser still open`);
  check(
    "link answers null once the browser has been started, while it stays open",
    outcome.value === null,
    JSON.stringify(outcome),
  );
  await shell.invoke("test_release");
  const unknown = await within(shell.invoke("link", { name: "Website" }));
  check("an unknown link still fails with its text", unknown.rejected === "Unknown link", JSON.stringify(unknown));
}

const promptsShown = async () => ((await record()) || "").split("\n").filter((line) => line === "prompt").length;

async function sharing() {
  const key = shell.invoke("sharing_key", { newKey: null });
  const keySettled = settledFlag(key);
  const held = await until(record, (text) => text !== null && text.includes("held"));
  check(
    "the Secret Service has the request and holds it",
    held !== null && held.includes("held"),
    JSON.stringify(held),
  );
  await configAnswersAtOnce("while the Secret Service holds its answer");
  check("sharing_key waits for the Secret Service", !keySettled.settled);
  await shell.invoke("test_release");
  const answered = await within(key);
  check("sharing_key answers when the Secret Service does", answered.value === null, JSON.stringify(answered));

  // Now the key lies in a locked keyring and the player dismisses the unlock prompt.
  await shell.invoke("test_keyring_locked", { locked: true });
  const dismissed = await within(shell.invoke("sharing_key", { newKey: "key" }));
  check("a dismissed prompt fails the call", typeof dismissed.rejected === "string", JSON.stringify(dismissed));
  check("the prompt was shown once", (await promptsShown()) === 1, await promptsShown());
  for (let retry = 0; retry < 2; retry++) {
    const again = await within(shell.invoke("sharing_key", { newKey: "key" }));
    check("a retry fails with the same text", again.rejected === dismissed.rejected, JSON.stringify(again));
  }
  check("retries do not bring the prompt back", (await promptsShown()) === 1, await promptsShown());

  await shell.invoke("configure", { value: { ShareReplays: false } });
  await shell.invoke("configure", { value: { ShareReplays: true } });
  await within(shell.invoke("sharing_key", { newKey: "key" }));
  check("turning sharing on again asks again", (await promptsShown()) === 2, await promptsShown());

  // No key stored, and the keyring that would take a new one is locked: storing prompts, and the player
  // dismisses that too.
  await shell.invoke("test_keyring_locked", { locked: false });
  await shell.invoke("configure", { value: { ShareReplays: false } });
  await shell.invoke("configure", { value: { ShareReplays: true } });
  const unstored = await within(shell.invoke("sharing_key", { newKey: "key" }));
  check(
    "a dismissed prompt to store the key fails the call",
    typeof unstored.rejected === "string",
    JSON.stringify(unstored),
  );
  measured.push(
    `a dismissed unlock fails with "${dismissed.rejected}", a dismissed new keyring with "${unstored.rejected}"`,
  );
  check("the store prompt was shown", (await promptsShown()) === 3, await promptsShown());
  const retried = await within(shell.invoke("sharing_key", { newKey: "other" }));
  check(
    "a retry after a dismissed store prompt fails the same way",
    retried.rejected === unstored.rejected,
    JSON.stringify(retried),
  );
  check("the store prompt does not come back", (await promptsShown()) === 3, await promptsShown());
}

/// A small JPEG drawn by the page, as the export does.
function smallJpeg() {
  const canvas = document.createElement("canvas");
  canvas.width = 4;
  canvas.height = 3;
  const context = canvas.getContext("2d");
  context.fillStyle = "#c03";
  context.fillRect(0, 0, 4, 3);
  return canvas.toDataURL("image/jpeg");
}

async function pool(scenario) {
  const count = scenario.poolThreads + 2;
  const dialogs = [];
  for (let index = 0; index < count; index++) dialogs.push(shell.invoke("choose_folder", { images: true }));
  const open = await until(
    () => shell.invoke("test_dialogs"),
    (shown) => shown >= count,
  );
  check(`${count} folder dialogs are open`, open === count, open);
  await configAnswersAtOnce(`with ${count} folder dialogs open and ${scenario.poolThreads} pool threads`);

  const started = performance.now();
  const zoomed = await within(shell.invoke("zoom", { value: 100 }));
  const exported = await within(shell.invoke("export_image", { uri: smallJpeg(), copy: true }));
  measured.push(
    `zoom and export_image answered in ${(performance.now() - started).toFixed(0)} ms with the dialogs open`,
  );
  check("zoom answers while the dialogs are open", zoomed.value === null, JSON.stringify(zoomed));
  check("export_image answers while the dialogs are open", exported.value === null, JSON.stringify(exported));
}

const windowState = () => shell.invoke("test_window");

/// Each step starts once the window has settled: a late notice of the previous change from the window
/// manager could reach GTK after the next request, which GTK would then take as the manager's answer to it,
/// keeping the old size. A round trip through the manager brings every notice it sent before; these checks
/// are about where the window is placed, not that race.
const settle = () => shell.invoke("test_settle");

async function zoomTo(percent, expected) {
  check(`zoom ${percent}`, (await within(shell.invoke("zoom", { value: percent }))).value === null);
  const state = await until(windowState, (s) => Object.keys(expected).every((key) => s[key] === expected[key]));
  const shown = `${state.width} x ${state.height} at (${state.x}, ${state.y})`;
  await settle();
  measured.push(`zoom ${percent}: ${shown}`);
  check(
    `zoom ${percent} gives ${JSON.stringify(expected)}`,
    Object.keys(expected).every((key) => state[key] === expected[key]),
    shown,
  );
}

async function placeAt(x, y) {
  await shell.invoke("test_place", { x, y });
  const state = await until(windowState, (s) => s.x === x && s.y === y);
  await settle();
  check(`the window is placed at (${x}, ${y})`, state.x === x && state.y === y, JSON.stringify(state));
}

async function zoom() {
  // The worked sizes at scale factor 1 on a large work area (the display is 1920 x 1080).
  await placeAt(10, 10);
  for (const [percent, width, height] of [
    [75, 1013, 605],
    [90, 1215, 725],
    [100, 1350, 806],
    [110, 1485, 887],
  ]) {
    await zoomTo(percent, { width, height });
  }
  // Grown past the work area's right and bottom edges: moved back until the edges meet.
  await zoomTo(100, { width: 1350, height: 806 });
  await placeAt(600, 300);
  await zoomTo(110, { width: 1485, height: 887, x: 435, y: 193 });
  // Fully inside: stays.
  await zoomTo(100, { width: 1350, height: 806 });
  await placeAt(100, 50);
  await zoomTo(75, { width: 1013, height: 605, x: 100, y: 50 });
  // Larger than the work area: the work area's size, at its top-left corner.
  await zoomTo(200, { width: 1920, height: 1080, x: 0, y: 0 });
  const invalid = await within(shell.invoke("zoom", { value: 80 }));
  check("zoom 80", invalid.rejected === "Invalid zoom", JSON.stringify(invalid));
}

/// Loads an address as a picture: its size, or {failed: true}.
function loadPicture(address) {
  return new Promise((resolve) => {
    const picture = new Image();
    picture.onload = () => resolve({ width: picture.naturalWidth, height: picture.naturalHeight });
    picture.onerror = () => resolve({ failed: true });
    picture.src = address;
  });
}

const sorted = (list) => [...list].sort();

/// The art listing's walk is held at its first grant: meanwhile the window answers a synchronous command
/// and a second launch of the application, and the listing still answers with every picture afterwards.
/// Each check is made while the listing's reply is known to be outstanding, never against a clock.
async function art(scenario) {
  let listingAnswered = false;
  const listing = shell.invoke("art_files");
  listing.then(
    () => (listingAnswered = true),
    () => (listingAnswered = true),
  );
  const held = await until(
    () => shell.invoke("test_art_held"),
    (waiting) => waiting === true,
    60000,
  );
  check("the walk has reached its first grant", held === true, JSON.stringify(held));

  const config = await within(shell.invoke("config"), 60000);
  check(
    "config answers while the walk is under way",
    config.value && typeof config.value.folder === "string",
    JSON.stringify(config),
  );
  check("config answered before art_files", !listingAnswered);

  const before = await shell.invoke("test_activations");
  const launched = await within(shell.invoke("test_second_launch"), 60000);
  check("a second launch hands over and exits 0", launched.value === 0, JSON.stringify(launched));
  const after = await until(
    () => shell.invoke("test_activations"),
    (count) => count > before,
    60000,
  );
  check(
    "the window takes the second launch's activation while the walk is under way",
    after === before + 1,
    `${before} -> ${after}`,
  );
  check("the second launch reached the window before art_files answered", !listingAnswered);

  await shell.invoke("test_release");
  const listed = await within(listing, 60000);
  check(
    "art_files answers with the image folder's pictures once the walk ends",
    JSON.stringify(sorted(listed.value || [])) === JSON.stringify(sorted(scenario.pictures)),
    JSON.stringify(listed),
  );

  // The listed pictures load through the asset scheme; a picture that was not listed does not.
  for (const path of scenario.pictures) {
    const shown = await loadPicture(shell.toAssetUrl(path));
    check(`${path} loads as a 3 x 2 picture`, shown.width === 3 && shown.height === 2, JSON.stringify(shown));
  }
  const refused = await loadPicture(shell.toAssetUrl(scenario.unlisted));
  check("a picture that was not listed is refused", refused.failed === true, JSON.stringify(refused));
  measured.push(`art_files answered with ${(listed.value || []).length} pictures after a second launch and config`);
}

async function run() {
  const scenario = await shell.invoke("test_scenario");
  const scenarios = { link, sharing, pool, zoom, art };
  await scenarios[scenario.name](scenario);
}

run()
  .catch((error) => failures.push(`threw: ${error}`))
  .finally(() => shell.emit("result", { failures, measured }));
