// Drives the real bridge from the page and reports every failed check to the host in one "result" event.
"use strict";
const shell = window.zephloraShell;
const failures = [];

function check(name, condition, detail) {
  if (!condition) failures.push(detail === undefined ? name : `${name}: ${detail}`);
}

async function rejectionOf(promise) {
  try {
    return { resolved: await promise };
  } catch (reason) {
    return { rejected: reason };
  }
}

function pattern(index) {
  return (index * 7 + 3) & 0xff;
}

function checkBytes(name, buffer, length) {
  check(`${name} is an ArrayBuffer`, buffer instanceof ArrayBuffer, Object.prototype.toString.call(buffer));
  if (!(buffer instanceof ArrayBuffer)) return;
  check(`${name} length`, buffer.byteLength === length, buffer.byteLength);
  const view = new Uint8Array(buffer);
  for (let i = 0; i < view.length; i++) {
    if (view[i] !== pattern(i)) {
      failures.push(`${name} byte ${i} is ${view[i]}`);
      return;
    }
  }
}

async function commandChecks() {
  const echoed = await shell.invoke("echo", { text: "h\u00e9llo \u2713", n: 5, list: [1, null, true] });
  check(
    "json reply",
    echoed &&
      echoed.got &&
      echoed.got.text === "h\u00e9llo \u2713" &&
      echoed.got.n === 5 &&
      JSON.stringify(echoed.got.list) === "[1,null,true]",
    JSON.stringify(echoed),
  );

  const bare = await shell.invoke("echo");
  check("a call without arguments sends an empty object", JSON.stringify(bare) === '{"got":{}}', JSON.stringify(bare));

  check("null reply", (await shell.invoke("nothing")) === null);

  checkBytes("raw reply", await shell.invoke("bytes", { name: "bytes.bin" }), 300000);
  checkBytes("empty raw reply", await shell.invoke("bytes", { name: "empty.bin" }), 0);

  // The page hands a file's bytes on to its decoder worker without a copy.
  const sent = await shell.invoke("bytes", { name: "bytes.bin" });
  const transfer = await rejectionOf(Promise.resolve().then(() => structuredClone(sent, { transfer: [sent] })));
  check("a raw reply can be transferred", transfer.resolved && sent.byteLength === 0, String(transfer.rejected));
  if (transfer.resolved) checkBytes("transferred raw reply", transfer.resolved, 300000);
  // Each reply has memory of its own, however many arrive.
  const [first, second] = await Promise.all([1, 2].map(() => shell.invoke("bytes", { name: "bytes.bin" })));
  new Uint8Array(second).fill(0);
  checkBytes("a raw reply after another", first, 300000);

  const failed = await rejectionOf(shell.invoke("fail"));
  check("failure text", failed.rejected === "Unknown replay", JSON.stringify(failed));

  const unknown = await rejectionOf(shell.invoke("Echo"));
  check("unknown command", unknown.rejected === "Command Echo not found", JSON.stringify(unknown));

  // Answered from other threads, in the order the host finishes them: the first call answers only once
  // the second has.
  const order = [];
  await Promise.all([
    shell.invoke("later", { value: 1, after: 2 }).then((v) => order.push(v)),
    shell.invoke("later", { value: 2 }).then((v) => order.push(v)),
  ]);
  check("replies from worker threads arrive as they finish", JSON.stringify(order) === "[2,1]", JSON.stringify(order));
}

async function eventChecks() {
  const ping = new Promise((resolve) => {
    const stop = shell.listen("ping", (event) => {
      stop();
      resolve(event.payload);
    });
  });
  await shell.emit("want-ping", { n: 3, text: '\u00e9"\\' });
  const payload = await ping;
  check("host event", payload && payload.n === 3 && payload.text === '\u00e9"\\', JSON.stringify(payload));

  const dropped = new Promise((resolve) => {
    const stop = shell.onDragDropEvent((event) => {
      stop();
      resolve(event.payload);
    });
  });
  await shell.emit("want-drop", null);
  // A guard far beyond the second a drag takes, so that a lost drop fails this check, not the whole run.
  const noDrop = new Promise((resolve) => setTimeout(() => resolve("no drop event within 120 s"), 120000));
  const drop = await Promise.race([dropped, noDrop]);
  check(
    "drop event",
    drop && drop.type === "drop" && JSON.stringify(drop.paths) === '["/tmp/a b.reply","/tmp/c.reply"]',
    JSON.stringify(drop),
  );
}

async function status(url) {
  try {
    return (await fetch(url)).status;
  } catch (error) {
    return `refused (${error})`;
  }
}

