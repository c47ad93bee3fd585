// Faults of the server and the connection: the server killed mid-round, a connection dropped
// without a close frame, a server gone silent.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startProxy } = require("./faults_proxy");
const { durationArgs } = require("./autopilot");
const { startServer, game, client, searching, finish, partner, DURATIONS, PAIRING } = require("./faults_support");

test("the server killed mid-round and started again: a new search within 6 s of the restart", { timeout: 120000 }, async () => {
  let server = await startServer({ speed: 2, botAfter: 1, extra: durationArgs(DURATIONS) });
  const { port } = server;
  const c = client(server.url);
  try {
    await c.ready();
    await c.until(() => c.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    await c.click(await c.pathOf(PAIRING, "playWithBotBtn"));
    await c.untilShown("GamePlayPanel", 30000);
    server.stop();
    await new Promise((r) => setTimeout(r, 1500));
    server = await startServer({ speed: 2, botAfter: 600, extra: ["--port", String(port), ...durationArgs(DURATIONS)] });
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
