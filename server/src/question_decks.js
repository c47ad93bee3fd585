'use strict';
// What each pair has been asked, so that a pair meets a question again only once it has been asked
// every question of that game's bank (a play-again session opened with the last one's first
// puzzle). Kept in memory: a restarted server starts every pair afresh.

// Pairs remembered at most; the pair asked longest ago is forgotten first.
const MAX_PAIRS = 10000;

class QuestionDecks {
  constructor({ maxPairs = MAX_PAIRS } = {}) {
    this.maxPairs = maxPairs;
    this.asked = new Map(); // `${game} ${id} ${id}` -> Set of question ids, in use order
  }

  /**
   * `n` distinct questions of `bank` for the pair, in random order: questions the pair has not
   * been asked first; once the bank is used up it starts over (never repeating within a draw).
   */
  draw(rng, game, bank, pairIds, n) {
    const key = [game, ...[...pairIds].sort()].join(' ');
    let asked = this.asked.get(key) || new Set();
    this.asked.delete(key); // re-inserted last: the most recently used
    let picked = rng.sample(bank.filter((q) => !asked.has(q.id)), n);
    if (picked.length < n) {
      asked = new Set(picked.map((q) => q.id));
      picked = picked.concat(rng.sample(bank.filter((q) => !asked.has(q.id)), n - picked.length));
    }
    for (const q of picked) asked.add(q.id);
    this.asked.set(key, asked);
    if (this.asked.size > this.maxPairs) this.asked.delete(this.asked.keys().next().value);
    return picked;
  }
}

module.exports = { QuestionDecks };
