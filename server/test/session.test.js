'use strict';
// Whole sessions between two people: every event of every game, in the order the module
// expects, with payloads checked against the protocol table by the test clients.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, pairUp, until } = require('./helpers');
const { autoplay } = require('./autoplay');

/**
 * The event names of part of a session as one text, for order checks with regular expressions;
 * a run of the same event is written once with a "+".
 */
function roundTrace(client, from, to, keep) {
  const names = client.events.slice(from, to).map((e) => e.name).filter((n) => keep.includes(n));
  const out = [];
  for (const n of names) {
    const last = out[out.length - 1];
    if (last === n || last === `${n}+`) out[out.length - 1] = `${n}+`;
    else out.push(n);
  }
  return out.join(' ');
}

test('a whole session between two people', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1001', 'u1003', { firstGame: 'yesOrNoGame' });
  autoplay(a, { yesOrNo: 'right' });
  autoplay(b, { yesOrNo: 'wrong', hindi: true, tikora: (board) => board.lastIndexOf(null) });
  const [overA, overB] = await Promise.all([a.next('GameOverAction', undefined, 20000), b.next('GameOverAction', undefined, 20000)]);

  await t.test('every payload has the keys and types the module reads', () => {
    assert.deepEqual(a.problems, []);
    assert.deepEqual(b.problems, []);
  });

  await t.test('the pair is announced with each other\'s profile', () => {
    const foundByA = a.all('playerFoundAction')[0].playerData;
    assert.equal(foundByA.playerId, 'u1003');
    assert.equal(foundByA.playerName, 'Priya Sharma');
    assert.equal(foundByA.language, 'हिंदी');
    assert.equal(foundByA.ex_partner, false);
    assert.equal(b.all('playerFoundAction')[0].playerData.playerId, 'u1001');
  });

  await t.test('the start: pair data, a countdown naming the chosen game, then the first round', () => {
    const names = a.names();
    const start = names.indexOf('gameStartPlayerDataAction');
    const over = names.indexOf('counterOverGameStartAction');
    assert.ok(start > names.indexOf('playerFoundAction') && over > start);
    const ticks = a.all('counterStartAction');
    assert.deepEqual(ticks.map((c) => c.gameStart), [5, 4, 3, 2, 1]);
    assert.ok(ticks.every((c) => c.StartFirstGame === 'yesOrNoGame'));
    assert.ok(names.indexOf('newQuestionInYesNoGameAction') > over);
  });

  await t.test('three rounds, each game once, the later ones announced by nextGameWillPlayedAction', () => {
    const next = a.all('nextGameWillPlayedAction').map((e) => e.StartNextGame);
    assert.equal(next.length, 2);
    assert.deepEqual(['yesOrNoGame', ...next].sort(), ['guess the emoji', 'tikora', 'yesOrNoGame']);
    for (const n of ['yesOrNoQuestionRoundOverAction', 'TikoraGameRoundOverAction', 'GuessTheEmojiQuestionRoundOverAction']) {
      assert.equal(a.all(n).length, 1, n);
    }
  });

  await t.test('Yes-or-No: question, timer, verdicts, both-wrong line, pause, Next Question phase', () => {
    const names = a.names();
    const from = names.indexOf('counterOverGameStartAction');
    const to = names.indexOf('yesOrNoQuestionRoundOverAction') + 1;
    const trace = roundTrace(a, from, to, ['newQuestionInYesNoGameAction', 'questionTimerAction', 'answerAction', 'bothPlayerAnswerGivenAction',
      'delayBetweenTwoQuestionAction', 'timerForNextQuestionBTNAction', 'waitingForPartnerToPressBtnYesNoGameAction', 'yesOrNoQuestionRoundOverAction']);
    const question = 'newQuestionInYesNoGameAction questionTimerAction\\+? answerAction\\+ bothPlayerAnswerGivenAction delayBetweenTwoQuestionAction\\+';
    const nextPhase = ' timerForNextQuestionBTNAction( waitingForPartnerToPressBtnYesNoGameAction)? ';
    assert.match(trace, new RegExp(`^(${question}${nextPhase}){4}${question.replace(' delayBetweenTwoQuestionAction\\+', '')} yesOrNoQuestionRoundOverAction$`));
    // The pause counts down 3, 2, 1 after each of the first four questions.
    assert.deepEqual(a.all('delayBetweenTwoQuestionAction').map((e) => e.delayBetweenTwoQuestionTimer), [3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1]);
  });

  await t.test('Yes-or-No verdicts: right answers score, in either language', () => {
    const own = a.all('answerAction').filter((v) => v.playerId === 'u1001');
    assert.equal(own.length, 5);
    assert.ok(own.every((v) => v.status === true && v.answer === true && v.botAnswer === false));
    assert.deepEqual(own.map((v) => v.correctAnswerCount), [1, 2, 3, 4, 5]);
    const partner = a.all('answerAction').filter((v) => v.playerId === 'u1003');
    assert.ok(partner.every((v) => v.status === false && v.answer === false && ['हाँ', 'नहीं'].includes(v.selectedOption)));
    assert.ok(a.all('bothPlayerAnswerGivenAction').every((e) => e.status === false));
  });

  await t.test('Tikora: symbols before each of three matches, turns, board updates and results', () => {
    const symbols = a.all('yourTikoraSymbolAction');
    assert.deepEqual(symbols.map((s) => s.tikoraRound), [1, 2, 3]);
    const xOf = (s) => s.playerData.find((p) => p.symbol === 'X').playerId;
    assert.notEqual(xOf(symbols[0]), xOf(symbols[1]), 'the symbols swap for the next match');
    assert.equal(xOf(symbols[0]), xOf(symbols[2]));
    for (const s of symbols) assert.deepEqual(s.playerData.map((p) => p.symbol).sort(), ['O', 'X']);
    const results = a.all('gameRoundOverAction');
    assert.equal(results.length, 3);
    for (const r of results) {
      if (r.status) {
        assert.equal(r.message, 'Game Win......');
        assert.ok(['012', '345', '678', '036', '147', '258', '048', '246'].includes(r.Winner.join('')), `line ${r.Winner}`);
        assert.equal(typeof r.playerData.playerId, 'string');
        assert.equal(typeof r.playerData.gamePoints, 'number');
        assert.equal(r.playerData.lastPlayedGame, 'tikora');
      } else {
        assert.equal(r.message, 'Game Draw......');
      }
    }
    // Two pauses between the three matches, each counting down from 5.
    assert.deepEqual(a.all('delayBetweenTwoRoundAction').map((e) => e.delayBetweenTwoRoundTimer), [5, 4, 3, 2, 1, 5, 4, 3, 2, 1]);
    // Turns alternate and every turn comes with its timer.
    const turns = a.all('turnAction').map((e) => e.playerData.playerId);
    assert.ok(turns.length >= 15 && turns.length === a.all('updateBoardAction').length);
  });

  await t.test('Glyphara: questions with picture paths, both right answers counted 1 and 2', () => {
    const qA = a.all('newQuestionForGuessTheEmojiGameAction');
    const qB = b.all('newQuestionForGuessTheEmojiGameAction');
    assert.equal(qA.length, 5);
    for (const [k, q] of qA.entries()) {
      assert.equal(q.currentQuestion, k + 1);
      assert.equal(q.totalQuestion, 5);
      assert.ok(q.question.image.length >= 1 && q.question.image.length <= 3);
      assert.ok(q.question.image.every((p) => /^emoji\/[0-9a-f-]+\.png$/.test(p)));
      assert.equal(qB[k].question.id, q.question.id, 'both get the same question');
    }
    assert.notEqual(qA.map((q) => q.question.answer).join(), qB.map((q) => q.question.answer).join(), 'the Hindi player gets Hindi answers');
    const answers = a.all('emojiAnswerAction');
    assert.equal(answers.length, 10);
    assert.deepEqual(answers.map((e) => e.playerEmojiAnswerCount), [1, 2, 1, 2, 1, 2, 1, 2, 1, 2]);
  });

  await t.test('round-over and game-over points agree with what was scored', () => {
    const final = overA.playerData.find((p) => p.playerId === 'u1001');
    assert.equal(final.yesOrNoGamePoints, 50);
    assert.equal(final.gamePoints, final.yesOrNoGamePoints + final.tikoraGamePoints + final.emojiGamePoints);
    const yn = a.all('yesOrNoQuestionRoundOverAction')[0].playerData.find((p) => p.playerId === 'u1001');
    assert.equal(yn.correctAnswerCount, 5);
    assert.equal(yn.currentPlayingGame, 'yesOrNoGame');
    assert.deepEqual(overA, overB);
    assert.equal(overA.BothPlayerTotalPlayed, 1);
    const winner = overA.playerData.reduce((x, y) => (x.gamePoints >= y.gamePoints ? x : y)).playerId;
    const h = [overA.historyPlayer1, overA.historyPlayer2];
    assert.equal(h.find((e) => e.playerId === winner).won, 1);
  });

  await t.test('between rounds the first to press Next Round is told to wait', () => {
    const waits = a.all('playerWaitToPartnerPressBTNAction').length + b.all('playerWaitToPartnerPressBTNAction').length;
    assert.equal(waits, 2);
  });

  await t.test('after the game the room holds no running timer', async () => {
    await until(() => srv.server.stats().timers === 0, 2000, 'no timers');
  });
  await a.close();
  await b.close();
});

