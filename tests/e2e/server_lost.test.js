// The game server lost, end to end: killed in the middle of a round, or not there at all when the
// client starts. The player is told at once, shown the lost-server panel with its retry sign and
// its way out 10 s after the loss, leaves the game without a server to confirm it and the module
// with the panel's button; a server that comes back starts a new search, and every connection of
// the old one is closed. The seconds from the loss to the panel and from the exit press to the
// client's exit are printed.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const net = require("node:net");
const { execFileSync } = require("node:child_process");
const { startServer, Client, tempDir } = require("./driver");

const PAIRING = "PairMatchingPanel";
const LOST = "ServerDisconnected";
const NOTICE = "ConnectionLostNotice";
const ME = "u1001";

function client(url) {
  return new Client({ server: url, handshake: { gametype: "matchfinding", playerId: ME }, configDir: tempDir("vg-lost-") });
}
const seconds = (since) => ((Date.now() - since) / 1000).toFixed(2);

// The client's TCP sockets that the peer has closed and the client has not.
function halfClosed(pid) {
  const out = execFileSync("ss", ["-tanpH", "state", "close-wait"], { encoding: "utf8" });
  return out.split("\n").filter((line) => line.includes(`pid=${pid},`)).map((line) => line.trim().split(/\s+/)[2]);
}

async function intoARoundWithTheBot(c) {
  await c.ready();
  await c.until(() => c.activeNamed(PAIRING, "playWithBotBtn"), 30000, "the bot offered");
  await c.click(await c.pathOf(PAIRING, "playWithBotBtn"));
  await c.untilShown("GamePlayPanel", 30000);
}

// Leaves with the lost-server panel's button: the host app takes the screen and the client ends.
async function leaveByThePanel(c, what) {
  const pressed = Date.now();
  const reply = await c.click(`${LOST}/Card/exitBtn`);
  assert.equal(reply.ok, true, JSON.stringify(reply));
  const exit = await c.exit;
  assert.deepEqual(exit, { code: 0, signal: null }, c.stderr.slice(-2000));
  assert.ok(c.events.includes("hostExit"));
  process.stdout.write(`# ${what}: from the exit press to the client's exit ${seconds(pressed)} s\n`);
}

test("the server killed mid-round: told at once, the game left without it, the panel after 10 s, a way out", { timeout: 120000 }, async () => {
  let server = await startServer({ speed: 2, botAfter: 1 });
  const c = client(server.url);
  try {
    await intoARoundWithTheBot(c);
    server.stop();
    const lost = Date.now();
    await c.untilShown(NOTICE, 3000);
    process.stdout.write(`# killed mid-round: the notice after ${seconds(lost)} s\n`);
    assert.ok(!(await c.shown()).includes(LOST), "not the panel yet");

    // The round's exit, with nobody to confirm it.
    assert.equal((await c.click("GamePlayPanel/exitBtn")).ok, true);
    await c.untilShown("ConfirmExitGameplayRoundPanel", 5000);
    const pressed = Date.now();
    assert.equal((await c.click("ConfirmExitGameplayRoundPanel/Card/yesBtn")).ok, true);
    await c.until(async () => {
      const shown = await c.shown();
      return shown.includes(PAIRING) && !shown.includes("GamePlayPanel");
    }, 5000, "the pairing screen");
    process.stdout.write(`# killed mid-round: the round left ${seconds(pressed)} s after Yes\n`);

    await c.untilShown(LOST, 15000);
    const toPanel = (Date.now() - lost) / 1000;
    process.stdout.write(`# killed mid-round: the lost-server panel after ${toPanel.toFixed(2)} s\n`);
    assert.ok(toPanel > 9 && toPanel < 13, `${toPanel} s`);
    const spinner = await c.get(`${LOST}/Card/retrySpinner`);
    assert.ok(spinner && spinner.active, "the retry sign");
    await leaveByThePanel(c, "killed mid-round");
  } finally {
    c.kill();
    server.stop();
  }
});

test("a server back after the loss: a new search, and no connection of the old one left half-closed", { timeout: 120000 }, async () => {
  let server = await startServer({ speed: 2, botAfter: 1 });
  const { port } = server;
  const c = client(server.url);
  try {
    await intoARoundWithTheBot(c);
    server.stop();
    await c.untilShown(NOTICE, 3000);
    await new Promise((r) => setTimeout(r, 2000));
    server = await startServer({ speed: 2, botAfter: 600, extra: ["--port", String(port)] });
    await c.until(async () => {
      const shown = await c.shown();
      return shown.includes(PAIRING) && !shown.includes(NOTICE) && !shown.includes(LOST) && !shown.includes("GamePlayPanel");
    }, 20000, "a new search");
    // The server closes a keep-alive connection left idle 5 s: the client closes its own first.
    await new Promise((r) => setTimeout(r, 7000));
    const first = halfClosed(c.child.pid);
    await new Promise((r) => setTimeout(r, 3000));
    const stayed = halfClosed(c.child.pid).filter((local) => first.includes(local));
    assert.deepEqual(stayed, [], `sockets left in CLOSE-WAIT:\n${execFileSync("ss", ["-tanp"], { encoding: "utf8" })
      .split("\n").filter((l) => l.includes(`pid=${c.child.pid},`)).join("\n")}`);
  } finally {
    c.kill();
    server.stop();
  }
});

test("no server at start: the lost-server panel after 10 s, with its retry sign and a way out", { timeout: 60000 }, async () => {
  // A port that was free a moment ago: nothing listens there.
  const probe = net.createServer();
  const port = await new Promise((resolve) => probe.listen(0, "127.0.0.1", () => resolve(probe.address().port)));
  await new Promise((resolve) => probe.close(resolve));
  const c = client(`http://127.0.0.1:${port}`);
  try {
    await c.ready();
    const started = Date.now();
    await c.untilShown(LOST, 15000);
    const toPanel = (Date.now() - started) / 1000;
    process.stdout.write(`# no server at start: the lost-server panel after ${toPanel.toFixed(2)} s\n`);
    assert.ok(toPanel > 9 && toPanel < 13, `${toPanel} s`);
    assert.ok(!(await c.shown()).includes(NOTICE), "no game to tell of");
    await leaveByThePanel(c, "no server at start");
  } finally {
    c.kill();
  }
});
