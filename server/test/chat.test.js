'use strict';
// Chat relay and the chat pause of the game timers.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, pairUp, sleep, SPEED } = require('./helpers');

const gameSeconds = (s) => (s * 1000) / SPEED;

test('chat', async (t) => {
  const srv = await startServer({ durations: { chatPauseBudget: 6, yesOrNoQuestionTime: 60 } });
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1001', 'u1002', { firstGame: 'yesOrNoGame' });

  await t.test('messages and stickers are relayed to both', async () => {
    a.send('sendChatMessage', { message: 'Hi <b>there</b> 🙂' });
    b.send('sendChatMessage', { emojiIndex: 0 });
    const [m1, m2] = [await b.next('reciveChatMessage'), await b.next('reciveChatMessage')];
    assert.deepEqual(m1, { chatData: { playerId: 'u1001', message: 'Hi <b>there</b> 🙂' } });
    assert.deepEqual(m2, { chatData: { playerId: 'u1002', emojiIndex: 0 } });
    assert.deepEqual(await a.next('reciveChatMessage'), m1, 'the sender gets its own message back');
  });

  await t.test('bad chat is not relayed', async () => {
    for (const bad of [{}, { message: 5 }, { emojiIndex: -1 }, { emojiIndex: 1.5 }, { emojiIndex: '3' }]) a.send('sendChatMessage', bad);
    a.send('sendChatMessage', { message: 'x'.repeat(2000) });
    const long = await b.next('reciveChatMessage', undefined, 2000);
    assert.equal(long.chatData.message.length, 500, 'long texts are cut');
    assert.equal(b.all('reciveChatMessage').length, 3);
  });

  await t.test('a sticker outside the chat content is relayed, with a warning', async () => {
    b.send('sendChatMessage', { emojiIndex: 999 });
    assert.deepEqual(await a.next('reciveChatMessage', (e) => e.chatData.emojiIndex === 999), { chatData: { playerId: 'u1002', emojiIndex: 999 } });
    assert.ok(srv.logs.some((l) => /^WARN .*sticker 999 from u1002 is not in the chat content/.test(l)));
  });

  await t.test('a pause freezes the question timer for both; the resume lets it run on', async () => {
    await a.next('questionTimerAction', (e) => e.questionTimer === 55, 5000);
    a.send('timerPauseInGame');
    await Promise.all([a.next('gamePauseAction'), b.next('gamePauseAction')]);
    const last = a.all('questionTimerAction').at(-1).questionTimer;
    b.send('timerPauseInGame'); // held by two now
    const ticks = a.all('questionTimerAction').length;
    await sleep(gameSeconds(3));
    assert.equal(a.all('questionTimerAction').length, ticks, 'no tick during the pause');
    a.send('timerResumeInGame');
    await sleep(gameSeconds(2));
    assert.equal(a.all('gameResumeAction').length, 0, 'still held by the partner');
    b.send('timerResumeInGame');
    await Promise.all([a.next('gameResumeAction'), b.next('gameResumeAction')]);
    a.drain('questionTimerAction');
    const next = await a.next('questionTimerAction');
    assert.equal(next.questionTimer, last - 1, 'the count goes on from where it stopped');
  });

  await t.test('a pause nobody lifts ends by itself', async () => {
    a.send('timerPauseInGame');
    await a.next('gamePauseAction');
    const resumed = await b.next('gameResumeAction', undefined, gameSeconds(6) + 1000);
    assert.deepEqual(resumed, { status: true });
    a.drain('questionTimerAction');
    await a.next('questionTimerAction', undefined, 1000);
  });
  await Promise.all([a.close(), b.close()]);
});

test('pausing again each time the game resumes holds it no longer than the pause budget of a round', async () => {
  const BUDGET = 4;
  const srv = await startServer({ durations: { chatPauseBudget: BUDGET, yesOrNoQuestions: 2, yesOrNoQuestionTime: 6 } });
  try {
    const [a, b] = await pairUp(srv, 'u1003', 'u1004', { firstGame: 'yesOrNoGame' });
    await Promise.all([a.next('newQuestionInYesNoGameAction', undefined, 5000), b.next('newQuestionInYesNoGameAction', undefined, 5000)]);
    // When the partner saw the game paused and resumed.
    let paused = 0;
    let since = 0;
    b.socket.onAny((name) => {
      if (name === 'gamePauseAction') since = Date.now();
      if (name === 'gameResumeAction') paused += Date.now() - since;
    });
    // The spoiler pauses at once, and again whenever the game resumes.
    const spoil = (name) => { if (name === 'gameResumeAction') a.send('timerPauseInGame'); };
    a.socket.onAny(spoil);
    a.send('timerPauseInGame');
    // The question's time runs out after all, and the partner gets the next one.
    await b.next('newQuestionInYesNoGameAction', undefined, gameSeconds(BUDGET + 6 + 3 + 10 + 5) + 5000);
    a.socket.offAny(spoil);
    assert.ok(srv.logs.some((l) => /pause from u1003 ignored: its pause time of this round is used up/.test(l)));
    assert.equal(b.all('gamePauseAction').length, b.all('gameResumeAction').length, 'every pause was lifted');
    assert.ok(paused >= gameSeconds(BUDGET) * 0.9 && paused < gameSeconds(BUDGET) + 2000, `paused ${paused} ms in all`);
    // The next round: the budget is whole again.
    await Promise.all([a.next('yesOrNoQuestionRoundOverAction', undefined, 5000), b.next('yesOrNoQuestionRoundOverAction', undefined, 5000)]);
    a.send('nextGamePlayStartButtonPress');
    b.send('nextGamePlayStartButtonPress');
    await a.next('nextGameWillPlayedAction');
    const granted = b.all('gamePauseAction').length;
    a.send('timerPauseInGame');
    await b.next('gamePauseAction', () => b.all('gamePauseAction').length > granted);
    await Promise.all([a.close(), b.close()]);
  } finally {
    await srv.close();
  }
});
