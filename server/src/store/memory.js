'use strict';
// The store of a server started without a data directory or database (tests, a quick try): kept
// in memory and gone with the process. It answers exactly as the SQL store does; the store tests
// run one table of cases against both.

const { GAMES } = require('../wire');
const { emptyTotals } = require('./records');

const copyTotals = (t) => ({ played: t.played, won: t.won, games: Object.fromEntries(GAMES.map((g) => [g, { ...t.games[g] }])) });

function pairKey(a, b) { return a < b ? `${a}|${b}` : `${b}|${a}`; }

class MemoryStore {
  constructor() {
    this.kind = 'memory';
    this.healthy = true;
    this.players = new Map(); // id -> totals
    this.pairs = new Map();   // pairKey -> { ids, met, played, won: {id: n}, games: {g: {played, won: {id: n}}} }
    this.likes = new Set();   // "from|to"
  }

  async open() {}

  async close() {}

  _player(id) {
    if (!this.players.has(id)) this.players.set(id, emptyTotals());
    return this.players.get(id);
  }

  _pair(a, b) {
    const key = pairKey(a, b);
    if (!this.pairs.has(key)) {
      this.pairs.set(key, {
        ids: [a, b].sort(), met: 0, played: 0, won: { [a]: 0, [b]: 0 },
        games: Object.fromEntries(GAMES.map((g) => [g, { played: 0, won: { [a]: 0, [b]: 0 } }])),
      });
    }
    return this.pairs.get(key);
  }

  async touchPlayer(id) { return copyTotals(this._player(id)); }

  async player(id) { return copyTotals(this.players.get(id) || emptyTotals()); }

  async knows(id) { return this.players.has(id); }

  async recordMeeting(a, b) { this._pair(a, b).met += 1; }

  async recordRound(a, b, game, winner, session) {
    const pair = this._pair(a, b);
    pair.games[game].played += 1;
    if (winner) pair.games[game].won[winner] += 1;
    for (const id of [a, b]) {
      const rec = this._player(id);
      rec.games[game].played += 1;
      if (winner === id) rec.games[game].won += 1;
    }
    if (!session) return;
    pair.played += 1;
    if (session.winner) pair.won[session.winner] += 1;
    for (const id of [a, b]) {
      const rec = this._player(id);
      rec.played += 1;
      if (session.winner === id) rec.won += 1;
    }
  }

  async pair(a, b) {
    const p = this.pairs.get(pairKey(a, b));
    return p ? { met: p.met, played: p.played, won: { [a]: p.won[a], [b]: p.won[b] } } : null;
  }

  async hasMet(a, b) { const p = this.pairs.get(pairKey(a, b)); return Boolean(p && p.met > 0); }

  async partnerFacts(viewerId, partnerId) {
    const p = this.pairs.get(pairKey(viewerId, partnerId));
    return {
      stats: await this.player(partnerId),
      liked: this.likes.has(`${viewerId}|${partnerId}`),
      playedTogether: Boolean(p && GAMES.some((g) => p.games[g].played > 0)),
    };
  }

  async isLiked(from, to) { return this.likes.has(`${from}|${to}`); }

  async setLike(from, to, liked) {
    if (liked) this.likes.add(`${from}|${to}`); else this.likes.delete(`${from}|${to}`);
    return liked;
  }

  async history(id) {
    const out = [];
    for (const p of this.pairs.values()) {
      if (!p.ids.includes(id) || !GAMES.some((g) => p.games[g].played > 0)) continue;
      out.push({
        opponentId: p.ids[0] === id ? p.ids[1] : p.ids[0],
        games: Object.fromEntries(GAMES.map((g) => [g, { played: p.games[g].played, won: p.games[g].won[id] }])),
      });
    }
    return out;
  }
}

module.exports = { MemoryStore, pairKey };
