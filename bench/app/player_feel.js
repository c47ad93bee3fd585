#!/usr/bin/env node
// The real client in its 540 x 960 window, as a player feels it, next to a baseline build of it
// in the same run. Each round plays one whole session against the bot with each build in turn,
// through a proxy that notes when each server event passed, and with the frame probe preloaded
// (bench/app/frame_probe.c: when frames are presented, when the loop blocks). It reports:
//   - the time from starting the program to its first frame presented;
//   - distinct frames per second while the search animates, and the frames dropped in it; the
//     same while the Tikora board is played (its first turn timer to its last) and while the
//     letters of a Glyphara question fly into their boxes (the harness types the board's letters,
//     one every 150 ms, as keys);
//   - server event to the next present (questionTimerAction, tikoraTimerAction, every event);
//   - the longest busy stretch (the loop not waiting, so not presenting) around each panel switch;
//   - CPU over 30 s of the game-over screen, where nothing moves, the presents and the loop's
//     blocking waits in it;
// and then plays `--sessions` sessions against the bot at high speed with both builds at once,
// with the resident memory at each game over.
//
//   cmake --preset bench && cmake --build --preset bench
//   xvfb-run -a -s "-screen 0 1280x1024x24" node bench/app/player_feel.js \
//     --client build/bench/app/vellora-games --baseline <another build>/vellora-games \
//     [--rounds 2] [--sessions 20] [--probe build/bench/bench/app/libframe_probe.so]
//     [--record events.jsonl]
// --record keeps the server events of the first session, each with its time, for
// bench/ui/session_replay to play into the scene again.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { startServer, Client, tempDir } = require("../../tests/e2e/driver");
const autopilot = require("../../tests/e2e/autopilot");
const { startEventProxy } = require("./event_proxy");

const PERIOD_MS = 1000 / 60;
const GAP_MS = 1.5 * PERIOD_MS;  // an interval this long between two presents lost a frame
const IDLE_SECONDS = 30;
const LETTER_SPACING_MS = 150;  // a quick typist
const LETTER_FLIGHT_MS = 400;   // the last letter's flight into its box

const { option, builds, PROBE } = require("./builds");
const ROUNDS = Number(option("--rounds", "2"));
const SESSIONS = Number(option("--sessions", "20"));
const RECORD = option("--record", "");

const now = () => process.hrtime.bigint();
const ms = (ns) => Number(ns) / 1e6;
const sleep = (t) => new Promise((r) => setTimeout(r, t));
const cpuSeconds = (pid) => {
  const f = fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
  return (Number(f[11]) + Number(f[12])) / 100;  // utime + stime, in clock ticks of 10 ms
};
const percentile = (values, p) => {
  if (!values.length) return NaN;
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.round(p * (s.length - 1)))];
};

// The probe's records: presents, and the loop's blocking waits as [begin, end, CPU at begin, CPU
// at end].
function readProbe(file) {
  const data = fs.readFileSync(file);
  const presents = [];
  const waits = [];
  let begin = null;
  for (let i = 0; i + 24 <= data.length; i += 24) {
    const ns = data.readBigUInt64LE(i);
    const kind = data.readUInt32LE(i + 8);
    const cpu = data.readBigUInt64LE(i + 16);
    if (kind === 1) presents.push(ns);
    else if (kind === 2) begin = [ns, cpu];
    else if (kind === 3 && begin !== null) {
      waits.push([begin[0], ns, begin[1], cpu]);
      begin = null;
    }
  }
  return { presents, waits };
}

// The longest stretch in which the loop did not block, among those that overlap [from, to]: its
// length on the clock, and the CPU time the program had in it (less when the machine ran others).
function longestBusy(waits, from, to) {
  let wall = 0, cpu = 0;
  for (let i = 1; i < waits.length; ++i) {
    const start = waits[i - 1][1], end = waits[i][0];
    if (end < from || start > to) continue;
    if (ms(end - start) > wall) {
      wall = ms(end - start);
      cpu = ms(waits[i][2] - waits[i - 1][3]);
    }
  }
  return { wall, cpu };
}

function firstAfter(sorted, ns) {
  let lo = 0, hi = sorted.length;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (sorted[mid] <= ns) lo = mid + 1;
    else hi = mid;
  }
  return lo < sorted.length ? sorted[lo] : null;
}

function cadence(presents, waits, from, to) {
  return cadenceOver(presents, waits, [[from, to]]);
}