async function assetChecks() {
  const files = await shell.invoke("files");
  const granted = await fetch(shell.toAssetUrl(files.granted));
  check("granted asset status", granted.status === 200, granted.status);
  check("granted asset type", granted.headers.get("Content-Type") === "image/png", granted.headers.get("Content-Type"));
  check("granted asset bytes", (await granted.text()) === "granted picture");

  const spaced = await fetch(shell.toAssetUrl(files.spaced));
  check("granted asset with an escaped name", spaced.status === 200, spaced.status);

  const refused = [
    shell.toAssetUrl(files.secret),
    shell.toAssetUrl(files.folder) + "/../secret.txt",
    shell.toAssetUrl(files.folder) + "/%2E%2E/secret.txt",
    shell.toAssetUrl(files.folder) + "%2Fgranted.png",
    shell.toAssetUrl(files.link),
  ];
  for (const url of refused) {
    const answer = await status(url);
    check(`not granted: ${url}`, answer !== 200, answer);
  }

  // Saved again by an editor (renamed over): served again as it is now, without a new grant.
  await shell.invoke("save-granted");
  const saved = await fetch(shell.toAssetUrl(files.granted), { cache: "no-store" });
  check("granted asset saved again", saved.status === 200 && (await saved.text()) === "saved picture", saved.status);
  // Its folder swapped for a link to a private folder: nothing from there.
  await shell.invoke("swap-art-folder");
  const swapped = await fetch(shell.toAssetUrl(files.granted), { cache: "no-store" });
  check("granted asset behind a swapped folder", swapped.status !== 200, swapped.status);
}

async function windowState(expected) {
  // The window takes its new size when the display server has configured it: wait up to 120 s.
  let state;
  for (let attempt = 0; attempt < 1200; attempt++) {
    state = await shell.invoke("window_state");
    if (state.width === expected.width && state.height === expected.height) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return state;
}

// The page's viewport follows the window once the web process has taken the window's new size, after the
// window itself: wait for the resize that brings it to `expected` CSS pixels (up to 120 s).
function pageWidth(expected) {
  const reached = () => Math.abs(innerWidth - expected) <= 1;
  if (reached()) return Promise.resolve(innerWidth);
  return new Promise((resolve) => {
    const done = () => {
      clearTimeout(limit);
      removeEventListener("resize", onResize);
      resolve(innerWidth);
    };
    const onResize = () => {
      if (reached()) done();
    };
    const limit = setTimeout(done, 120000);
    addEventListener("resize", onResize);
  });
}

async function zoomChecks() {
  const start = await shell.invoke("window_state");
  check(
    "the window starts at its designed size",
    start.width === 1350 && start.height === 806 && start.zoom === 1,
    JSON.stringify(start),
  );
  check("the display's work area", start.workWidth === 1920 && start.workHeight === 1080, JSON.stringify(start));

  check("zoom 125", (await shell.invoke("zoom", { value: 125 })) === null);
  const zoomed = await windowState({ width: 1688, height: 1008 });
  check(
    "zoom 125 scales the page and the window",
    zoomed.zoom === 1.25 && zoomed.width === 1688 && zoomed.height === 1008,
    JSON.stringify(zoomed),
  );
  const width = await pageWidth(1350);
  check("the page keeps its designed width", Math.abs(width - 1350) <= 1, width);

  const invalid = await rejectionOf(shell.invoke("zoom", { value: 80 }));
  check("zoom 80", invalid.rejected === "Invalid zoom", JSON.stringify(invalid));

  await shell.invoke("zoom", { value: 100 });
  const back = await windowState({ width: 1350, height: 806 });
  check(
    "zoom 100 restores the designed size",
    back.zoom === 1 && back.width === 1350 && back.height === 806,
    JSON.stringify(back),
  );
}

async function clipboardCheck() {
  const back = await shell.invoke("clipboard");
  check(
    "a picture on the clipboard",
    back && back.width === 2 && back.height === 1 && JSON.stringify(back.first) === "[255,0,0]",
    JSON.stringify(back),
  );
}

async function frameCheck() {
  const answer = new Promise((resolve) => addEventListener("message", (event) => resolve(event.data), { once: true }));
  const frame = document.createElement("iframe");
  frame.src = "frame.html";
  document.body.append(frame);
  const data = await answer;
  check("a frame gets no shell object", data && data.frameHasShell === false, JSON.stringify(data));
}

// The host tells the page once the window has decided on the navigation, and reports any load it started.
async function navigationCheck() {
  const here = location.href;
  const decided = new Promise((resolve) => {
    const stop = shell.listen("navigation-decided", () => {
      stop();
      resolve();
    });
  });
  location.href = "https://example.invalid/";
  await decided;
  await shell.invoke("nothing");
  check("navigation away is refused", location.href === here, location.href);
}

// The web view's profile is kept between runs: the host's second run over the same profile expects the
// mark the first run left.
function profileMark() {
  const before = localStorage.getItem("bridge-test-mark");
  localStorage.setItem("bridge-test-mark", "kept");
  return before;
}

// What the page writes to its console reaches the host, one message at a time with its level; the host
// checks what arrived when the result comes, which travels the same way after these.
function consoleMessages() {
  console.error("bridge console: first line\nsecond line");
  console.warn("bridge console: a warning");
  console.error(new Error("bridge console: an error object"));
}

async function run() {
  consoleMessages();
  check("shell object", typeof shell === "object" && shell !== null);
  check("shell object is fixed", Object.isFrozen(shell));
  await commandChecks();
  await eventChecks();
  await assetChecks();
  await zoomChecks();
  await clipboardCheck();
  await frameCheck();
  await navigationCheck();
}

const markBefore = profileMark();
run()
  .catch((error) => failures.push(`threw: ${error}`))
  .finally(async () => {
    await shell.emit("result", { failures, markBefore });
    // Closing the window ends the application: the host's run returns only through this.
    await shell.window.close();
  });
