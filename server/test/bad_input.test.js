'use strict';
// Bad input from a client is ignored with a log line; the room goes on as if it never came.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, pairUp, finishSession, until } = require('./helpers');

test('bad input never breaks a game', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1001', 'u1002', { firstGame: 'tikora' });
  let turn = await a.next('turnAction', undefined, 5000);
  const [mover, waiter] = turn.playerData.playerId === 'u1001' ? [a, b] : [b, a];

  const raw = (client, ...args) => client.socket.emit(...args);
  const cases = [
    ['unknown event', () => raw(mover, 'openTheDoors', JSON.stringify({ playerId: mover.id }))],
    ['no argument', () => raw(mover, 'checkMoveTikoraGame')],
    ['object, not a text', () => raw(mover, 'checkMoveTikoraGame', { playerId: mover.id, index: 0 })],
    ['text that is not JSON', () => raw(mover, 'checkMoveTikoraGame', '{index: 0')],
    ['JSON that is not an object', () => raw(mover, 'checkMoveTikoraGame', '[0]')],
    ['no playerId', () => raw(mover, 'checkMoveTikoraGame', JSON.stringify({ index: 0 }))],
    ['someone else\'s playerId', () => raw(waiter, 'checkMoveTikoraGame', JSON.stringify({ playerId: mover.id, index: 0 }))],
    ['index 9', () => mover.send('checkMoveTikoraGame', { index: 9 })],
    ['index -1', () => mover.send('checkMoveTikoraGame', { index: -1 })],
    ['index as text', () => mover.send('checkMoveTikoraGame', { index: '4' })],
    ['index 4.5', () => mover.send('checkMoveTikoraGame', { index: 4.5 })],
    ['move out of turn', () => waiter.send('checkMoveTikoraGame', { index: 0 })],
    ['bot variant in a game of two people', () => mover.send('checkMoveTikoraGameAI', { index: 0 })],
    ['answer of another game', () => mover.send('checkYesOrNoGameAnswer', { answer: 'Yes' })],
    ['Next Round mid-round', () => mover.send('nextGamePlayStartButtonPress')],
    ['result mid-session', () => mover.send('showFinalResultScreen')],
    ['play again mid-session', () => mover.send('playAgainRequestSent')],
    ['game choice mid-session', () => mover.send('playerGameSelect', { selectedGameName: 'tikora' })],
    ['bot accepted without an offer', () => mover.send('PlayWithAI', { BotPlayerName: 'Riya' })],
    ['new search from inside a room', () => mover.send('findNewPartener')],
  ];
  const warnings = () => srv.logs.filter((l) => l.startsWith('WARN')).length;
  const before = warnings();
  for (const [, send] of cases) send();
  await until(() => warnings() - before >= cases.length, 2000, `${cases.length} log lines`);
  assert.equal(warnings() - before, cases.length, 'one log line for each');
  assert.equal(a.all('updateBoardAction').length, 0, 'no bad move was played');

  // A taken box is refused too.
  mover.send('checkMoveTikoraGame', { index: 0 });
  await a.next('updateBoardAction');
  turn = await a.next('turnAction');
  assert.equal(turn.playerData.playerId, waiter.id);
  waiter.send('checkMoveTikoraGame', { index: 0 });
  await until(() => srv.logs.some((l) => /box 0 is taken/.test(l)), 2000, 'the taken box');
  waiter.send('checkMoveTikoraGame', { index: 4 });
  await a.next('updateBoardAction', (u) => u.index === 4);

  // The game still plays to its end, and the Yes-or-No and emoji rounds refuse late answers.
  const [over] = await finishSession(a, b, [{ tikora: (bd) => bd.indexOf(null) }, { tikora: (bd) => bd.indexOf(null) }]);
  assert.equal(over.status, true);
  const lateBefore = warnings();
  a.send('checkYesOrNoGameAnswer', { answer: 'Yes' });
  a.send('checkGuessTheEmojiGameAnswer', { answer: 'CAT' });
  await until(() => warnings() - lateBefore === 2, 2000, 'late answers are logged');
  assert.deepEqual(a.problems, []);
  await Promise.all([a.close(), b.close()]);
});

test('Yes-or-No answers that do not count', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1003', 'u1004', { firstGame: 'yesOrNoGame' });
  const q = await a.next('newQuestionInYesNoGameAction', undefined, 5000);
  for (const answer of ['maybe', 'YES', 5, '']) a.send('checkYesOrNoGameAnswer', { answer });
  a.send('nextQuestionButtonPressYesNoGame');
  a.send('checkYesOrNoGameAnswer', { answer: q.question.EnglishAnswer });
  a.send('checkYesOrNoGameAnswer', { answer: q.question.EnglishAnswer === 'Yes' ? 'No' : 'Yes' });
  const verdict = await a.next('answerAction');
  assert.equal(verdict.status, true, 'the first real answer counts');
  await until(() => srv.logs.filter((l) => /checkYesOrNoGameAnswer from u1003 ignored/.test(l)).length === 5, 2000, 'five refusals');
  assert.ok(srv.logs.some((l) => /nextQuestionButtonPressYesNoGame from u1003 ignored/.test(l)));
  assert.equal(a.all('answerAction').length, 1);
  await Promise.all([a.close(), b.close()]);
});

test('emoji answers: only the right one counts, once, in either language', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1001', 'u1004', { firstGame: 'guess the emoji' });
  const q = await a.next('newQuestionForGuessTheEmojiGameAction', undefined, 5000);
  const qb = await b.next('newQuestionForGuessTheEmojiGameAction');
  a.send('checkGuessTheEmojiGameAnswer', { answer: 'SURELY NOT THIS' });
  a.send('checkGuessTheEmojiGameAnswer', { answer: `  ${q.question.answer.toLowerCase().replace(/ /g, '  ')} ` });
  a.send('checkGuessTheEmojiGameAnswer', { answer: q.question.answer });
  const first = await b.next('emojiAnswerAction');
  assert.deepEqual(first, { status: true, playerId: 'u1001', correctAnswerCount: 1, gamePoints: 10, playerEmojiAnswerCount: 1 });
  // u1004 plays in Hindi and may send the Hindi answer it was given.
  b.send('checkGuessTheEmojiGameAnswer', { answer: qb.question.answer });
  const second = await a.next('emojiAnswerAction', (e) => e.playerId === 'u1004');
  assert.equal(second.playerEmojiAnswerCount, 2);
  await until(() => srv.logs.filter((l) => /checkGuessTheEmojiGameAnswer from u1001 ignored/.test(l)).length === 2, 2000, 'two refusals');
  assert.equal(a.all('emojiAnswerAction').length, 2);
  await Promise.all([a.close(), b.close()]);
});

test('a flood of events is cut off and the game goes on', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1005', 'u1006');
  for (let k = 0; k < 500; k += 1) a.send('sendChatMessage', { message: `spam ${k}` });
  await until(() => srv.logs.some((l) => /u1005: too many events/.test(l)), 2000, 'the flood log line');
  await new Promise((r) => setTimeout(r, 100));
  const relayed = b.all('reciveChatMessage').length;
  assert.ok(relayed >= 50 && relayed <= 100, `${relayed} relayed`);
  assert.equal(srv.logs.filter((l) => /too many events/.test(l)).length <= 2, true, 'logged once per second');
  await new Promise((r) => setTimeout(r, 1000));
  b.send('sendChatMessage', { message: 'still here' });
  assert.equal((await a.next('reciveChatMessage', (m) => m.chatData.message === 'still here')).chatData.playerId, 'u1006');
  await Promise.all([a.close(), b.close()]);
});