// The presents of several stretches of time taken together, each stretch's intervals its own. A
// gap of over 1.5 frames is a dropped frame when the loop was busy through it; when its waits in
// it add up to a frame or more, nothing was moving and it rightly presented nothing (idle). Waits
// are cut short by the harness's own requests, so they are added up, not taken one by one.
function cadenceOver(presents, waits, stretches) {
  let frames = 0, seconds = 0;
  const intervals = [];
  let dropped = 0;
  for (const [from, to] of stretches) {
    const inside = presents.filter((p) => p >= from && p <= to);
    frames += inside.length;
    seconds += ms(to - from) / 1000;
    for (let i = 1; i < inside.length; ++i) {
      const gap = ms(inside[i] - inside[i - 1]);
      intervals.push(gap);
      if (gap <= GAP_MS) continue;
      const waited = waits.reduce((sum, [b, e]) => (b >= inside[i - 1] && e <= inside[i] ? sum + ms(e - b) : sum), 0);
      if (waited < PERIOD_MS) dropped += 1;
    }
  }
  return {
    fps: seconds > 0 ? frames / seconds : NaN,
    medianMs: percentile(intervals, 0.5),
    gaps: dropped,
    idleGaps: intervals.filter((x) => x > GAP_MS).length - dropped,
    frames,
  };
}

// The Tikora board is played from its first turn timer to its last.
function tikoraStretch(events) {
  const ticks = events.filter((e) => e.name === "tikoraTimerAction");
  return ticks.length > 1 ? [[ticks[0].ns, ticks[ticks.length - 1].ns]] : [];
}

// Event to the next present, for the events named (all of them when `names` is empty). A present
// more than half a second away is not that event's: it changed nothing on the screen.
function latencies(events, presents, names) {
  const out = [];
  for (const e of events) {
    if (names.length && !names.includes(e.name)) continue;
    const p = firstAfter(presents, e.ns);
    if (p !== null && ms(p - e.ns) < 500) out.push(ms(p - e.ns));
  }
  return out;
}

// One session against the bot in the window, then the idle game-over screen.
async function feel(program) {
  const server = await startServer({ speed: 2, botAfter: 12, extra: autopilot.durationArgs(autopilot.QUICK_SESSION) });
  const proxy = await startEventProxy(server.port);
  const probeFile = path.join(tempDir("vg-feel-"), "frames.bin");
  const spawned = now();
  const c = new Client({ server: proxy.url, handshake: { gametype: "matchfinding", playerId: "u1001" },
    configDir: tempDir("vg-feel-"), headless: false, command: [program], env: { ...process.env, LD_PRELOAD: PROBE, VG_FRAME_PROBE: probeFile } });
  const switches = [];  // [previous look, the look that saw the new panels]
  let idle;
  try {
    await c.ready();
    await autopilot.learnBotMoves(c);
    // The search animates until the bot is offered.
    await sleep(1000);
    const searchFrom = now();
    await c.until(() => c.activeNamed("PairMatchingPanel", "playWithBotBtn"), 30000, "the bot offered");
    const searchTo = now();
    let last = await c.shown();
    let lookedAt = now();
    const letterStretches = [];  // while the letters typed into a Glyphara question fly
    let spelled = -1;
    for (;;) {
      const shown = await c.shown();
      const at = now();
      if (JSON.stringify(shown) !== JSON.stringify(last)) switches.push({ from: lookedAt, to: at, panels: shown });
      last = shown;
      lookedAt = at;
      if (autopilot.isGameOver(shown)) break;
      await autopilot.step(c, shown, { onGameOver: async () => true });
      const question = proxy.events.filter((e) => e.name === "newQuestionForGuessTheEmojiGameAction").length;
      if (question !== spelled && shown.includes("GamePlayPanel") && (await c.activeNamed("GamePlayPanel", "EmojiGameplaySection"))) {
        const letters = autopilot.typed((await autopilot.glypharaBoard(c).catch(() => [])).map((w) => w.letters).join(""));
        if (letters.length) {
          spelled = question;
          const from = now();
          for (const letter of letters) {
            await c.request("key", { key: letter.toLowerCase() });
            await sleep(LETTER_SPACING_MS);
          }
          letterStretches.push([from, now() + BigInt(LETTER_FLIGHT_MS * 1e6)]);
        }
      }
      await sleep(20);
    }
    await sleep(3000);  // the game-over screen settles
    const cpuBefore = cpuSeconds(c.child.pid);
    const idleFrom = now();
    await sleep(IDLE_SECONDS * 1000);
    idle = { from: idleFrom, to: now(), cpu: cpuSeconds(c.child.pid) - cpuBefore };
    const exit = await c.quit();
    if (exit.code !== 0) throw new Error(`client exit ${JSON.stringify(exit)}: ${c.stderr.slice(-2000)}`);
    const { presents, waits } = readProbe(probeFile);
    if (RECORD && !fs.existsSync(RECORD) && proxy.events.length) {
      const first = proxy.events[0].ns;
      fs.writeFileSync(RECORD, proxy.events.map((e) => JSON.stringify({ ms: ms(e.ns - first), packet: e.text })).join("\n") + "\n");
    }
    const idleSeconds = ms(idle.to - idle.from) / 1000;
    return {
      coldStartMs: presents.length ? ms(presents[0] - spawned) : NaN,
      search: cadence(presents, waits, searchFrom, searchTo),
      tikoraBoard: cadenceOver(presents, waits, tikoraStretch(proxy.events)),
      letters: cadenceOver(presents, waits, letterStretches),
      timer: latencies(proxy.events, presents, ["questionTimerAction"]),
      tikora: latencies(proxy.events, presents, ["tikoraTimerAction"]),
      all: latencies(proxy.events, presents, []),
      switches: switches.map((s) => ({ panels: s.panels.join("+"), ...longestBusy(waits, s.from, s.to) })),
      longest: longestBusy(waits, searchFrom, idle.from),  // start-up left out
      idleCpu: (100 * idle.cpu) / idleSeconds,
      idlePresents: presents.filter((p) => p >= idle.from && p <= idle.to).length,
      idleWaitsPerSecond: waits.filter(([b]) => b >= idle.from && b <= idle.to).length / idleSeconds,
    };
  } finally {
    c.kill();
    await proxy.close();
    server.stop();
  }
}

