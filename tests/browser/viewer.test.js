// Drives the viewer of `opsui-sim serve` in the system's Chromium: plays the activities panel's
// scenario to its first screenshot, clicks a row on the screen, checks that its notice appears,
// makes checks from the page (a calls expectation from a transcript line, shown and text ones
// from the view pointed at, a screenshot with its golden), saves the steps and plays the saved
// scenario with `opsui-sim run`, which must write the same transcript with every check holding;
// then looks at the page at a phone's width. Usage: node viewer.test.js OPSUI_SIM SCENARIO WORK_DIR [PICTURE.png]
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
// The scenario is copied into the server's folder with its fixtures and goldens, so that the
// goldens the page makes lie inside the folder as the viewer requires.
function startServer() {
  const from = path.dirname(scenario);
  const name = path.basename(scenario, ".json");
  fs.copyFileSync(scenario, path.join(work, path.basename(scenario)));
  fs.cpSync(path.join(from, "fixtures"), path.join(work, "fixtures"), { recursive: true });
  fs.cpSync(path.join(from, "golden", name), path.join(work, "golden", name), { recursive: true });
  const server = spawn(sim, ["serve", path.basename(scenario), "--port", "0"], { cwd: work, stdio: ["ignore", "pipe", "pipe"] });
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
    check(steps === 43, "the loaded scenario has " + steps + " steps");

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

    // The transcript filter hides the debug logs of the step, and shows them again.
    const debugLines = () => page.evaluate(() => Array.from(document.querySelectorAll("#steps li.recorded .tline code"))
      .filter((c) => c.textContent.includes("Logger.debug")).length);
    check((await debugLines()) === 0, "debug logs shown with the filter on");
    await page.click("#hide-debug");
    check((await debugLines()) > 0, "no debug logs shown with the filter off");
    await page.click("#hide-debug");

    // From a transcript line, a calls expectation; from the view pointed at, shown and text ones.
    const playedNow = async () => page.evaluate(() => window.opsuiViewer.state.played);
    const lastStep = async () => page.evaluate(() => {
      const s = window.opsuiViewer.state;
      return s.steps[s.played - 1];
    });
    let before = await playedNow();
    v = await version(page);
    await page.locator("#steps li.recorded .tline", { hasText: "DataAllRequest.setCurrentActInfo" }).first()
      .locator("button.expect-calls").click();
    await waitForVersionAfter(page, v);
    let made = await lastStep();
    check(made.step.expect && made.step.expect.calls[0].host === "DataAllRequest.setCurrentActInfo" && !made.failed &&
      made.line.endsWith(": ok"), "the calls expectation made from a line: " + JSON.stringify(made));
    const title = await page.evaluate(() => window.opsuiViewer.views.find((w) => w.id === 101));
    const titleAt = await pagePoint(page, title.bounds[0] + title.bounds[2] / 2, title.bounds[1] + title.bounds[3] / 2);
    await page.mouse.move(titleAt.x, titleAt.y);
    for (const [key, kind] of [["s", "shown"], ["t", "text"]]) {
      v = await version(page);
      await page.keyboard.press(key);
      await waitForVersionAfter(page, v);
      made = await lastStep();
      check(made.step.expect && made.step.expect[kind] && !made.failed, "the " + kind + " expectation: " + JSON.stringify(made));
    }
    check((await playedNow()) === before + 3, "three checks recorded");

    // A screenshot with its golden, written into the folder now and compared when replayed.
    await page.check("#golden-shot");
    v = await version(page);
    await page.click("#screenshot");
    await waitForVersionAfter(page, v);
    made = await lastStep();
    check(made.step.golden && fs.existsSync(path.join(work, made.step.golden)), "no golden written: " + JSON.stringify(made));

    // Half a second later, as a player would see it; the picture of the viewer is taken here.
    // Two clock steps one after another are one.
    before = await playedNow();
    for (const ms of ["1000", "100"]) {
      v = await version(page);
      await page.click('button[data-advance="' + ms + '"]');
      await waitForVersionAfter(page, v);
    }
    made = await lastStep();
    check((await playedNow()) === before + 1 && made.step.advance === 1100, "the clock steps: " + JSON.stringify(made));
    await page.mouse.move(at.x, at.y);
    if (picture) await page.screenshot({ path: picture });

    // Saved and played back by `opsui-sim run`: the same transcript.
    await page.fill("#save-path", "browser-recorded.json");
    await page.click("#save");
    await page.waitForFunction(() => document.getElementById("notice").textContent.startsWith("saved"));
    const live = await page.evaluate(() => window.opsuiViewer.transcript());
    // Every check made on the page holds when played back (exit status 0).
    const run = execFileSync(sim, ["run", "browser-recorded.json", "--out", "replay"], { cwd: work, stdio: "pipe" }).toString();
    const replayed = fs.readFileSync(path.join(work, "replay", "transcript.jsonl"), "utf8");
    check(replayed === live, "the saved scenario played to another transcript");
    check(/expectations failed \(of [45] checked\)/.test(run), "the replay checked: " + run.split("\n").slice(-2).join(" "));

    // At a phone's width the controls go under the screen and nothing is wider than the page.
    const phone = await browser.newPage({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
    phone.on("pageerror", (e) => problems.push(e.message));
    await phone.goto(address);
    await phone.waitForFunction(() => document.body.dataset.version !== undefined, null, { timeout: WAIT_MS });
    const fit = await phone.evaluate(() => ({
      width: document.documentElement.scrollWidth,
      screenBottom: document.getElementById("screen-box").getBoundingClientRect().bottom,
      screenWidth: document.getElementById("screen").getBoundingClientRect().width,
      sideTop: document.getElementById("side").getBoundingClientRect().top,
    }));
    check(fit.width <= 390 && fit.sideTop >= fit.screenBottom - 1 && fit.screenWidth > 300,
      "at a phone's width: " + JSON.stringify(fit));
    await phone.close();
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
