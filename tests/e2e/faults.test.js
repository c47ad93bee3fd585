// Faults end to end: the server killed mid-round, connections dropped without a close frame, a
// server gone silent, the network lost, the app paused, the partner leaving anywhere, and many
// connections in a row. The real client, headless, against the reference server; the partner is
// a scripted socket.io client, so that it can leave at exactly the moment a case needs.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { startServer, Client, tempDir, tokenFor, ROOT } = require("./driver");
const { startProxy } = require("./faults_proxy");
const { connect } = require(path.join(ROOT, "server", "test", "helpers"));
const { autoplay } = require(path.join(ROOT, "server", "test", "autoplay"));

const PAIRING = "PairMatchingPanel";
const SEARCHING = "Searching for Game Partner...";
const PARTNER_LEFT = "PartnerLeftGameplayRoundPanel";
const ME = "u1001";

// Short sessions at double speed: one question or match a round (two Yes-or-No questions, so that
// the next-question reminder can show), short waits everywhere a player may idle.
const DURATIONS = {
  minSearchBeforePair: 1, anyPartnerAfter: 1, pairReveal: 4, greeting: 1, startCountdown: 2, roundIntro: 1,
  yesOrNoQuestions: 2, yesOrNoQuestionTime: 4, yesOrNoPause: 1, nextQuestionButton: 1, nextQuestionExtraWait: 20,
  lastQuestionHold: 1, tikoraMatches: 1, tikoraTurnTime: 3, tikoraResultHold: 1, tikoraLastHold: 1,
  emojiQuestions: 1, emojiQuestionTime: 6, emojiPause: 1, nextRoundWait: 2, resultWait: 2,
};
const durationArgs = (d = DURATIONS) => Object.entries(d).flatMap(([k, v]) => ["--duration", `${k}=${v}`]);

async function game({ speed = 2, botAfter = 600, extra = [] } = {}) {
  return startServer({ speed, botAfter, extra: [...durationArgs(), ...extra] });
}

function client(url, extraArgs = []) {
  return new Client({ server: url, handshake: { gametype: "matchfinding", playerId: ME }, configDir: tempDir("vg-faults-"),
    extraArgs });
}

async function searching(c, ms) {
  await c.until(async () => {
    const shown = await c.shown();
    return shown.includes(PAIRING) && !shown.includes(PARTNER_LEFT) && !shown.includes("ServerDisconnected")
      && !shown.includes("InternetConnectionPanel") && (await c.textOf(PAIRING, "MatchDetailsTxt")) === SEARCHING;
  }, ms, "a new search on the pairing screen");
}

// The client must leave with status 0 and without a sanitizer report.
async function finish(c) {
  const exit = await c.quit();
  assert.deepEqual(exit, { code: 0, signal: null }, `exit ${JSON.stringify(exit)}\n${c.stderr.slice(-3000)}`);
  for (const report of ["AddressSanitizer", "LeakSanitizer", "runtime error:"]) assert.ok(!c.stderr.includes(report), c.stderr.slice(-4000));
}

// A scripted partner who chooses the first game and then plays along.
async function partner(url, id, firstGame, plan = {}) {
  const p = connect(url, id, {}, { token: tokenFor(id) });
  await p.next("userConnect");
  if (firstGame) {
    p.send("playerGameSelect", { selectedGameName: firstGame });
    await p.next("gameSelectionDoneAction");
  }
  p.play = autoplay(p, { untilGameOver: false, ...plan });
  return p;
}

const rss = (pid) => Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, "utf8"))[1]) / 1024;

