'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const bot = require('../src/bot');
const { createRng } = require('../src/rng');

/** A random source that never blunders, to see the sensible move itself. */
const careful = { ...createRng(1), chance: () => false, pick: (list) => list[0] };
const board = (text) => [...text].map((c) => (c === '.' ? null : c));

test('the bot\'s Tikora moves are sensible', () => {
  const cases = [
    ['takes its winning box', 'XX.OO....', 'X', 2],
    ['blocks the other\'s line', 'OO.X.....', 'X', 2],
    ['wins rather than blocks', 'OO.XX....', 'X', 5],
    ['takes the centre on an open board', '.........', 'O', 4],
    ['takes a corner when the centre is gone', '....X....', 'O', 0],
    ['takes the last free box', 'XOXXOOOX.', 'X', 8],
  ];
  for (const [what, b, symbol, expected] of cases) assert.equal(bot.tikoraMove(careful, board(b), symbol), expected, what);
  assert.equal(bot.tikoraMove(careful, board('XOXXOOOXX'), 'O'), null, 'no move on a full board');
});

test('the bot is not perfect, and never plays a taken box', () => {
  const rng = createRng(42);
  let blunders = 0;
  for (let k = 0; k < 400; k += 1) {
    const b = board('XX.OO....');
    const move = bot.tikoraMove(rng, b, 'X');
    assert.equal(b[move], null);
    if (move !== 2) blunders += 1;
  }
  assert.ok(blunders > 40 && blunders < 160, `${blunders} of 400 moves missed a win`);
});

test('the bot answers often, not always, right and after a pause', () => {
  const rng = createRng(3);
  const q = { EnglishAnswer: 'No' };
  let right = 0;
  let silent = 0;
  for (let k = 0; k < 1000; k += 1) {
    const plan = bot.yesOrNoPlan(rng, q, 15);
    if (!plan) { silent += 1; continue; }
    assert.ok(plan.delay >= 2 && plan.delay < 14);
    if (plan.answer === 'No') right += 1;
  }
  assert.ok(right > 550 && right < 750, `${right} right`);
  assert.ok(silent > 10 && silent < 120, `${silent} without an answer`);
  let solved = 0;
  for (let k = 0; k < 1000; k += 1) {
    const plan = bot.emojiPlan(rng, 'BIRTHDAY PARTY', 40);
    if (plan) { solved += 1; assert.ok(plan.delay > 10 && plan.delay < 39); }
  }
  assert.ok(solved > 300 && solved < 700, `${solved} emoji questions solved`);
});

test('the bot is of the gender the player is interested in', () => {
  const rng = createRng(5);
  const bots = [{ name: 'Riya', gender: 'Female' }, { name: 'Dev', gender: 'Male' }];
  for (let k = 0; k < 20; k += 1) {
    assert.equal(bot.chooseBot(rng, bots, 'Male').name, 'Dev');
    assert.equal(bot.chooseBot(rng, bots, 'Female').name, 'Riya');
  }
});
