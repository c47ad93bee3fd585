// Whole sessions in a row, the server at high speed: two clients against each other (Play Again
// after each game over) and one against the bot (exit and Play Now after each). Every session must
// reach its game over in time, no screen may be left without a way on, and resident memory must
// stay flat. Two sessions of each here; VG_SOAK=1 plays 50 (VG_SOAK_SESSIONS=N any number).
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const { startServer, Client, tempDir } = require("./driver");

const SESSIONS = Number(process.env.VG_SOAK_SESSIONS || (process.env.VG_SOAK ? 50 : 2));
const SESSION_LIMIT_MS = 120000;  // from one game over to the next, a stuck panel shows here
const DURATIONS = {
  minSearchBeforePair: 1, pairReveal: 2, greeting: 1, startCountdown: 2, roundIntro: 1,
  yesOrNoQuestions: 2, yesOrNoQuestionTime: 6, yesOrNoPause: 1, nextQuestionButton: 2, nextQuestionExtraWait: 2,
  lastQuestionHold: 1, tikoraMatches: 2, tikoraTurnTime: 3, tikoraResultHold: 1, tikoraMatchPause: 1, tikoraLastHold: 1,
  emojiQuestions: 2, emojiQuestionTime: 8, emojiPause: 1, nextRoundWait: 8, resultWait: 8, playAgainTime: 15,
};
const SPEED = 4;
const args = Object.entries(DURATIONS).flatMap(([k, v]) => ["--duration", `${k}=${v}`]);

const rss = (pid) => Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, "utf8"))[1]) / 1024;

function client(url, playerId) {
  return new Client({ server: url, handshake: { gametype: "matchfinding", playerId }, configDir: tempDir(`vg-soak-${playerId}-`) });
}

// Presses the first of these buttons that is shown and can be pressed; true if one was.
async function press(c, panel, names) {
  for (const name of names) {
    const p = await c.pathOf(panel, name).catch(() => null);
    if (p && (await c.click(p)).ok) return true;
  }
  return false;
}

// Plays on as a person would who never answers but always moves on: Next Question, Next Round,
// Show Result, Play Now against the bot. `onGameOver` decides what follows a game over.
async function step(c, shown, { onGameOver }) {
  const has = (p) => shown.includes(p);
  if (has("PartnerLeftGameplayRoundPanel")) throw new Error("the partner left");
  if (has("NextQuestionClickReminderPanel")) return press(c, "NextQuestionClickReminderPanel", ["nextQuestionBtn"]);
  if (has("ResultGameplayRoundOverPanel")) return press(c, "ResultGameplayRoundOverPanel", ["nextRoundButton", "showGameResultButton"]);
  if (has("ConfirmExitGameplayRoundPanel")) return press(c, "ConfirmExitGameplayRoundPanel", ["yesBtn"]);
  if (has("GameplayInviteReceived")) return press(c, "GameplayInviteReceived", ["inviteRequestAcceptBtn"]);
  if (has("GameOverResultOnlineOpponentPlayerPanel") || has("GameOverResultOnlineOpponentBotPanel")) return onGameOver();
  if (has("PairMatchingPanel")) return press(c, "PairMatchingPanel", ["playWithBotBtn"]);
  return false;
}

// Runs `clients` until each has seen `sessions` game overs; returns the figures.
async function soak(clients, { onGameOver }) {
  const seen = clients.map(() => 0);
  const wasOver = clients.map(() => false);
  const handled = clients.map(() => false);  // this game over's button is pressed
  const rssAt = clients.map(() => []);
  let last = Date.now();
  while (seen.some((n) => n < SESSIONS)) {
    for (const [i, c] of clients.entries()) {
      const shown = await c.shown();
      const over = shown.some((p) => p.startsWith("GameOverResultOnlineOpponent"));
      if (over && !wasOver[i]) {
        seen[i] += 1;
        rssAt[i].push(rss(c.child.pid));
        last = Date.now();
      }
      wasOver[i] = over;
      if (!over) handled[i] = false;
      if (seen[i] >= SESSIONS) continue;
      await step(c, shown, {
        onGameOver: async () => {
          if (!handled[i]) handled[i] = await onGameOver(i, c);
          return handled[i];
        },
      });
    }
    if (Date.now() - last > SESSION_LIMIT_MS) {
      const panels = await Promise.all(clients.map((c) => c.shown()));
      assert.fail(`no game over for ${SESSION_LIMIT_MS} ms after ${seen.join(" and ")} sessions; shown: ${JSON.stringify(panels)}`);
    }
    await new Promise((r) => setTimeout(r, 150));
  }
  return rssAt;
}

function report(label, rssAt, ms) {
  for (const series of rssAt) {
    const first = series[Math.min(2, series.length - 1)];
    const lastRss = series[series.length - 1];
    process.stdout.write(`# ${label}: ${series.length} sessions in ${(ms / 1000).toFixed(0)} s; RSS ${series[0].toFixed(1)} MB `
      + `after the first, ${first.toFixed(1)} after the third, ${lastRss.toFixed(1)} after the last\n`);
    // Flat once warm: growth that a real leak per session would pass after a few dozen sessions.
    if (series.length >= 10) assert.ok(lastRss - first < 15, `${label}: RSS grew ${(lastRss - first).toFixed(1)} MB`);
  }
}

test(`${SESSIONS} sessions of two clients against each other and ${SESSIONS} against the bot`, { timeout: SESSIONS * 150000 + 60000 }, async () => {
  const pairServer = await startServer({ speed: SPEED, botAfter: 600, extra: args });
  const botServer = await startServer({ speed: SPEED, botAfter: 2, extra: args });
  const asha = client(pairServer.url, "u1001");
  const ravi = client(pairServer.url, "u1002");
  const meera = client(botServer.url, "u1003");
  try {
    await Promise.all([asha.ready(), ravi.ready(), meera.ready()]);
    const started = Date.now();
    // Asha asks to play again and Ravi accepts (the step above); the bot game is left by its exit.
    const pairs = soak([asha, ravi], {
      onGameOver: (i, c) => (i === 0 ? press(c, "GameOverResultOnlineOpponentPlayerPanel", ["playAgainBtn"]) : false),
    }).then((r) => report("two clients", r, Date.now() - started));
    const bot = soak([meera], {
      onGameOver: (i, c) => press(c, "GameOverResultOnlineOpponentBotPanel", ["exitGameBtn"]),
    }).then((r) => report("against the bot", r, Date.now() - started));
    await Promise.all([pairs, bot]);
    for (const c of [asha, ravi, meera]) {
      const exit = await c.quit();
      assert.deepEqual(exit, { code: 0, signal: null }, c.stderr.slice(-3000));
    }
  } finally {
    for (const c of [asha, ravi, meera]) c.kill();
    pairServer.stop();
    botServer.stop();
  }
});
