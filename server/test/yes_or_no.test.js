'use strict';
// The Next Question phase of the Yes-or-No game around the reminder's countdown.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, pairUp } = require('./helpers');

test('a player who presses Next Question during the extra wait keeps the countdown to the new question', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1002', 'u1005', { firstGame: 'yesOrNoGame' });
  await a.next('newQuestionInYesNoGameAction', undefined, 5000);
  await a.next('timerForNextQuestionBTNAction', (e) => e.timerForNextQuestionBTNTimer === 0, 5000);
  assert.equal((await a.next('timerForNextQuestionWaitingBTNAction')).timerForNextQuestionWaitingBTNTimer, 5);
  a.send('nextQuestionButtonPressYesNoGame');
  assert.equal((await a.next('waitingForPartnerToPressBtnYesNoGameAction')).status, true);
  const rest = [];
  for (let k = 4; k >= 0; k -= 1) rest.push((await a.next('timerForNextQuestionWaitingBTNAction')).timerForNextQuestionWaitingBTNTimer);
  assert.deepEqual(rest, [4, 3, 2, 1, 0]);
  assert.equal((await a.next('newQuestionInYesNoGameAction')).currentQuestion, 2);
  await b.next('newQuestionInYesNoGameAction', (e) => e.currentQuestion === 2);
  assert.equal(b.all('timerForNextQuestionWaitingBTNAction').length, 6);
  await a.close();
  await b.close();
});
