'use strict';
// The play-again handshake after a game over between two people.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, pairUp, finishSession, SHORT_SESSION, until } = require('./helpers');

async function overAndAsked(srv, idA, idB) {
  const [a, b] = await pairUp(srv, idA, idB);
  await finishSession(a, b);
  a.send('playAgainRequestSent');
  const [ra, rb] = await Promise.all([a.next('playAgainRequestRecivedAction'), b.next('playAgainRequestRecivedAction')]);
  assert.deepEqual(ra, { status: true, playerId: idA }, 'the sender gets the echo with its own id');
  assert.deepEqual(rb, { status: true, playerId: idA });
  return [a, b];
}

test('play again', async (t) => {
  const srv = await startServer({ durations: SHORT_SESSION });
  t.after(() => srv.close());

  await t.test('accepted: a new session of the same pair, points from zero, history grows', async () => {
    const [a, b] = await overAndAsked(srv, 'u1001', 'u1002');
    await a.next('playAgainRequestTimerAction', (e) => e.playAgainRequestTimer === 14);
    a.send('playAgainRequestAccept'); // only the invited player can accept
    b.send('playAgainRequestAccept');
    assert.deepEqual(await a.next('playAgainRequestAcceptedAction'), { status: true });
    await b.next('playAgainRequestAcceptedAction');
    assert.ok(srv.logs.some((l) => /playAgainRequestAccept from u1001 ignored/.test(l)));
    const start = await a.next('gameStartPlayerDataAction');
    assert.deepEqual(start.playerData.map((p) => p.gamePoints), [0, 0]);
    const ticks = a.all('playAgainRequestTimerAction').length;
    const QUESTIONS = ['newQuestionInYesNoGameAction', 'newQuestionForGuessTheEmojiGameAction'];
    const asked = (event) => a.all(event).map((e) => e.question.id);
    const before = QUESTIONS.map(asked);
    const [over] = await finishSession(a, b);
    assert.equal(over.BothPlayerTotalPlayed, 2);
    // The pair is asked no question of its first session again while the banks have others.
    QUESTIONS.forEach((event, k) => {
      const again = asked(event).slice(before[k].length);
      assert.ok(again.length >= 1, `the second session asked ${event}`);
      assert.deepEqual(again.filter((id) => before[k].includes(id)), [], event);
    });
    assert.equal(a.all('playAgainRequestTimerAction').length, ticks, 'the handshake timer stopped at the acceptance');
    await Promise.all([a.close(), b.close()]);
  });

  await t.test('refused', async () => {
    const [a, b] = await overAndAsked(srv, 'u1003', 'u1004');
    b.send('playAgainRequestReject');
    const [ja, jb] = await Promise.all([a.next('playAgainRequestRejectedAction'), b.next('playAgainRequestRejectedAction')]);
    assert.deepEqual(ja, { status: false, playerId: 'u1004' });
    assert.deepEqual(jb, ja);
    await until(() => srv.server.stats().timers === 0, 2000, 'the countdown stopped');
    // The next step of both clients is to leave the room, which is confirmed to both.
    a.send('exitFromGame');
    assert.equal((await b.next('playerExitRoomAction')).playerId, 'u1003');
    await a.next('playerExitRoomAction');
    b.send('exitFromGame');
    assert.equal((await b.next('playerExitRoomAction', (e) => e.playerId === 'u1004')).status, true);
    await Promise.all([a.close(), b.close()]);
  });

  await t.test('one invitation each per game over: the refused one is not asked again', async () => {
    const [a, b] = await overAndAsked(srv, 'u1012', 'u1013');
    b.send('playAgainRequestReject');
    await a.next('playAgainRequestRejectedAction');
    for (let k = 0; k < 20; k += 1) a.send('playAgainRequestSent');
    const ignored = () => srv.logs.filter((l) => /playAgainRequestSent from u1012 ignored: this member has invited once after this game over/.test(l)).length;
    await until(() => ignored() === 20, 2000, 'the 20 ignored');
    // The partner may still ask once: their invitation is the next thing the first one hears.
    b.send('playAgainRequestSent');
    assert.deepEqual(await a.next('playAgainRequestRecivedAction'), { status: true, playerId: 'u1013' });
    await b.next('playAgainRequestRecivedAction');
    assert.equal(b.all('playAgainRequestRecivedAction').length, 2, 'the first invitation and the echo of the own one: none of the 20');
    a.send('playAgainRequestReject');
    await b.next('playAgainRequestRejectedAction', (e) => e.playerId === 'u1012');
    b.send('playAgainRequestSent');
    await until(() => srv.logs.some((l) => /playAgainRequestSent from u1013 ignored: this member has invited once/.test(l)), 2000, 'the second ignored');
    a.send('exitFromGame');
    await b.next('playerExitRoomAction');
    assert.equal(a.all('playAgainRequestRecivedAction').length, 2, 'nor is the second asked twice');
    await Promise.all([a.close(), b.close()]);
  });

  await t.test('timed out', async () => {
    const [a, b] = await overAndAsked(srv, 'u1005', 'u1006');
    const ticks = [];
    for (let k = 15; k >= 0; k -= 1) ticks.push((await b.next('playAgainRequestTimerAction')).playAgainRequestTimer);
    assert.deepEqual(ticks, [15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0]);
    await until(() => srv.server.stats().timers === 0, 2000, 'nothing runs after the time-out');
    b.send('playAgainRequestAccept');
    await until(() => srv.logs.some((l) => /playAgainRequestAccept from u1006 ignored/.test(l)), 2000, 'a late accept is ignored');
    assert.equal(a.all('playAgainRequestAcceptedAction').length, 0);
    await Promise.all([a.close(), b.close()]);
  });

  await t.test('two requests at once start the next session', async () => {
    const [a, b] = await overAndAsked(srv, 'u1007', 'u1008');
    b.send('playAgainRequestSent');
    await Promise.all([a.next('playAgainRequestAcceptedAction'), b.next('playAgainRequestAcceptedAction')]);
    await a.next('gameStartPlayerDataAction');
    await Promise.all([a.close(), b.close()]);
  });

  await t.test('the partner leaving during the handshake', async () => {
    const [a, b] = await overAndAsked(srv, 'u1010', 'u1011');
    await b.close();
    assert.deepEqual(await a.next('opponentPlayerLeftAction'), { status: true, playerId: 'u1011' });
    await until(() => srv.server.stats().timers === 0, 2000, 'the countdown stopped');
    // A request into the empty room is answered the same way.
    a.send('playAgainRequestSent');
    await a.next('opponentPlayerLeftAction');
    await a.close();
  });
});