// `sessions` sessions against the bot, every build at once; resident memory at each game over.
async function memory(sessions) {
  const runs = builds.map(async ([, program], i) => {
    const server = await startServer({ speed: 4, botAfter: 1, extra: autopilot.durationArgs(autopilot.QUICK_SESSION) });
    const c = new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId: `u100${1 + i}` },
      configDir: tempDir("vg-feel-memory-"), headless: false, command: [program] });
    try {
      await c.ready();
      const [figures] = await autopilot.playSessions([c], { sessions, countObjects: true,
        onGameOver: (k, client) => autopilot.leaveBotGame(client) });
      await c.quit();
      return figures;
    } finally {
      c.kill();
      server.stop();
    }
  });
  return Promise.all(runs);
}

const f1 = (x) => (Number.isFinite(x) ? x.toFixed(1) : "-");
const f2 = (x) => (Number.isFinite(x) ? x.toFixed(2) : "-");

// The median over rounds, with the smallest and largest beside it.
function spread(values, format = f1) {
  const v = values.filter(Number.isFinite);
  if (!v.length) return "-";
  return v.length === 1 ? format(v[0]) : `${format(percentile(v, 0.5))} (${format(Math.min(...v))}-${format(Math.max(...v))})`;
}

// The rounds' figures, each build's median with its spread, then each panel switch of the last.
function report(results) {
  const rows = [
    ["start to the first frame presented, ms", (f) => f.coldStartMs],
    ["search: presents per second", (f) => f.search.fps],
    ["search: median interval, ms", (f) => f.search.medianMs],
    ["search: dropped frames", (f) => f.search.gaps, (x) => x.toFixed(0)],
    ["  idle gaps (nothing moving)", (f) => f.search.idleGaps, (x) => x.toFixed(0)],
    ["Tikora board: presents per second", (f) => f.tikoraBoard.fps],
    ["Tikora board: median interval, ms", (f) => f.tikoraBoard.medianMs],
    ["Tikora board: dropped frames", (f) => f.tikoraBoard.gaps, (x) => x.toFixed(0)],
    ["  idle gaps (nothing moving)", (f) => f.tikoraBoard.idleGaps, (x) => x.toFixed(0)],
    ["  in presents", (f) => f.tikoraBoard.frames, (x) => x.toFixed(0)],
    ["Glyphara letters: presents per second", (f) => f.letters.fps],
    ["Glyphara letters: median interval, ms", (f) => f.letters.medianMs],
    ["Glyphara letters: dropped frames", (f) => f.letters.gaps, (x) => x.toFixed(0)],
    ["  idle gaps (nothing moving)", (f) => f.letters.idleGaps, (x) => x.toFixed(0)],
    ["  in presents", (f) => f.letters.frames, (x) => x.toFixed(0)],
    ["questionTimerAction -> present p50, ms", (f) => percentile(f.timer, 0.5)],
    ["questionTimerAction -> present p90, ms", (f) => percentile(f.timer, 0.9)],
    ["questionTimerAction -> present p99, ms", (f) => percentile(f.timer, 0.99)],
    ["questionTimerAction -> present max, ms", (f) => Math.max(...f.timer)],
    ["tikoraTimerAction -> present p50, ms", (f) => percentile(f.tikora, 0.5)],
    ["any event -> present p50, ms", (f) => percentile(f.all, 0.5)],
    ["any event -> present p99, ms", (f) => percentile(f.all, 0.99)],
    ["longest busy stretch of a panel switch, ms", (f) => Math.max(...f.switches.map((s) => s.wall))],
    ["  the CPU time in it, ms", (f) => f.switches.reduce((a, s) => (s.wall > a.wall ? s : a), { wall: -1 }).cpu],
    ["panel switches over 16.7 ms", (f) => f.switches.filter((s) => s.wall > PERIOD_MS).length, (x) => x.toFixed(0)],
    ["  of CPU time over 16.7 ms", (f) => f.switches.filter((s) => s.cpu > PERIOD_MS).length, (x) => x.toFixed(0)],
    ["longest busy stretch of the session, ms", (f) => f.longest.wall],
    [`idle game over: CPU %, ${IDLE_SECONDS} s`, (f) => f.idleCpu, f2],
    ["idle game over: presents", (f) => f.idlePresents, (x) => x.toFixed(0)],
    ["idle game over: blocking waits per second", (f) => f.idleWaitsPerSecond],
  ];
  process.stdout.write(`\n${"median (min-max) over rounds".padEnd(46)}${builds.map(([n]) => n.padEnd(24)).join("")}\n`);
  for (const [label, get, format] of rows)
    process.stdout.write(`${label.padEnd(46)}${builds.map(([n]) => spread(results[n].map(get), format).padEnd(24)).join("")}\n`);
  process.stdout.write("\nlongest busy stretch per panel switch, ms on the clock (of CPU time), last round:\n");
  for (const [name] of builds)
    for (const s of results[name][results[name].length - 1].switches)
      process.stdout.write(`  ${name.padEnd(9)} ${f1(s.wall).padStart(6)} (${f1(s.cpu).padStart(5)})  ${s.panels}\n`);

}

