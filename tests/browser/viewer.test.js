// Drives the viewer of `opsui-sim serve` in the system's Chromium: plays the activities panel's
// scenario to its first screenshot, clicks a row on the screen, checks that its notice appears,
// saves the steps and plays the saved scenario with `opsui-sim run`, which must write the same
// transcript. Usage: node viewer.test.js OPSUI_SIM SCENARIO WORK_DIR [PICTURE.png]
// Exit status 77: no Chromium on PATH (the test is skipped).
"use strict";

const { chromium } = require("playwright-core");
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");

const [sim, scenario, work, picture] = process.argv.slice(2).map((a) => (a ? path.resolve(a) : a));
const ROW = "限时充值返利";
// Generous: on a machine busy with other builds a step can take long.
const WAIT_MS = 240000;

function findChromium() {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch (e) {
        // not here
      }
    }
  }
  return null;
}

// Starts the server in `work` and resolves with the page's address it prints.
function startServer() {
  const server = spawn(sim, ["serve", scenario, "--port", "0"], { cwd: work, stdio: ["ignore", "pipe", "pipe"] });
  let out = "";
  let err = "";
  server.stderr.on("data", (d) => (err += d));
  const url = new Promise((resolve, reject) => {
    server.stdout.on("data", (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\/\?token=[0-9a-f]+/);
      if (m) resolve(m[0]);
    });
    server.on("error", (e) => reject(new Error("the server did not start: " + e.message)));
    server.on("exit", (code) => reject(new Error("the server ended (" + code + "): " + err)));
    // Unreferenced, so a finished test does not stay alive waiting for it.
    setTimeout(() => reject(new Error("the server printed no address: " + out + err)), WAIT_MS).unref();
  });
  return { server, url };
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

async function waitForVersionAfter(page, version) {
  await page.waitForFunction((v) => Number(document.body.dataset.version || -1) > v, version, { timeout: WAIT_MS });
}

async function version(page) {
  return Number(await page.evaluate(() => document.body.dataset.version || -1));
}

// The CSS point on the page of a device point on the screen.
async function pagePoint(page, x, y) {
  const box = await page.locator("#overlay").boundingBox();
  const screen = await page.evaluate(() => window.opsuiViewer.state.screen);
  return { x: box.x + (x * box.width) / screen.width, y: box.y + (y * box.height) / screen.height };
}

async function main() {
  const executablePath = findChromium();
  if (!executablePath) {
    console.log("no chromium on PATH: skipped");
    process.exit(77);
  }
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  const { server, url } = startServer();
  const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
  let browser;
  try {
    const address = await url;
    browser = await chromium.launch({ executablePath, args, headless: true });
    const page = await browser.newPage({ viewport: { width: 1600, height: 900 } });
    page.setDefaultTimeout(WAIT_MS);
    const problems = [];
    page.on("pageerror", (e) => problems.push(e.message));

    // Without its token the address is refused.
    const refused = await page.goto(address.replace(/\?token=.*/, ""));
    check(refused.status() === 403, "the page without the token answered " + refused.status());

    await page.goto(address);
    await page.waitForFunction(() => document.body.dataset.version !== undefined, null, { timeout: WAIT_MS });
    const steps = await page.evaluate(() => window.opsuiViewer.state.steps.length);
    check(steps === 29, "the loaded scenario has " + steps + " steps");

    // Play to the first screenshot: the panel shows its rows.
    let v = await version(page);
    await page.fill("#play-to", "4");
    await page.click("#play-to-button");
    await waitForVersionAfter(page, v);
    const row = await page.evaluate((text) => window.opsuiViewer.views.find((w) => w.text === text), ROW);
    check(row, "no row " + ROW + " on the screen");

    // Pointing at the row names it; a click on it taps it and opens its notice.
    const [x, y, w, h] = row.bounds;
    const at = await pagePoint(page, x + w / 4, y + h / 2);
    await page.mouse.move(at.x, at.y);
    await page.waitForFunction((text) => document.getElementById("hover-info").textContent.includes(text), ROW);
    v = await version(page);
    await page.mouse.click(at.x, at.y);
    await waitForVersionAfter(page, v);
    const notice = await page.textContent("#notice");
    check(notice.includes('tap {"text": "' + ROW + '"}'), "the notice says " + notice);
    const noticeShown = await page.evaluate(() => window.opsuiViewer.views.some((view) => view.id === 101));
    check(noticeShown, "the row's notice page is not shown");
    const last = await page.evaluate(() => {
      const s = window.opsuiViewer.state;
      return s.steps[s.played - 1];
    });
    check(last.recorded && last.transcript.some((l) => l.host === "DataAllRequest.setCurrentActInfo"),
      "the tap's step has no transcript of the notice: " + JSON.stringify(last));
    const listed = await page.locator("#steps li.played.recorded").count();
    check(listed === 1, "the steps list shows " + listed + " recorded steps");

    // Half a second later, as a player would see it; the picture of the viewer is taken here.
    v = await version(page);
    await page.click('button[data-advance="1000"]');
    await waitForVersionAfter(page, v);
    await page.mouse.move(at.x, at.y);
    if (picture) await page.screenshot({ path: picture });

    // Saved and played back by `opsui-sim run`: the same transcript.
    await page.fill("#save-path", "browser-recorded.json");
    await page.click("#save");
    await page.waitForFunction(() => document.getElementById("notice").textContent.startsWith("saved"));
    const live = await page.evaluate(() => window.opsuiViewer.transcript());
    execFileSync(sim, ["run", "browser-recorded.json", "--out", "replay"], { cwd: work, stdio: "pipe" });
    const replayed = fs.readFileSync(path.join(work, "replay", "transcript.jsonl"), "utf8");
    check(replayed === live, "the saved scenario played to another transcript");
    check(problems.length === 0, "the page failed: " + problems.join("; "));
    console.log("viewer in the browser: ok (" + live.split("\n").length + " transcript lines replayed)");
  } finally {
    if (browser) await browser.close();
    server.kill("SIGINT");
  }
}

main().catch((e) => {
  console.error("viewer in the browser: " + e.message);
  process.exit(1);
});
