// Faults of the device: the network lost and back and the app paused and resumed mid-round, and
// many connections lost and made again in a row.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { rss } = require("./autopilot");
const { game, client, searching, finish, partner, ME } = require("./faults_support");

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