async function main() {
  if (!process.env.DISPLAY) throw new Error("no display: run it under xvfb-run");
  if (!fs.existsSync(PROBE)) throw new Error(`no frame probe at ${PROBE}: build the bench preset`);
  const results = Object.fromEntries(builds.map(([name]) => [name, []]));
  for (let r = 1; r <= ROUNDS; ++r) {
    for (const [name, program] of builds) {
      const f = await feel(program);
      results[name].push(f);
      process.stdout.write(`round ${r} ${name}: search ${f1(f.search.fps)} presents/s (${f.search.gaps} dropped in ${f.search.frames}); `
        + `timer p50 ${f1(percentile(f.timer, 0.5))} ms; longest busy ${f1(f.longest.wall)} ms (CPU ${f1(f.longest.cpu)}); `
        + `idle ${f2(f.idleCpu)} % CPU\n`);
    }
  }
  if (ROUNDS > 0) report(results);
  if (SESSIONS > 0) {
    const series = await memory(SESSIONS);
    process.stdout.write(`\nresident memory at each game over, MB (${SESSIONS} sessions against the bot, speed 4):\n`);
    for (const [i, [name]] of builds.entries()) {
      const { rss: s, anon, objects } = series[i];
      const third = s[Math.min(2, s.length - 1)];
      process.stdout.write(`  ${name.padEnd(9)} after 1: ${f1(s[0])}, after 3: ${f1(third)}, after ${s.length}: `
        + `${f1(s[s.length - 1])}; 3 -> ${s.length}: ${(s[s.length - 1] - third).toFixed(2)} MB\n`);
      process.stdout.write(`            ${s.map(f1).join(" ")}\n`);
      const anonThird = anon[Math.min(2, anon.length - 1)];
      process.stdout.write(`            of it its own (RssAnon, not files' pages): after 3: ${f1(anonThird)}, after `
        + `${anon.length}: ${f1(anon[anon.length - 1])}; 3 -> ${anon.length}: ${(anon[anon.length - 1] - anonThird).toFixed(2)} MB\n`);
      process.stdout.write(`            ${anon.map(f1).join(" ")}\n`);
      process.stdout.write(`            scene objects (the sessions' content differs): ${objects.join(" ")}\n`);
    }
  }
}

main().catch((e) => {
  process.stderr.write(`${e.stack || e}\n`);
  process.exit(1);
});
