// The viewer's page: shows the simulated screen, turns clicks and drags on it into taps and
// swipes, and drives the clock, the module's operations and the loaded scenario through the
// viewer's API. Plain script, no framework.
"use strict";

const token = new URLSearchParams(location.search).get("token") || "";
let driver = "";
let state = null;
let views = [];
let operations = [];
let busy = false;

const $ = (id) => document.getElementById(id);
const screenImg = $("screen");
const overlay = $("overlay");

function notice(text, isError) {
  const box = $("notice");
  box.textContent = text;
  box.className = isError ? "error" : "";
}

async function api(method, name, body) {
  const headers = { "X-Opsui-Token": token, "X-Opsui-Driver": driver };
  if (body !== undefined) headers["Content-Type"] = "application/json";
  const res = await fetch("/api/" + name, {
    method, headers, body: body === undefined ? undefined : JSON.stringify(body),
  });
  const type = res.headers.get("Content-Type") || "";
  const data = type.startsWith("application/json") ? await res.json() : await res.text();
  if (!res.ok) {
    const message = (data && data.error) || res.status + " " + res.statusText;
    throw new Error(message);
  }
  return data;
}

// Runs one action at a time; its answer's state redraws the page.
async function act(name, body, describe) {
  if (busy) return;
  busy = true;
  document.body.classList.add("busy");
  try {
    const answer = await api("POST", name, body || {});
    if (answer.state) await show(answer.state);
    if (answer.step) {
      const s = answer.step;
      notice((s.failed ? "failed: " : "") + "[" + s.index + "] " + s.line, s.failed);
    } else if (describe) {
      notice(describe(answer), false);
    }
    return answer;
  } catch (e) {
    notice(e.message, true);
  } finally {
    busy = false;
    document.body.classList.remove("busy");
  }
}

function screenUrl() {
  return "/api/screen.png?token=" + encodeURIComponent(token) + "&driver=" + encodeURIComponent(driver) +
    "&v=" + state.version;
}

async function show(newState) {
  state = newState;
  $("scenario-name").textContent = state.name;
  $("clock").textContent = "t = " + state.t + " ms" + (state.nextDue === null ? "" : ", next work at " + state.nextDue + " ms");
  if (state.stopped) notice("the run stopped: " + state.error + " (restart to play again)", true);
  renderSteps();
  const loaded = new Promise((resolve) => {
    screenImg.onload = resolve;
    screenImg.onerror = resolve;
  });
  screenImg.src = screenUrl();
  const [viewList] = await Promise.all([api("GET", "views"), loaded]);
  views = viewList;
  fitOverlay();
  drawHover(null);
  document.body.dataset.version = String(state.version);
}

function renderSteps() {
  const list = $("steps");
  list.textContent = "";
  state.steps.forEach((s) => {
    const li = document.createElement("li");
    li.className = [s.played ? "played" : "pending", s.recorded ? "recorded" : "", s.failed ? "failed" : ""].join(" ");
    li.dataset.index = s.index;
    const head = document.createElement("div");
    head.className = "step";
    head.textContent = JSON.stringify(s.step);
    li.appendChild(head);
    if (s.line) {
      const line = document.createElement("div");
      line.className = "line";
      line.textContent = s.line;
      li.appendChild(line);
    }
    if (s.transcript.length > 0) {
      const details = document.createElement("details");
      details.open = s.index === state.played - 1;
      const summary = document.createElement("summary");
      const shown = s.transcript.filter((l) => !hideDebug() || !isDebug(l));
      const hidden = s.transcript.length - shown.length;
      summary.textContent = s.transcript.length + " transcript lines" + (hidden > 0 ? " (" + hidden + " debug logs hidden)" : "");
      details.appendChild(summary);
      shown.forEach((l) => details.appendChild(transcriptLine(l)));
      li.appendChild(details);
    }
    list.appendChild(li);
  });
  $("play-to").max = String(state.steps.length);
  $("step-next").disabled = state.played >= state.steps.length;
  // The step played last stays in sight, with the next ones below it.
  const current = list.children[Math.max(0, state.played - 1)];
  if (current) current.scrollIntoView({ block: "center" });
}

// --- transcript lines: the filter and the calls expectation made from a line ---

function hideDebug() { return $("hide-debug").checked; }
function isDebug(line) { return line.host === "Logger.debug"; }

// What a calls expectation asks of a line: its kind and what tells it apart, not its time or step.
function callsEntry(line) {
  if (line.host !== undefined) return line.args === undefined ? { host: line.host } : { host: line.host, args: line.args };
  for (const key of ["deliver", "console", "error"]) {
    if (line[key] !== undefined) return { [key]: line[key] };
  }
  return null;
}

