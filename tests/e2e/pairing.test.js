// From start to the first round: the loading cover, the own card, the search, the bot or a
// partner, the greeting and the countdown, and the gameplay panel opening.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startServer, Client, tempDir } = require("./driver");

const PAIRING = "PairMatchingPanel";

function client(server, playerId) {
  const configDir = tempDir(`vg-${playerId}-`);
  return new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId }, configDir });
}

// Reaches the first round: the greeting names both, a countdown runs, the first game is named,
// then the gameplay panel replaces the pairing screen.
async function throughCountdown(c, greeting, partnerName) {
  await c.until(async () => greeting.test(await c.textOf(PAIRING, "MatchDetailsTxt")), 30000, "greeting");
  if (partnerName) assert.equal(await c.textOf(PAIRING, "matchedPartnerProfileNameTxt"), partnerName);
  await c.until(async () => /^\d+:\d\d$/.test(await c.textOf(PAIRING, "MatchStartingTimerTxt")), 20000, "countdown");
  const firstGame = await c.textOf(PAIRING, "gameToStartTxt");
  await c.untilShown("GamePlayPanel", 30000);
  assert.ok(!(await c.shown()).includes(PAIRING));
  return firstGame;
}

test("a player is offered the bot, plays now, and lands on the first round", async () => {
  const server = await startServer({ speed: 4, botAfter: 2 });
  const asha = client(server, "u1001");
  try {
    await asha.ready();
    await asha.untilShown(PAIRING);
    assert.equal(await asha.textOf(PAIRING, "playerProfileNameTxt"), "Asha");
    await asha.until(() => asha.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    const offer = await asha.textOf(PAIRING, "MatchDetailsTxt");
    assert.match(offer, / is available to play the game\.$/);
    const bot = offer.replace(/ is available to play the game\.$/, "");
    assert.equal(await asha.textOf(PAIRING, "matchedPartnerProfileNameTxt"), bot);
    assert.equal((await asha.click(await asha.pathOf(PAIRING, "playWithBotBtn"))).ok, true);
    const firstGame = await throughCountdown(asha, new RegExp(`^Hi Asha and ${bot},`));
    assert.match(firstGame, /^(Yes or No|Tikora|Glyphara) Game starts\.\.\.$/);
    assert.equal((await asha.quit()).code, 0);
  } finally {
    asha.kill();
    server.stop();
  }
});

test("two players are matched with each other, one of them in Hindi", async () => {
  const server = await startServer({ speed: 4, botAfter: 60 });
  const asha = client(server, "u1001");   // English
  const arjun = client(server, "u1004");  // Hindi
  try {
    await Promise.all([asha.ready(), arjun.ready()]);
    await Promise.all([asha.untilShown(PAIRING), arjun.untilShown(PAIRING)]);
    assert.equal(await arjun.textOf(PAIRING, "playerProfileNameTxt"), "अर्जुन");
    const [ashaGame, arjunGame] = await Promise.all([
      throughCountdown(asha, /^Hi Asha and Arjun,/, "Arjun"),
      throughCountdown(arjun, /^नमस्ते अर्जुन और आशा, देखते हैं/, "आशा"),
    ]);
    assert.match(arjunGame, /गेम शुरू होता है\.\.\.$/);
    assert.ok(ashaGame.endsWith("Game starts..."));
    await Promise.all([asha.quit(), arjun.quit()]);
  } finally {
    asha.kill();
    arjun.kill();
    server.stop();
  }
});

test("sent to the background and back, the player searches again", async () => {
  const server = await startServer({ speed: 4, botAfter: 60 });
  const asha = client(server, "u1001");
  try {
    await asha.ready();
    await asha.untilShown(PAIRING);
    await asha.request("lifecycle", { state: "pause" });
    assert.ok((await asha.shown()).includes("ServerDisconnected"));
    await asha.request("lifecycle", { state: "resume" });
    await asha.until(async () => {
      const shown = await asha.shown();
      return shown.includes(PAIRING) && !shown.includes("ServerDisconnected");
    }, 20000, "back on the pairing screen");
    assert.equal(await asha.textOf(PAIRING, "MatchDetailsTxt"), "Searching for Game Partner...");
    await asha.quit();
  } finally {
    asha.kill();
    server.stop();
  }
});
