// From a finished session to what follows: the game-over panel with the pair's history, play
// again accepted, refused or timed out, the bot's game over, and leaving through the exit
// confirmation. The rounds run out on the server's timers (one question or match each), so the
// sessions end whatever the game screens do.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startServer, Client, tempDir } = require("./driver");

const PAIRING = "PairMatchingPanel";
const PERSON = "GameOverResultOnlineOpponentPlayerPanel";
const BOT = "GameOverResultOnlineOpponentBotPanel";
const SENT = "GameplayInviteSent";
const RECEIVED = "GameplayInviteReceived";
const DECLINED = "GameplayInviteDeclined";
const CONFIRM = "ConfirmExitGameplayRoundPanel";

// Short sessions: one question or match per game, and nobody waits long for a press. The
// play-again countdown keeps its 15 game seconds (3 s at speed 5): time enough to answer it.
const SHORT = ["yesOrNoQuestions=1", "tikoraMatches=1", "emojiQuestions=1", "yesOrNoQuestionTime=3",
  "emojiQuestionTime=3", "tikoraTurnTime=1", "lastQuestionHold=1", "tikoraLastHold=1", "emojiPause=1",
  "nextRoundWait=1", "resultWait=1"].flatMap((d) => ["--duration", d]);

function server(extra = {}) {
  return startServer({ speed: 5, botAfter: 60, extra: SHORT, ...extra });
}

function client(srv, playerId) {
  const configDir = tempDir(`vg-${playerId}-`);
  return new Client({ server: srv.url, handshake: { gametype: "matchfinding", playerId }, configDir });
}

async function press(c, panel, name) {
  const reply = await c.click(await c.pathOf(panel, name));
  assert.equal(reply.ok, true, `${panel}/${name}: ${reply.error}`);
}

const count = (history) => Number(/(\d+) Matches/.exec(history)[1]);

