'use strict';
// The board round's pace as the module shows it: after the third match the client grows the last
// symbol (1 s), waits 0.5 s, holds the board 2 s and only then shows the result, so the round
// must not end before the result has been on screen for a while.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, pairUp, SPEED } = require('./helpers');
const { autoplay } = require('./autoplay');

const CLIENT_LAST_RESULT_AFTER = 3.5;  // game seconds from the third result to its showing
const LEAST_TIME_ON_SCREEN = 2;

test('the board round ends only once the third result has been shown a while', async (t) => {
  const srv = await startServer({ botAfter: 600 });
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1001', 'u1002', { firstGame: 'tikora' });
  const times = [];
  a.socket.onAny((name) => times.push({ name, at: Date.now() }));
  autoplay(a, { untilGameOver: false });
  autoplay(b, { untilGameOver: false });
  await a.next('TikoraGameRoundOverAction', undefined, 30000);
  const results = times.filter((e) => e.name === 'gameRoundOverAction');
  assert.equal(results.length, 3);
  const end = times.find((e) => e.name === 'TikoraGameRoundOverAction');
  const gap = ((end.at - results[2].at) * SPEED) / 1000;
  assert.ok(gap >= CLIENT_LAST_RESULT_AFTER + LEAST_TIME_ON_SCREEN, `the round ended ${gap} game seconds after the third result`);
  await Promise.all([a.close(), b.close()]);
});