function transcriptLine(l) {
  const row = document.createElement("div");
  row.className = "tline";
  const code = document.createElement("code");
  code.textContent = JSON.stringify(l);
  row.appendChild(code);
  const entry = callsEntry(l);
  if (entry) {
    const b = document.createElement("button");
    b.className = "expect-calls";
    b.textContent = "expect";
    b.title = "record a calls expectation of this line";
    b.addEventListener("click", (e) => {
      e.preventDefault();
      act("step", { step: { expect: { calls: [entry] } } });
    });
    row.appendChild(b);
  }
  return row;
}

$("hide-debug").addEventListener("change", () => { if (state) renderSteps(); });

// --- the screen: device points, the view under the pointer, clicks and drags ---

function fitOverlay() {
  overlay.width = screenImg.clientWidth;
  overlay.height = screenImg.clientHeight;
}

function devicePoint(event) {
  const rect = overlay.getBoundingClientRect();
  const sx = state.screen.width / rect.width;
  const sy = state.screen.height / rect.height;
  return { x: (event.clientX - rect.left) * sx, y: (event.clientY - rect.top) * sy };
}

// The topmost shown view holding the point: views come bottom window first, parents first.
function viewAt(p) {
  for (let i = views.length - 1; i >= 0; i--) {
    const [x, y, w, h] = views[i].bounds;
    if (p.x >= x && p.x < x + w && p.y >= y && p.y < y + h) return views[i];
  }
  return null;
}

function describeView(v) {
  const parts = [v.type];
  if (v.id !== undefined) parts.push("#" + v.id);
  if (v.name) parts.push(v.name);
  if (v.text) parts.push("“" + v.text + "”");
  for (const key of ["image", "background"]) {
    if (v[key]) parts.push(key + " " + v[key].source);
  }
  parts.push("[" + v.bounds.join(", ") + "]");
  return parts.join("  ");
}

let dragFrom = null;
let dragTo = null;

function drawHover(v) {
  const g = overlay.getContext("2d");
  g.clearRect(0, 0, overlay.width, overlay.height);
  if (!state) return;
  const kx = overlay.width / state.screen.width;
  const ky = overlay.height / state.screen.height;
  if (v) {
    const [x, y, w, h] = v.bounds;
    g.strokeStyle = "#00e5ff";
    g.lineWidth = 2;
    g.strokeRect(x * kx + 1, y * ky + 1, Math.max(0, w * kx - 2), Math.max(0, h * ky - 2));
    const label = (v.id !== undefined ? "#" + v.id + " " : "") + (v.name || "") + (v.text ? " “" + v.text + "”" : "");
    if (label.trim()) {
      g.font = "12px sans-serif";
      const tw = g.measureText(label).width;
      const lx = Math.min(Math.max(0, x * kx), overlay.width - tw - 6);
      const ly = y * ky > 16 ? y * ky - 16 : y * ky + h * ky;
      g.fillStyle = "rgba(0, 0, 0, 0.75)";
      g.fillRect(lx, ly, tw + 6, 16);
      g.fillStyle = "#00e5ff";
      g.fillText(label, lx + 3, ly + 12);
    }
    $("hover-info").textContent = describeView(v);
  }
  if (dragFrom && dragTo) {
    g.strokeStyle = "#ffcc00";
    g.lineWidth = 3;
    g.beginPath();
    g.moveTo(dragFrom.x * kx, dragFrom.y * ky);
    g.lineTo(dragTo.x * kx, dragTo.y * ky);
    g.stroke();
  }
}

const DRAG_CSS_PX = 8;
let downAt = null;

overlay.addEventListener("pointerdown", (e) => {
  if (!state) return;
  overlay.setPointerCapture(e.pointerId);
  downAt = { cx: e.clientX, cy: e.clientY };
  dragFrom = devicePoint(e);
  dragTo = null;
});
// The view last pointed at, which the check buttons (and keys s and t) make expectations of.
let checkPoint = null;

function pointAt(p) {
  const v = viewAt(p);
  if (!v) return;
  checkPoint = p;
  $("check-target").textContent = describeView(v);
  $("expect-shown").disabled = false;
  $("expect-text").disabled = false;
}

function expectHere(kind) {
  if (!checkPoint) return;
  act("expect", { x: checkPoint.x, y: checkPoint.y, kind });
}

$("expect-shown").addEventListener("click", () => expectHere("shown"));
$("expect-text").addEventListener("click", () => expectHere("text"));
window.addEventListener("keydown", (e) => {
  if (e.target && ["INPUT", "TEXTAREA", "SELECT"].includes(e.target.tagName)) return;
  if (e.key === "s") expectHere("shown");
  if (e.key === "t") expectHere("text");
});

