'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { loadContent, validate } = require('../src/content');
const { pictureList } = require('../src/assets');
const { gameOrder } = require('../src/session');
const { createRng } = require('../src/rng');

const content = loadContent();
const DEVANAGARI = /[\u0900-\u097F]/;

test('the authored content is complete', () => {
  assert.ok(content.players.length >= 10);
  assert.deepEqual(new Set(content.players.map((p) => p.gender)), new Set(['Male', 'Female']));
  assert.deepEqual(new Set(content.players.map((p) => p.language)), new Set(['English', 'हिंदी']));
  assert.ok(content.players.every((p) => DEVANAGARI.test(p.nameHindi) && DEVANAGARI.test(p.cityHindi)));
  assert.ok(content.yesOrNo.length >= 30);
  assert.ok(content.yesOrNo.every((q) => DEVANAGARI.test(q.questionHindi) && DEVANAGARI.test(q.commentsHindi)));
  assert.ok(content.yesOrNo.some((q) => q.EnglishAnswer === 'Yes') && content.yesOrNo.some((q) => q.EnglishAnswer === 'No'));
  assert.ok(content.emoji.length >= 30);
  assert.ok(content.emoji.filter((q) => q.answerEnglish.length > 12).length >= 3, 'some answers need two rows');
  assert.ok(content.emoji.some((q) => q.images.length === 3) && content.emoji.some((q) => q.images.length === 1));
  assert.ok(content.emoji.some((q) => q.images.length > 4), 'a question with more pictures than four');
  // Answers with any letters: the module places letters and digits of any script and keeps an
  // apostrophe or a hyphen in its place.
  const answers = content.emoji.flatMap((q) => [q.answerEnglish, q.answerHindi]);
  for (const [what, pattern] of [['an apostrophe', /'/], ['a hyphen', /-/], ['an accented letter', /[À-ÿ]/u], ['a digit', /\d/]])
    assert.ok(answers.some((a) => pattern.test(a)), `an answer with ${what}`);
  assert.ok(content.chat.phrases.every((p) => DEVANAGARI.test(p.hi)));
  assert.ok(content.chat.stickers.length >= 12);
});

test('every picture is built', () => {
  for (const item of pictureList(content)) {
    const bytes = fs.readFileSync(item.file);
    assert.equal(bytes.toString('latin1', 1, 4), 'PNG', item.rel);
    const [w, h] = [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
    assert.ok(w > 50 && Math.abs(w - h) <= 1, `${item.rel} is ${w}x${h}`);
  }
});

test('broken content is refused at start-up', () => {
  const broken = (change) => {
    const c = structuredClone(content);
    change(c);
    return () => validate(c);
  };
  const cases = [
    ['an answer with a symbol', (c) => { c.emoji[0].answerEnglish = 'I ♥ YOU'; }],
    ['an answer in small letters', (c) => { c.emoji[0].answerEnglish = 'Café'; }],
    ['a word of punctuation only', (c) => { c.emoji[0].answerEnglish = 'ROCK - ROLL'; }],
    ['an answer of four words', (c) => { c.emoji[0].answerEnglish = 'A B C D'; }],
    ['a double space', (c) => { c.emoji[0].answerHindi = 'DIL  TOOTNA'; }],
    ['an answer too long for two rows', (c) => { c.emoji[0].answerEnglish = 'ABCDEFGHIJKLMNOP QRSTUVWXYZ ABCDE'; }],
    ['six pictures', (c) => { c.emoji[0].images = ['🐱', '🐱', '🐱', '🐱', '🐱', '🐱']; }],
    ['answers that disagree', (c) => { c.yesOrNo[0].HindiAnswer = c.yesOrNo[0].EnglishAnswer === 'Yes' ? 'नहीं' : 'हाँ'; }],
    ['a repeated question id', (c) => { c.emoji[1].id = c.yesOrNo[0].id; }],
    ['a repeated player id', (c) => { c.players[1].id = c.players[0].id; }],
    ['a language the module does not know', (c) => { c.players[0].language = 'Hindi'; }],
    ['a chat phrase without its Hindi', (c) => { delete c.chat.phrases[0].hi; }],
    ['two stickers of one name', (c) => { c.chat.stickers[1].name = c.chat.stickers[0].name; }],
    ['too few stickers', (c) => { c.chat.stickers.length = 11; }],
  ];
  for (const [what, change] of cases) assert.throws(broken(change), /content:/, what);
});

test('the first game follows the players\' choice', () => {
  const rng = createRng(11);
  const firsts = new Set();
  for (let k = 0; k < 50; k += 1) {
    assert.equal(gameOrder(rng, ['tikora', null])[0], 'tikora');
    const both = gameOrder(rng, ['tikora', 'yesOrNoGame']);
    assert.ok(['tikora', 'yesOrNoGame'].includes(both[0]));
    const none = gameOrder(rng, [null, null]);
    assert.deepEqual([...none].sort(), ['guess the emoji', 'tikora', 'yesOrNoGame']);
    firsts.add(none[0]);
  }
  assert.equal(firsts.size, 3, 'with no choice every game can come first');
});