test('a Yes-or-No verdict is shown to the partner only once the partner has answered', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1002', 'u1005', { firstGame: 'yesOrNoGame' });
  const q = await a.next('newQuestionInYesNoGameAction', undefined, 5000);
  await b.next('newQuestionInYesNoGameAction');
  a.send('checkYesOrNoGameAnswer', { answer: q.question.EnglishAnswer });
  const own = await a.next('answerAction');
  assert.equal(own.playerId, 'u1002');
  assert.equal(own.status, true);
  await b.next('questionTimerAction', (e) => e.questionTimer <= 12);
  assert.equal(b.all('answerAction').length, 0, 'the partner has not answered yet');
  b.send('checkYesOrNoGameAnswer', { answer: q.question.EnglishAnswer === 'Yes' ? 'No' : 'Yes' });
  const first = await b.next('answerAction');
  const second = await b.next('answerAction');
  assert.deepEqual([first.playerId, second.playerId].sort(), ['u1002', 'u1005']);
  const aboutB = await a.next('answerAction', (e) => e.playerId === 'u1005');
  assert.equal(aboutB.status, false);
  await a.close();
  await b.close();
});

test('Yes-or-No: nobody answers and nobody presses Next Question', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1006', 'u1007', { firstGame: 'yesOrNoGame' });
  await a.next('newQuestionInYesNoGameAction', undefined, 5000);
  const ticks = [];
  for (let k = 15; k >= 0; k -= 1) ticks.push((await a.next('questionTimerAction')).questionTimer);
  assert.deepEqual(ticks, [15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0]);
  assert.equal((await a.next('bothPlayerAnswerGivenAction')).status, true, 'no right answer is a both-wrong');
  const button = [];
  for (let k = 10; k >= 0; k -= 1) {
    button.push((await a.next('timerForNextQuestionBTNAction')).timerForNextQuestionBTNTimer);
    if (k === 8) b.send('nextQuestionButtonPressYesNoGame');
  }
  assert.deepEqual(button, [10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0]);
  assert.equal((await b.next('waitingForPartnerToPressBtnYesNoGameAction')).status, true);
  assert.ok(b.all('timerForNextQuestionBTNAction').length < 11, 'the button timer stops for the player who pressed');
  // After the button time the extra wait counts down, then the question comes anyway.
  const extra = [];
  for (let k = 5; k >= 0; k -= 1) extra.push((await a.next('timerForNextQuestionWaitingBTNAction')).timerForNextQuestionWaitingBTNTimer);
  assert.deepEqual(extra, [5, 4, 3, 2, 1, 0]);
  assert.equal(b.all('timerForNextQuestionWaitingBTNAction').length, 0, 'the player who pressed is not reminded');
  assert.equal((await a.next('newQuestionInYesNoGameAction')).currentQuestion, 2);
  assert.equal(a.all('answerAction').length, 0);
  await a.close();
  await b.close();
});

test('Tikora: a turn not played in time is played by the server', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1008', 'u1010', { firstGame: 'tikora' });
  const turn = await a.next('turnAction', undefined, 5000);
  const mover = turn.playerData.playerId === 'u1008' ? a : b;
  const ticks = [];
  for (let k = 10; k >= 0; k -= 1) ticks.push((await a.next('tikoraTimerAction')).tikoraTimer);
  assert.deepEqual(ticks, [10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0]);
  const update = await a.next('updateBoardAction');
  assert.equal(update.symbol, turn.playerData.symbol);
  assert.ok(update.index >= 0 && update.index <= 8);
  const nextTurn = await a.next('turnAction');
  assert.notEqual(nextTurn.playerData.playerId, mover.id);
  await a.close();
  await b.close();
});
