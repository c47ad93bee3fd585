// The network goes away in the middle of a bot game and comes back: the no-internet panel, one
// reconnection, and a new search on the pairing screen.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startServer, Client, tempDir } = require("./driver");

const PAIRING = "PairMatchingPanel";

test("a client that loses the network in a bot game reconnects once and searches again", async () => {
  const server = await startServer({ speed: 4, botAfter: 2 });
  const configDir = tempDir("vg-u1001-");
  const asha = new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId: "u1001" },
    configDir, extraArgs: ["--verbose"] });
  try {
    await asha.ready();
    await asha.until(() => asha.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    assert.equal((await asha.click(await asha.pathOf(PAIRING, "playWithBotBtn"))).ok, true);
    await asha.untilShown("GamePlayPanel", 30000);

    assert.equal((await asha.request("network", { reachability: "none" })).ok, true);
    await asha.until(async () => (await asha.shown()).includes("InternetConnectionPanel"), 5000, "no-internet panel");
    await asha.request("wait", { seconds: 1 });
    assert.ok((await asha.shown()).includes("InternetConnectionPanel"), "it stays while the network is away");
    const reconnectsBefore = (asha.stderr.match(/network back: reconnecting/g) || []).length;
    assert.equal(reconnectsBefore, 0);

    assert.equal((await asha.request("network", { reachability: "lan" })).ok, true);
    await asha.until(async () => {
      const shown = await asha.shown();
      return shown.includes(PAIRING) && !shown.includes("InternetConnectionPanel");
    }, 20000, "back on the pairing screen");
    assert.equal(await asha.textOf(PAIRING, "MatchDetailsTxt"), "Searching for Game Partner...");
    // Give a second reconnection the time to show itself: there is none.
    await asha.request("wait", { seconds: 2 });
    assert.equal((asha.stderr.match(/network back: reconnecting/g) || []).length, 1);
    assert.ok(!(await asha.shown()).includes("BadNetworkConnectionPanel"));
    // The new search ends in a new bot offer.
    await asha.until(() => asha.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered again");
    assert.equal((await asha.quit()).code, 0);
  } finally {
    asha.kill();
    server.stop();
  }
});
