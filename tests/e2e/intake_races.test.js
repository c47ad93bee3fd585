// The server answers the search while the client is still loading pictures: with a picture store
// that answers every picture 5 s late, a partner found, a bot offered and a failed challenge each
// reach the pairing screen, and the session goes on from there.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startServer, Client, tempDir } = require("./driver");

const PAIRING = "PairMatchingPanel";
const PICTURE_DELAY_MS = 5000;

function client(server, handshake) {
  return new Client({ server: server.url, handshake, configDir: tempDir(`vg-${handshake.playerId}-`) });
}

// The own picture in the card: the stand-in first, the player's own once it has come.
async function ownPicture(c) {
  const o = await c.get(await c.pathOf(PAIRING, "playerProfilePic"));
  return o.rawImage && o.rawImage.texture ? String(o.rawImage.texture.name) : "";
}

test("a partner found while both own pictures load: greeted by name, the greeting stays", async () => {
  // At speed 1 the pair is made at 3 s, its data comes at 6 s and the partner's picture at 8 s.
  const server = await startServer({ speed: 1, botAfter: 60, pictureDelayMs: PICTURE_DELAY_MS });
  const asha = client(server, { gametype: "matchfinding", playerId: "u1001" });
  const arjun = client(server, { gametype: "matchfinding", playerId: "u1004" });
  try {
    await Promise.all([asha.ready(), arjun.ready()]);
    await Promise.all([asha.untilShown(PAIRING, 4000), arjun.untilShown(PAIRING, 4000)]);
    assert.doesNotMatch(await ownPicture(asha), /\/pictures\//, "the stand-in, not yet the picture");
    const greeting = /^Hi Asha and Arjun,/;
    await asha.until(async () => greeting.test(await asha.textOf(PAIRING, "MatchDetailsTxt")), 15000, "greeting");
    assert.match(await ownPicture(asha), /\/pictures\//, "the own picture is in by now");
    await asha.until(() => asha.activeNamed(PAIRING, "matchingPartnerProfilePic"), 10000, "partner revealed");
    assert.equal(await asha.textOf(PAIRING, "matchedPartnerProfileNameTxt"), "Arjun");
    assert.match(await asha.textOf(PAIRING, "MatchDetailsTxt"), greeting, "the late picture keeps the greeting");
    await Promise.all([asha.untilShown("GamePlayPanel", 20000), arjun.untilShown("GamePlayPanel", 20000)]);
    await Promise.all([asha.quit(), arjun.quit()]);
  } finally {
    asha.kill();
    arjun.kill();
    server.stop();
  }
});

test("a bot offered while the own picture loads: Play Now leads to the first round", async () => {
  const server = await startServer({ speed: 4, botAfter: 2, pictureDelayMs: PICTURE_DELAY_MS });
  const asha = client(server, { gametype: "matchfinding", playerId: "u1001" });
  try {
    await asha.ready();
    await asha.until(() => asha.activeNamed(PAIRING, "playWithBotBtn"), 4000, "bot offered before the picture");
    const offer = await asha.textOf(PAIRING, "MatchDetailsTxt");
    assert.match(offer, / is available to play the game\.$/);
    const bot = offer.replace(/ is available to play the game\.$/, "");
    assert.equal((await asha.click(await asha.pathOf(PAIRING, "playWithBotBtn"))).ok, true);
    await asha.until(async () => (await asha.textOf(PAIRING, "MatchDetailsTxt")).startsWith(`Hi Asha and ${bot},`),
      10000, "greeting");
    await asha.untilShown("GamePlayPanel", 20000);
    await asha.quit();
  } finally {
    asha.kill();
    server.stop();
  }
});

test("a challenge failing while the own picture loads: Find New Partner searches again", async () => {
  // At speed 10 the challenge of a player who never comes fails after 3 s.
  const server = await startServer({ speed: 10, botAfter: 600, pictureDelayMs: PICTURE_DELAY_MS });
  const asha = client(server, { gametype: "gamechallenge", playerId: "u1001", opponentId: "u1002" });
  try {
    await asha.ready();
    await asha.until(() => asha.activeNamed(PAIRING, "findNewPartnerBtn"), 4900, "challenge failed before the picture");
    assert.equal(await asha.textOf(PAIRING, "MatchDetailsTxt"),
      "Game Challenge partner is currently unavailable to play the game.");
    assert.equal(await asha.activeNamed(PAIRING, "playWithBotBtn"), false);
    assert.equal((await asha.click(await asha.pathOf(PAIRING, "findNewPartnerBtn"))).ok, true);
    assert.equal(await asha.textOf(PAIRING, "MatchDetailsTxt"), "Searching for Game Partner...");
    await asha.until(async () => /\/pictures\//.test(await ownPicture(asha)), 10000, "own picture");
    assert.equal(await asha.textOf(PAIRING, "MatchDetailsTxt"), "Searching for Game Partner...");
    await asha.quit();
  } finally {
    asha.kill();
    server.stop();
  }
});
