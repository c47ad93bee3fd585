// Whole sessions in a row, the server at high speed: two clients against each other (Play Again
// after each game over) and one against the bot (exit and Play Now after each). Every session must
// reach its game over in time, no screen may be left without a way on, and resident memory must
// stay flat. Two sessions of each here; VG_SOAK=1 plays 50 (VG_SOAK_SESSIONS=N any number).
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { startServer, Client, tempDir } = require("./driver");
const { press, leaveBotGame, playSessions, QUICK_SESSION, durationArgs } = require("./autopilot");

const SESSIONS = Number(process.env.VG_SOAK_SESSIONS || (process.env.VG_SOAK ? 50 : 2));
const SESSION_LIMIT_MS = 120000;  // from one game over to the next, a stuck panel shows here
const SPEED = 4;
const args = durationArgs(QUICK_SESSION);

function client(url, playerId) {
  return new Client({ server: url, handshake: { gametype: "matchfinding", playerId }, configDir: tempDir(`vg-soak-${playerId}-`) });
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
    const soak = (clients, { onGameOver }) => playSessions(clients, { sessions: SESSIONS, limitMs: SESSION_LIMIT_MS, onGameOver });
    const pairs = soak([asha, ravi], {
      onGameOver: (i, c) => (i === 0 ? press(c, "GameOverResultOnlineOpponentPlayerPanel", ["playAgainBtn"]) : false),
    }).then((r) => report("two clients", r, Date.now() - started));
    const bot = soak([meera], {
      onGameOver: (i, c) => leaveBotGame(c),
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
