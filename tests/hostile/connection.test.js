// The real client against a hostile server beyond one event's payload: a flood of events, ping
// times no server announces, a connect error once joined, a server that is not there yet, and
// texts that would not fit a texture drawn on the pairing screen. Each of these once crashed or
// froze the client.
"use strict";
const { describe, it } = require("node:test");
const assert = require("node:assert");
const net = require("node:net");
const path = require("node:path");
const { tempDir } = require("../e2e/driver");
const { startHostileServer, sendRaw, sendEvent, roundTrip, eventFrame } = require("./hostile_server");
const { withClient, startClient, quitClean, stateOf } = require("./session");

const ME = "u1001";
const user = (fields = {}) => ({ user: [{ user_id: ME, profile_photo: "a.png", gender: "Female", interest: "Male",
  user_status: "online", player_name_en: "Asha Rao", player_name_hi: "आशा राव", age: 27, city_name_en: "Pune",
  city_name_hi: "पुणे", language: "English", total_played_game: 3, total_win_game: 1, ...fields }] });
// No picture store: every picture fails at once and the default stands in.
const NO_PICTURES = { pictures: "http://127.0.0.1:9/" };

describe("a hostile server", { concurrency: true }, () => {
  it("texts far too long for a texture are cut and drawn", async () => {
    await withClient("long texts", { client: NO_PICTURES }, async (client, socket) => {
      const long = "W".repeat(2000);  // wider than a texture, fewer code points than a text keeps
      await sendEvent(socket, "userConnect", user({ player_name_en: long, city_name_en: "Lucknow ".repeat(23400) }));
      await client.untilShown("PairMatchingPanel", 20000);
      await sendEvent(socket, "playerFoundAction", { status: true, playerData: { playerId: "u2", playerName: long,
        playerGender: "Male", profile_pic: "b.png", age: 30, city_name: long, language: "English" } });
      await client.until(async () => (await client.textOf("PairMatchingPanel", "matchedPartnerProfileNameTxt")) !== "",
        20000, "the partner shown");
      const shot = await client.request("screenshot", { file: path.join(tempDir("vg-hostile-"), "long.png") });
      assert.strictEqual(shot.ok, true, JSON.stringify(shot));
    });
  });

  it("a burst of 100,000 userConnect leaves the client answering while it lasts", { timeout: 240000 }, async () => {
    await withClient("burst", { client: NO_PICTURES }, async (client, socket) => {
      const frame = eventFrame("userConnect", JSON.stringify(JSON.stringify(user())));
      const sent = [];
      for (let i = 0; i < 100000; ++i) sent.push(sendRaw(socket, frame));
      sent.push(sendEvent(socket, "userConnect", user({ player_name_en: "Last Onee" })));
      // A bound a loaded machine keeps easily: the loop answers within a frame or two while the
      // burst lasts, where it once held the loop for minutes.
      await client.request("panels", {}, 20000);
      const started = Date.now();
      await client.request("panels", {}, 20000);
      assert.ok(Date.now() - started < 3000, `answered after ${Date.now() - started} ms`);
      await Promise.all(sent);
      await roundTrip(socket, 180000, "the burst handled").catch((e) => assert.fail(`${e.message}; ${stateOf(client)}`));
      await client.until(async () => (await client.textOf("PairMatchingPanel", "playerProfileNameTxt")) === "Last", 20000,
        "the event after the burst");
    });
  });

  it("an open packet with ping times of 2^63-1 keeps one connection up", async () => {
    const huge = "9223372036854775807";  // beyond a double: written as text
    const open = `{"sid":"SID","upgrades":[],"pingInterval":${huge},"pingTimeout":${huge}}`;
    await withClient("open packet", { server: { open } }, async (client, socket, server) => {
      // A heartbeat window that overflowed would take the server for dead at once, again and again.
      await client.request("wait", { seconds: 3 }, 20000);
      await roundTrip(socket, 20000, "the first connection");
      assert.strictEqual(server.sockets.length, 1, "connections made");
      assert.ok(socket.connected);
    });
  });

  it("a connect error once joined ends the connection with the refusal shown, not a retry", async () => {
    await withClient("connect error", {}, async (client, socket) => {
      await sendEvent(socket, "userConnect", user());
      await client.untilShown("PairMatchingPanel", 20000);
      await sendRaw(socket, '44{"message":"kicked"}');
      // The server's word: nothing reconnects, so "reconnecting" would not be true.
      await client.untilShown("ConnectionRefusedPanel", 20000);
      await client.until(() => /refused the connection: kicked/.test(client.stderr), 5000, "the reason said");
    });
  });

  it("a server that cannot be reached is said once, shown after 10 s, and a connection hides it", async () => {
    // A port that was free a moment ago: nothing listens there until the server starts below.
    const probe = net.createServer();
    const port = await new Promise((resolve) => probe.listen(0, "127.0.0.1", () => resolve(probe.address().port)));
    await new Promise((resolve) => probe.close(resolve));
    const client = startClient(`http://127.0.0.1:${port}`, NO_PICTURES);
    let server;
    try {
      await client.ready();
      await client.until(() => /cannot reach the game server at http:\/\/127\.0\.0\.1:\d+: .+; retrying/.test(client.stderr),
        10000, "the line on standard error");
      const started = Date.now();
      await client.untilShown("ServerDisconnected", 20000);
      assert.ok(Date.now() - started > 5000, "shown long before 10 s");
      assert.strictEqual(client.stderr.match(/cannot reach/g).length, 1, client.stderr);
      server = await startHostileServer({ port });
      await client.until(async () => !(await client.shown()).includes("ServerDisconnected"), 30000, "the panel hidden");
      assert.strictEqual(server.sockets.length, 1, "connections made");
      await quitClean(client, "unreachable");
    } finally {
      client.kill();
      if (server) server.close();
    }
  });
});