// Both reach the game-over panel of a session against each other; resolves with Asha's history.
async function toGameOver(asha, rohan) {
  await Promise.all([asha.untilShown(PERSON, 90000), rohan.untilShown(PERSON, 90000)]);
  assert.match(await asha.textOf(PERSON, "gameWinnerTxt"), /^(You are the winner of game|Rohan is the winner of game|You both are unbeatable)\n/);
  assert.equal(await asha.textOf(PERSON, "matchedPartnerFirstname"), "Rohan");
  assert.equal(await rohan.textOf(PERSON, "matchedPartnerFirstname"), "Asha");
  const history = await asha.textOf(PERSON, "bothPlayersTotalGameplayCountTxt");
  assert.match(history, /^You and Rohan Played Total <color=#FF9C00>\d+ Matches<\/color>$/);
  return history;
}

// Asha invites, and both see their overlay naming the other.
async function invite(asha, rohan) {
  await press(asha, PERSON, "playAgainBtn");
  await Promise.all([asha.untilShown(SENT, 10000), rohan.untilShown(RECEIVED, 10000)]);
  assert.equal(await asha.textOf(SENT, "inviteSentTxt"), "You've invited Rohan");
  assert.equal(await rohan.textOf(RECEIVED, "inviteReceivedTxt"), "Asha has requested for the next game.");
}

// Both leave the declined overlay for a new search, which pairs them again.
async function newSearch(asha, rohan) {
  await Promise.all([press(asha, DECLINED, "findNewPartnerBtn"), press(rohan, DECLINED, "findNewPartnerBtn")]);
  for (const c of [asha, rohan]) {
    await c.until(async () => {
      const shown = await c.shown();
      return shown.includes(PAIRING) && !shown.includes(PERSON) && !shown.includes(DECLINED);
    }, 20000, "back on the pairing screen");
  }
  await Promise.all([asha.untilShown("GamePlayPanel", 60000), rohan.untilShown("GamePlayPanel", 60000)]);
}

async function withPair(body) {
  const srv = await server();
  const asha = client(srv, "u1001");
  const rohan = client(srv, "u1002");
  try {
    await Promise.all([asha.ready(), rohan.ready()]);
    await body(asha, rohan);
    await Promise.all([asha.quit(), rohan.quit()]);
  } finally {
    asha.kill();
    rohan.kill();
    srv.stop();
  }
}

test("play again accepted: a new session with the same opponent, whose history counts one more", () =>
  withPair(async (asha, rohan) => {
    const first = count(await toGameOver(asha, rohan));
    assert.equal(first, 1);
    await invite(asha, rohan);
    await rohan.until(async () => /^\d+ sec$/.test(await rohan.textOf(RECEIVED, "waitTimerTxt")), 5000, "countdown");
    await press(rohan, RECEIVED, "inviteRequestAcceptBtn");
    await Promise.all([asha.untilShown(PAIRING, 10000), rohan.untilShown(PAIRING, 10000)]);
    for (const c of [asha, rohan]) {
      const shown = await c.shown();
      for (const gone of [PERSON, SENT, RECEIVED, DECLINED]) assert.ok(!shown.includes(gone), gone);
    }
    assert.equal(await asha.textOf(PAIRING, "matchedPartnerProfileNameTxt"), "Rohan");
    await Promise.all([asha.untilShown("GamePlayPanel", 30000), rohan.untilShown("GamePlayPanel", 30000)]);
    assert.equal(count(await toGameOver(asha, rohan)), first + 1);
    assert.equal(await asha.textOf(PERSON, "matchedPartnerGameHistoryWonCountTxt").then((t) => /^Rohan won \d+$/.test(t)), true);
    const button = await asha.get(await asha.pathOf(PERSON, "playAgainBtn"));
    assert.equal(button.button.interactable, true, "a new game over offers Play Again again");
  }));

test("play again refused: both are told, and Find New Partner starts a new search", () =>
  withPair(async (asha, rohan) => {
    await toGameOver(asha, rohan);
    await invite(asha, rohan);
    await press(rohan, RECEIVED, "exitGameBtn");
    await Promise.all([asha.untilShown(DECLINED, 10000), rohan.untilShown(DECLINED, 10000)]);
    assert.ok(!(await rohan.shown()).includes(RECEIVED));
    assert.equal(await asha.textOf(DECLINED, "inviteDeclinedTxt"), "Rohan has declined\nyour request.");
    assert.equal(await rohan.textOf(DECLINED, "inviteDeclinedTxt"), "You have declined the Play Again request.");
    await newSearch(asha, rohan);
  }));

test("play again timed out: both sides show the time-out, and Find New Partner starts a new search", () =>
  withPair(async (asha, rohan) => {
    await toGameOver(asha, rohan);
    await invite(asha, rohan);
    await Promise.all([asha.untilShown(DECLINED, 15000), rohan.untilShown(DECLINED, 15000)]);
    for (const c of [asha, rohan])
      assert.equal(await c.textOf(DECLINED, "inviteDeclinedTxt"), "Play Again request\ntimed out.");
    assert.equal(await asha.textOf(SENT, "waitTimerTxt"), "0 sec");
    const accept = await rohan.get(await rohan.pathOf(RECEIVED, "inviteRequestAcceptBtn"));
    assert.equal(accept.button.interactable, false);
    await newSearch(asha, rohan);
  }));

test("a bot session ends on the bot's panel, without Play Again", async () => {
  const srv = await server({ botAfter: 1 });
  const asha = client(srv, "u1001");
  try {
    await asha.ready();
    await asha.until(() => asha.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    await press(asha, PAIRING, "playWithBotBtn");
    await asha.untilShown(BOT, 90000);
    const shown = await asha.shown();
    assert.ok(!shown.includes(PERSON));
    const bot = await asha.textOf(BOT, "botPlayerFirstname");
    assert.match(await asha.textOf(BOT, "gameWinnerTxt"), new RegExp(`^(You are the winner of game|${bot} is the winner of game|You both are unbeatable)\\n<size=40%>`));
    await assert.rejects(asha.pathOf(BOT, "playAgainBtn"), /no object named playAgainBtn/);
    // Leaving from the game: the exit goes to the server, which puts the player back to pairing.
    await press(asha, BOT, "exitGameBtn");
    await asha.untilShown(CONFIRM, 5000);
    await press(asha, CONFIRM, "yesBtn");
    await asha.until(async () => !(await asha.shown()).includes(BOT), 10000, "the game over closes");
    await asha.untilShown(PAIRING, 10000);
    assert.ok(!asha.events.includes("hostExit"));
    assert.equal((await asha.quit()).code, 0);
  } finally {
    asha.kill();
    srv.stop();
  }
});

test("the exit confirmation on the pairing screen hands the screen back to the host app", async () => {
  const srv = await server();
  const asha = client(srv, "u1001");
  try {
    await asha.ready();
    await asha.untilShown(PAIRING);
    await press(asha, PAIRING, "exitBtn");
    await asha.untilShown(CONFIRM, 5000);
    await press(asha, CONFIRM, "noBtn");
    assert.ok(!(await asha.shown()).includes(CONFIRM));
    assert.ok(!asha.events.includes("hostExit"));
    await press(asha, PAIRING, "exitBtn");
    await press(asha, CONFIRM, "yesBtn");
    await asha.until(() => asha.events.includes("hostExit"), 5000, "hostExit");
    await asha.quit();
  } finally {
    asha.kill();
    srv.stop();
  }
});
