'use strict';
// A pair meets a question again only once it has been asked the whole bank.

const test = require('node:test');
const assert = require('node:assert/strict');
const { QuestionDecks } = require('../src/question_decks');
const { createRng } = require('../src/rng');

const BANK = [1, 2, 3, 4, 5].map((id) => ({ id }));
const ids = (questions) => questions.map((q) => q.id);

test('a pair is asked the whole bank before any question comes again', () => {
  const decks = new QuestionDecks();
  const rng = createRng(3);
  for (let cycle = 0; cycle < 20; cycle += 1) {
    const fresh = new QuestionDecks();
    const first = ids(fresh.draw(rng, 'emoji', BANK, ['u1', 'u2'], 2));
    const second = ids(fresh.draw(rng, 'emoji', BANK, ['u2', 'u1'], 2)); // either order names the pair
    const third = ids(fresh.draw(rng, 'emoji', BANK, ['u1', 'u2'], 2));
    assert.equal(new Set([...first, ...second]).size, 4);
    const last = BANK.map((q) => q.id).find((id) => !first.includes(id) && !second.includes(id));
    assert.ok(third.includes(last), 'the one not yet asked comes before any other again');
    assert.equal(new Set(third).size, 2, 'a draw never repeats a question');
  }
  // Other pairs and other games keep their own decks.
  const mine = ids(decks.draw(rng, 'emoji', BANK, ['u1', 'u2'], 5));
  assert.deepEqual([...mine].sort(), [1, 2, 3, 4, 5]);
  assert.equal(ids(decks.draw(rng, 'emoji', BANK, ['u1', 'u3'], 5)).length, 5);
  assert.equal(ids(decks.draw(rng, 'yesOrNo', BANK, ['u1', 'u2'], 5)).length, 5);
});

test('the pair asked longest ago is forgotten past the bound', () => {
  const decks = new QuestionDecks({ maxPairs: 2 });
  const rng = createRng(5);
  decks.draw(rng, 'emoji', BANK, ['a', 'b'], 4);
  decks.draw(rng, 'emoji', BANK, ['c', 'd'], 4);
  decks.draw(rng, 'emoji', BANK, ['a', 'b'], 1); // the last of the bank: a-b is used again
  decks.draw(rng, 'emoji', BANK, ['e', 'f'], 1); // c-d goes
  assert.equal(decks.asked.size, 2);
  assert.ok(!decks.asked.has('emoji c d'));
  assert.equal(decks.asked.get('emoji a b').size, 5);
});
