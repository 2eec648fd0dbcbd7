// The self-test script's body. The host wraps it in an asynchronous function that starts itself at once,
// after defining WEBSITE (the web site's bare address) and WEBSITE_HOST (its host name). It finds its way
// through the page by the views' class names and element order; every wait gives up after 30 s.
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const emit = (name, payload) => window.zephloraShell.emit(name, payload);
const waitFor = async (check, message) => {
  const deadline = Date.now() + 30000;
  for (;;) {
    const found = check();
    if (found) return found;
    if (Date.now() >= deadline) {
      const bar = document.querySelector(".error");
      const shown = bar ? bar.textContent : "";
      throw new Error(shown ? shown : message);
    }
    await sleep(100);
  }
};
let failure = null;
try {
  await emit("native-smoke-stage", "Waiting for fixture deck");
  const exportButton = await waitFor(() => document.querySelector(".deckhead .link"), "Fixture deck did not render");
  const drag = document.querySelector(".titlebar .title-drag");
  const icon = drag ? drag.firstElementChild : null;
  const title = icon ? icon.nextSibling : null;
  if (
    !icon ||
    icon.getAttribute("src") !== "petalune-transparent.svg" ||
    !title ||
    (title.textContent || "").trim() !== "zephlora"
  ) {
    throw new Error("The title bar icon should precede the zephlora name");
  }
  await waitFor(() => icon.naturalWidth > 0, "The title bar icon did not load");
  const site = document.querySelector(".titlebar a");
  const options = site ? site.nextElementSibling : null;
  if (!site || site.href !== WEBSITE + "/" || !options || !(options.textContent || "").includes("Options")) {
    throw new Error(WEBSITE_HOST + " link should appear to the left of Options");
  }
  exportButton.click();
  await emit("native-smoke-stage", "Opening deck export");
  const copyButton = await waitFor(
    () => document.querySelector(".dialog.actions button"),
    "Export dialog did not open",
  );
  copyButton.click();
  await emit("native-smoke-stage", "Waiting for clipboard export");
  await waitFor(() => !document.querySelector(".dialog.actions"), "Clipboard export did not finish");
} catch (error) {
  failure = String(error);
}
await emit("native-smoke-finished", failure);
