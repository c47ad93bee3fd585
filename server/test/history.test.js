'use strict';
// The pair's history in "GameOverAction": finished sessions only, kept across a restart with a
// data directory.

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, pairUp, finishSession, SHORT_SESSION } = require('./helpers');

/** The winner's id of a game over, or null for a draw. */
function winnerOf(over) {
  const [x, y] = over.playerData;
  if (x.gamePoints === y.gamePoints) return null;
  return x.gamePoints > y.gamePoints ? x.playerId : y.playerId;
}

function wonBy(over, id) {
  return [over.historyPlayer1, over.historyPlayer2].find((h) => h.playerId === id).won;
}

test('pair history', async (t) => {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'vellora-history-'));
  t.after(() => fs.rmSync(dataDir, { recursive: true, force: true }));
  const wins = { u1001: 0, u1002: 0 };

  const finished = async (srv) => {
    const [a, b] = await pairUp(srv, 'u1001', 'u1002');
    const [overA, overB] = await finishSession(a, b);
    await Promise.all([a.close(), b.close()]);
    assert.deepEqual(overA, overB, 'both are told the same');
    const winner = winnerOf(overA);
    if (winner) wins[winner] += 1;
    return overA;
  };

  let srv = await startServer({ durations: SHORT_SESSION, dataDir });
  await t.test('a finished session counts, with its winner', async () => {
    const over = await finished(srv);
    assert.equal(over.BothPlayerTotalPlayed, 1);
    assert.deepEqual([over.historyPlayer1.playerId, over.historyPlayer2.playerId].sort(), ['u1001', 'u1002']);
    for (const id of ['u1001', 'u1002']) assert.equal(wonBy(over, id), wins[id], id);
  });

  await t.test('a session left halfway does not', async () => {
    const [a, b] = await pairUp(srv, 'u1001', 'u1002');
    await a.next('counterOverGameStartAction', undefined, 10000);
    a.send('exitFromGame');
    await b.next('playerExitRoomAction');
    await Promise.all([a.close(), b.close()]);
    const over = await finished(srv);
    assert.equal(over.BothPlayerTotalPlayed, 2);
  });
  await srv.close();

  await t.test('after a restart with the same data directory the count goes on', async () => {
    srv = await startServer({ durations: SHORT_SESSION, dataDir });
    const over = await finished(srv);
    assert.equal(over.BothPlayerTotalPlayed, 3);
    for (const id of ['u1001', 'u1002']) assert.equal(wonBy(over, id), wins[id], id);
    await srv.close();
  });

  await t.test('without a data directory a restart starts afresh', async () => {
    srv = await startServer({ durations: SHORT_SESSION });
    assert.equal((await finished(srv)).BothPlayerTotalPlayed, 1);
    await srv.close();
  });
});