test("the server killed mid-round and started again: a new search within 6 s of the restart", { timeout: 120000 }, async () => {
  let server = await startServer({ speed: 2, botAfter: 1, extra: durationArgs() });
  const { port } = server;
  const c = client(server.url);
  try {
    await c.ready();
    await c.until(() => c.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    await c.click(await c.pathOf(PAIRING, "playWithBotBtn"));
    await c.untilShown("GamePlayPanel", 30000);
    server.stop();
    await new Promise((r) => setTimeout(r, 1500));
    server = await startServer({ speed: 2, botAfter: 600, extra: ["--port", String(port), ...durationArgs()] });
    const restarted = Date.now();
    await searching(c, 6000);
    const took = Date.now() - restarted;
    assert.ok(!(await c.shown()).includes("GamePlayPanel"), "the round is over");
    process.stdout.write(`# server restart: a new search after ${took} ms\n`);
    await finish(c);
  } finally {
    c.kill();
    server.stop();
  }
});

test("a connection dropped without a close frame: the client reconnects and searches again", { timeout: 120000 }, async () => {
  const server = await game();
  const proxy = await startProxy(server.port);
  const c = client(proxy.url);
  let p;
  try {
    await c.ready();
    await searching(c, 30000);
    p = await partner(server.url, "u1002", "tikora");
    await c.untilShown("GamePlayPanel", 30000);
    const before = proxy.opened;
    proxy.drop();
    const dropped = Date.now();
    await p.next("playerDissconnectedAction", undefined, 5000);
    await searching(c, 10000);
    assert.equal(proxy.opened, before + 1, "one reconnection");
    process.stdout.write(`# dropped connection: a new search after ${Date.now() - dropped} ms\n`);
    await finish(c);
  } finally {
    c.kill();
    if (p) p.socket.close();
    await proxy.close();
    server.stop();
  }
});

test("a server that stops answering is taken for dead within ping interval + ping timeout + 100 ms", { timeout: 120000 }, async () => {
  const INTERVAL = 1000;
  const TIMEOUT = 500;
  const server = await game({ extra: ["--ping-interval", String(INTERVAL), "--ping-timeout", String(TIMEOUT)] });
  const proxy = await startProxy(server.port);
  // The connection manager's trace says when the client takes the connection for lost.
  const c = client(proxy.url, ["--verbose"]);
  try {
    await c.ready();
    await searching(c, 30000);
    // Two heartbeats pass: the client answers them and stays.
    await c.request("wait", { seconds: 2.5 });
    assert.equal(proxy.closedByClient.length, 0, "the client left a server that answers");
    let lostAt = 0;
    c.child.stderr.on("data", (d) => { if (!lostAt && /OnDisconnect/.test(d)) lostAt = Date.now(); });
    const [connection] = [...proxy.pairs].filter((pair) => pair.socketIo);
    proxy.setSilent(true);
    const silent = Date.now();
    await c.until(() => lostAt > 0, 10000, "the client to take the connection for lost");
    // The heartbeat's clock starts at the last ping that came through.
    assert.ok(connection.lastPing > 0, "pings came through the proxy");
    const detected = lostAt - connection.lastPing;
    process.stdout.write(`# silent server: taken for lost ${detected} ms after its last ping (${lostAt - silent} ms after the silence began)\n`);
    assert.ok(detected <= INTERVAL + TIMEOUT + 100, `${detected} ms`);
    assert.ok(detected >= INTERVAL + TIMEOUT - 100, `taken for lost after ${detected} ms only`);
    proxy.setSilent(false);
    await searching(c, 15000);
    await finish(c);
  } finally {
    c.kill();
    await proxy.close();
    server.stop();
  }
});

test("the network lost and back mid-round, and the app paused and resumed mid-round", { timeout: 180000 }, async () => {
  const server = await game();
  const c = client(server.url);
  const partners = [];
  try {
    await c.ready();
    await searching(c, 30000);
    for (const [k, [name, away, back, panel]] of [
      ["network", { cmd: "network", reachability: "none" }, { cmd: "network", reachability: "lan" }, "InternetConnectionPanel"],
      ["pause", { cmd: "lifecycle", state: "pause" }, { cmd: "lifecycle", state: "resume" }, "ServerDisconnected"],
    ].entries()) {
      const p = await partner(server.url, `u100${2 + k}`, "yesOrNoGame");
      partners.push(p);
      await c.untilShown("GamePlayPanel", 30000);
      const { cmd, ...args } = away;
      assert.equal((await c.request(cmd, args)).ok, true);
      await c.untilShown(panel, 5000);
      // Lost, the client is a disconnection to the partner; paused, it leaves first.
      await c.until(() => p.all("playerDissconnectedAction").length > 0
        || p.all("playerExitRoomAction").some((e) => e.playerId === ME), 5000, `${name}: the partner told`);
      await c.request("wait", { seconds: 1 });
      assert.ok((await c.shown()).includes(panel), `${name}: ${panel} stays while away`);
      const { cmd: cmd2, ...args2 } = back;
      assert.equal((await c.request(cmd2, args2)).ok, true);
      await searching(c, 15000);
      p.play.stop();
    }
    await finish(c);
  } finally {
    c.kill();
    for (const p of partners) p.socket.close();
    server.stop();
  }
});

// Where the partner may leave, and how the client gets there from the start of a session.
const PLACES = {
  "the Yes-or-No round": { game: "yesOrNoGame", until: async (c) => c.untilShown("GamePlayPanel", 30000) },
  "the Tikora round": { game: "tikora", until: async (c) => c.untilShown("GamePlayPanel", 30000) },
  "the Glyphara round": { game: "guess the emoji", until: async (c) => c.untilShown("GamePlayPanel", 30000) },
  "the partner's profile": { game: "yesOrNoGame", until: async (c) => {
    const button = await c.pathOf(PAIRING, "matchingPartnerProfileBtn");
    await c.until(async () => (await c.click(button)).ok, 20000, "the partner's card can be opened");
    await c.untilShown("MatchedPartnerProfilePanel", 5000);
  } },
  "the exit confirmation": { game: "tikora", until: async (c) => {
    await c.untilShown("GamePlayPanel", 30000);
    await c.until(async () => (await c.click("GamePlayPanel/exitBtn")).ok, 10000, "exit pressed");
    await c.untilShown("ConfirmExitGameplayRoundPanel", 5000);
  } },
  "the chat pause": { game: "guess the emoji", until: async (c, p) => {
    await c.untilShown("GamePlayPanel", 30000);
    p.send("timerPauseInGame");
    await c.untilShown("ChatPauseResumeIndicator", 5000);
  } },
  "the next-question reminder": { game: "yesOrNoGame", plan: { yesOrNo: "right" }, until: async (c) => {
    await c.untilShown("NextQuestionClickReminderPanel", 30000);
  } },
  "the round result": { game: "tikora", until: async (c) => c.untilShown("ResultGameplayRoundOverPanel", 30000) },
  "the game over": { game: "guess the emoji", until: async (c) => c.untilShown("GameOverResultOnlineOpponentPlayerPanel", 60000) },
  "the sent invitation": { game: "yesOrNoGame", until: async (c) => {
    await c.untilShown("GameOverResultOnlineOpponentPlayerPanel", 60000);
    await c.until(async () => (await c.click(await c.pathOf("GameOverResultOnlineOpponentPlayerPanel", "playAgainBtn"))).ok, 10000, "Play Again");
    await c.untilShown("GameplayInviteSent", 5000);
  } },
  "the received invitation": { game: "tikora", until: async (c, p) => {
    await c.untilShown("GameOverResultOnlineOpponentPlayerPanel", 60000);
    p.send("playAgainRequestSent");
    await c.untilShown("GameplayInviteReceived", 5000);
  } },
};

test("the partner disconnecting in every game and on every overlay: told, and a way to a new search", { timeout: 600000 }, async () => {
  const server = await game();
  const c = client(server.url);
  let k = 0;
  try {
    await c.ready();
    await searching(c, 30000);
    for (const [place, { game: first, plan, until }] of Object.entries(PLACES)) {
      const p = await partner(server.url, `u10${String(2 + (k++ % 12)).padStart(2, "0")}`, first, plan);
      try {
        await until(c, p);
      } catch (e) {
        assert.fail(`${place}: not reached: ${e.message.split("\n")[0]} (shown: ${(await c.shown()).join(", ")})`);
      }
      p.play.stop();
      p.socket.disconnect();
      await c.until(async () => (await c.shown()).includes(PARTNER_LEFT), 5000, `${place}: the partner-left panel`)
        .catch(async () => assert.fail(`${place}: no partner-left panel; shown: ${(await c.shown()).join(", ")}`));
      const find = await c.pathOf(PARTNER_LEFT, "findNewPartnerBtn");
      await c.until(async () => (await c.click(find)).ok, 5000, `${place}: Find New Partner pressed`);
      await searching(c, 10000).catch(async () => assert.fail(`${place}: no new search; shown: ${(await c.shown()).join(", ")}`));
    }
    await finish(c);
  } finally {
    c.kill();
    server.stop();
  }
});

test("200 connections lost and made again: the client searches again each time, memory stays flat", { timeout: 600000 }, async () => {
  const server = await game();
  const c = client(server.url);
  try {
    await c.ready();
    await searching(c, 30000);
    const CYCLES = 200;
    const WARM_UP = 20;
    let before = 0;
    const started = Date.now();
    for (let k = 1; k <= CYCLES; k += 1) {
      await c.request("network", { reachability: "none" });
      await c.untilShown("InternetConnectionPanel", 5000);
      await c.request("network", { reachability: "lan" });
      await searching(c, 10000);
      if (k === WARM_UP) before = rss(c.child.pid);
    }
    const after = rss(c.child.pid);
    process.stdout.write(`# ${CYCLES} cycles in ${Date.now() - started} ms; RSS ${before.toFixed(1)} MB after ${WARM_UP}, ${after.toFixed(1)} MB after ${CYCLES}\n`);
    // Flat: what remains of each cycle is far below what one cycle's strings and objects take.
    assert.ok(after - before < 8, `RSS grew ${(after - before).toFixed(1)} MB over ${CYCLES - WARM_UP} cycles`);
    await finish(c);
  } finally {
    c.kill();
    server.stop();
  }
});
