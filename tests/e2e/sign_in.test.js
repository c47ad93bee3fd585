// Signing in: the token of the handshake checked by the reference server, and what a player sees
// when it is refused.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startServer, Client, tempDir } = require("./driver");

const REFUSED = "ConnectionRefusedPanel";

test("a wrong token shows the refusal, once, with the way back to the app; a good one plays", async () => {
  const server = await startServer({ speed: 4, botAfter: 60 });
  const wrong = new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId: "u1001", token: "not.a.token" },
    configDir: tempDir("vg-signin-") });
  const good = new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId: "u1004" }, configDir: tempDir("vg-signin-") });
  try {
    await Promise.all([wrong.ready(), good.ready()]);
    await wrong.untilShown(REFUSED, 20000);
    assert.equal(await wrong.textOf(REFUSED, "connectionRefusedTxt"), "Could not join the game");
    assert.equal(await wrong.textOf(REFUSED, "connectionRefusedHintTxt"), "Please open it again from the app");
    assert.match(wrong.stderr, /the game server refused the connection: not signed in: the token is not a valid JWT/);
    // No retry loop: a while later the one refusal is all there was, and the status stays.
    await wrong.request("wait", { seconds: 3 });
    assert.equal(wrong.stderr.match(/refused the connection/g).length, 1, wrong.stderr);
    assert.ok((await wrong.shown()).includes(REFUSED));
    assert.ok(!(await wrong.shown()).includes("PairMatchingPanel"));
    await wrong.click(await wrong.pathOf(REFUSED, "backToAppBtn"));
    await wrong.until(() => wrong.events.includes("hostExit"), 5000, "hostExit");

    // The demo player with the token the driver minted is taken and searches.
    await good.untilShown("PairMatchingPanel", 20000);
    assert.ok(!(await good.shown()).includes(REFUSED));
    assert.equal((await good.quit()).code, 0);
    assert.equal((await wrong.quit()).code, 0);
  } finally {
    wrong.kill();
    good.kill();
    server.stop();
  }
});
