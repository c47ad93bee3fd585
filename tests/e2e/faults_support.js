// What the fault files share: the real client, headless, against the reference server, at double
// speed with short sessions; the partner a scripted socket.io client, so that it can leave at
// exactly the moment a case needs. One file per kind of fault, so that they run side by side.
"use strict";
const assert = require("node:assert/strict");
const path = require("node:path");
const { startServer, Client, tempDir, tokenFor, ROOT } = require("./driver");
const { durationArgs } = require("./autopilot");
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

async function game({ speed = 2, botAfter = 600, extra = [] } = {}) {
  return startServer({ speed, botAfter, extra: [...durationArgs(DURATIONS), ...extra] });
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


// The partner leaves at each of these places in turn, every time from a new session: the client
// must tell the player, and give a way to a new search.
async function partnerLeavesAt(places) {
  const server = await game();
  const c = client(server.url);
  let k = 0;
  try {
    await c.ready();
    await searching(c, 30000);
    for (const place of places) {
      const { game: first, plan, until } = PLACES[place];
      const started = Date.now();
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
      process.stdout.write(`# ${place}: ${Date.now() - started} ms\n`);
    }
    await finish(c);
  } finally {
    c.kill();
    server.stop();
  }
}

module.exports = { PAIRING, PARTNER_LEFT, ME, DURATIONS, game, client, searching, finish, partner, partnerLeavesAt, startServer };
