import { chromium } from "playwright-core";
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const page = await browser.newPage({ viewport: { width: 1350, height: 806 } });
page.on("console", (m) => console.log("console:", m.text()));
page.on("pageerror", (e) => console.log("pageerror:", e.message));
const lang = process.argv[2] ?? "en";
await page.goto(`file://${process.cwd()}/.harness/out/index.html#${lang}`);
await page.waitForSelector(".deckhead");
if (process.argv[3] === "hover") { await page.hover(".columns > article:last-child .strip"); }
if (process.argv[3] === "options") { await page.click(".titlebar > button"); }
await page.screenshot({ path: `/tmp/views_shots/harness-${lang}-${process.argv[3] ?? "main"}.png` });
const metrics = await page.evaluate(() => ({ scrollH: document.documentElement.scrollHeight, clientH: document.documentElement.clientHeight, bodyScroll: document.body.scrollHeight }));
console.log(JSON.stringify(metrics));
await browser.close();
