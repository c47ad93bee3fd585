'use strict';
// A session against the bot, from the offer to the game over.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, connect, playBot, until } = require('./helpers');
const { autoplay } = require('./autoplay');

test('a session against the bot to game over', async (t) => {
  const srv = await startServer({ botAfter: 4 });
  t.after(() => srv.close());
  const { client: c, offer, start } = await playBot(srv, 'u1002', { firstGame: 'tikora' });

  await t.test('the bot is offered after --bot-after seconds, with a name and gender the player is interested in', () => {
    assert.equal(offer.status, true);
    assert.equal(offer.BotPlayerGender, 'Female', 'Rohan is interested in women');
    const timers = c.all('partnerSearchingTimerAction').map((e) => e.timer);
    assert.deepEqual(timers.slice(0, 4), [0, 1, 2, 3]);
    assert.ok(timers.length <= 5, 'the search stops with the offer');
  });

  await t.test('the pair data names the bot', () => {
    const botEntry = start.playerData.find((p) => p.playerId !== 'u1002');
    assert.equal(botEntry.playerIsBot, true);
    assert.equal(botEntry.BotPlayerGender, offer.BotPlayerGender);
    assert.match(botEntry.playerId, /^bot-/);
  });

  autoplay(c, { bot: true, yesOrNo: 'right' });
  const over = await c.next('GameOverAction', undefined, 30000);
  const botId = start.playerData.find((p) => p.playerIsBot).playerId;

  await t.test('every payload has the keys the module reads', () => assert.deepEqual(c.problems, []));

  await t.test('the bot plays all three games', () => {
    const botVerdicts = c.all('answerAction').filter((v) => v.playerId === botId);
    assert.ok(botVerdicts.length >= 3, 'the bot answers Yes-or-No questions');
    assert.ok(botVerdicts.every((v) => v.botAnswer === true));
    assert.ok(c.all('answerAction').filter((v) => v.playerId === 'u1002').every((v) => v.botAnswer === false));
    const botMoves = c.all('updateBoardAction').filter((u) => u.playerId === botId);
    assert.ok(botMoves.length >= 6, 'the bot places symbols in every match');
    assert.equal(c.all('gameRoundOverAction').length, 3);
    assert.equal(c.all('newQuestionForGuessTheEmojiGameAction').length, 5);
    assert.equal(c.all('playerWaitToPartnerPressBTNAction').length <= 2, true);
  });

  await t.test('the game over carries both sides\' points', () => {
    assert.deepEqual(over.playerData.map((p) => p.playerId).sort(), [botId, 'u1002'].sort());
    const own = over.playerData.find((p) => p.playerId === 'u1002');
    assert.equal(own.yesOrNoGamePoints, 50);
  });

  await t.test('play again is not offered against the bot', async () => {
    c.send('playAgainRequestSent');
    await until(() => srv.logs.some((l) => /playAgainRequestSent from u1002 ignored/.test(l)), 2000, 'the log line');
    assert.equal(c.all('playAgainRequestRecivedAction').length, 0);
  });

  await t.test('leaving ends the room and its timers', async () => {
    c.send('exitFromGameAI');
    const exit = await c.next('playerExitRoomAction');
    assert.equal(exit.playerId, 'u1002');
    await until(() => srv.server.stats().rooms === 0 && srv.server.stats().timers === 0, 2000, 'room and timers gone');
  });
  await c.close();
});

test('in a bot game only the bot variants of the move events count', async (t) => {
  const srv = await startServer({ botAfter: 1 });
  t.after(() => srv.close());
  const { client: c } = await playBot(srv, 'u1001', { firstGame: 'tikora' });
  let turn = await c.next('turnAction', undefined, 5000);
  while (turn.playerData.playerId !== 'u1001') turn = await c.next('turnAction');
  const taken = c.all('updateBoardAction').map((u) => u.index);
  const free = [0, 1, 2, 3, 4, 5, 6, 7, 8].find((k) => !taken.includes(k));
  const before = taken.length;
  c.send('checkMoveTikoraGame', { index: free });
  await until(() => srv.logs.some((l) => /checkMoveTikoraGame from u1001 ignored: this is a bot game/.test(l)), 2000, 'the log line');
  assert.equal(c.all('updateBoardAction').length, before);
  c.send('checkMoveTikoraGameAI', { index: free });
  const placed = await c.next('updateBoardAction', (u) => u.playerId === 'u1001');
  assert.equal(placed.index, free);
  await c.close();
  await until(() => srv.server.stats().timers === 0, 2000, 'timers gone after the disconnect');
});

test('PlayWithAI needs the bot that was offered', async (t) => {
  const srv = await startServer({ botAfter: 1 });
  t.after(() => srv.close());
  const c = connect(srv.url, 'u1005');
  c.send('PlayWithAI', { BotPlayerName: 'Kabir' });
  const offer = await c.next('playerNotFoundAction');
  c.send('PlayWithAI', { BotPlayerName: `${offer.BotPlayerName}x` });
  c.send('PlayWithAI', { BotPlayerName: offer.BotPlayerName });
  await c.next('gameStartPlayerDataAction');
  assert.equal(c.all('gameStartPlayerDataAction').length, 1);
  assert.equal(srv.logs.filter((l) => /PlayWithAI ignored/.test(l)).length, 2);
  await c.close();
});