overlay.addEventListener("pointermove", (e) => {
  if (!state) return;
  const p = devicePoint(e);
  if (downAt && Math.hypot(e.clientX - downAt.cx, e.clientY - downAt.cy) > DRAG_CSS_PX) dragTo = p;
  drawHover(viewAt(p));
  pointAt(p);
});
overlay.addEventListener("pointerup", (e) => {
  if (!state || !downAt) return;
  const p = devicePoint(e);
  const dragged = Math.hypot(e.clientX - downAt.cx, e.clientY - downAt.cy) > DRAG_CSS_PX;
  const from = dragFrom;
  downAt = null;
  dragFrom = null;
  dragTo = null;
  if (dragged) {
    act("swipe", { from: { x: from.x, y: from.y }, to: { x: p.x, y: p.y } });
  } else {
    act("tap", { x: p.x, y: p.y });
  }
});
overlay.addEventListener("pointerleave", () => drawHover(null));
window.addEventListener("resize", () => {
  fitOverlay();
  drawHover(null);
});

// --- operations ---

function fillOperations() {
  const select = $("operation");
  select.textContent = "";
  operations.forEach((op, i) => {
    const option = document.createElement("option");
    option.value = String(i);
    option.textContent = op.name + "(" + op.parameters.map((p) => p.name).join(", ") + ")";
    select.appendChild(option);
  });
  fillArguments();
}

function fillArguments() {
  const box = $("arguments");
  box.textContent = "";
  const op = operations[Number($("operation").value)];
  if (!op) return;
  op.parameters.forEach((p) => {
    if (p.supplied) return;
    const label = document.createElement("label");
    label.textContent = p.name + " (" + p.kind + (p.record ? " " + p.record : "") + ")";
    const input = document.createElement(["record", "records", "list", "any", "view"].includes(p.kind) ? "textarea" : "input");
    input.dataset.kind = p.kind;
    input.placeholder = p.kind === "text" ? "text; empty: absent" : "JSON; empty: absent";
    label.appendChild(input);
    box.appendChild(label);
  });
}

function argumentValue(input) {
  const raw = input.value;
  if (raw.trim() === "") return null;
  switch (input.dataset.kind) {
    case "text":
      return raw;
    case "number": {
      const n = Number(raw);
      if (!Number.isFinite(n)) throw new Error("not a number: " + raw);
      return n;
    }
    case "text or number":
      return Number.isFinite(Number(raw)) ? Number(raw) : raw;
    case "boolean":
      if (raw !== "true" && raw !== "false") throw new Error("true or false, not " + raw);
      return raw === "true";
    default:
      return JSON.parse(raw);
  }
}

$("operation").addEventListener("change", fillArguments);
$("call").addEventListener("click", () => {
  const op = operations[Number($("operation").value)];
  if (!op) return;
  let args;
  try {
    args = Array.from($("arguments").querySelectorAll("input, textarea")).map(argumentValue);
  } catch (e) {
    notice(e.message, true);
    return;
  }
  while (args.length > 0 && args[args.length - 1] === null) args.pop();
  act("call", args.length > 0 ? { name: op.name, args } : { name: op.name });
});

// --- the other controls ---

document.querySelectorAll("[data-advance]").forEach((b) =>
  b.addEventListener("click", () => act("advance", { ms: Number(b.dataset.advance) })));
$("next-due").addEventListener("click", () => act("advance", { toNextDue: true }));
$("screenshot").addEventListener("click", () =>
  act("screenshot", { overlay: $("overlay-shot").checked, golden: $("golden-shot").checked }));
$("dump").addEventListener("click", async () => {
  const answer = await act("dump", { golden: $("golden-shot").checked });
  if (!answer || !answer.dump) return;
  const pre = $("dump-view");
  pre.textContent = JSON.stringify(answer.dump, null, 2);
  pre.hidden = false;
});
$("step-next").addEventListener("click", () => act("next", {}));
$("play-to-button").addEventListener("click", () => act("playTo", { count: Number($("play-to").value) },
  () => "played " + state.played + " steps"));
$("restart").addEventListener("click", () => act("restart", {}, () => "started again: every step waits"));
$("save").addEventListener("click", () => act("save", { path: $("save-path").value, overwrite: $("overwrite").checked },
  (a) => "saved " + a.steps + " steps to " + a.saved));

async function start() {
  try {
    const claim = await api("POST", "claim", {});
    driver = claim.driver;
    operations = await api("GET", "operations");
    fillOperations();
    await show(claim.state);
    notice(state.steps.length > 0 ? state.steps.length + " steps loaded; step through them or act on the screen" : "ready", false);
  } catch (e) {
    notice(e.message, true);
  }
}

start();

// For tests and the browser's console: what the page knows, read-only.
window.opsuiViewer = {
  get state() { return state; },
  get views() { return views; },
  get operations() { return operations; },
  transcript: () => api("GET", "transcript"),
};
