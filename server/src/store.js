'use strict';
// What the server remembers between sessions: each player's totals, each pair's history and who
// liked whom. Kept in memory; with a data directory it is also written to <dir>/store.json after
// every change (to a temporary file first, then renamed, so a crash never leaves half a file).

const fs = require('node:fs');
const path = require('node:path');
const { GAMES } = require('./wire');

const VERSION = 1;

const emptyGames = () => Object.fromEntries(GAMES.map((g) => [g, { played: 0, won: 0 }]));

function pairKey(a, b) { return a < b ? `${a}|${b}` : `${b}|${a}`; }

class Store {
  constructor({ dataDir, log } = {}) {
    this.log = log;
    this.file = dataDir ? path.join(dataDir, 'store.json') : null;
    this.data = { version: VERSION, players: {}, pairs: {}, likes: {} };
    if (this.file) this._load(dataDir);
  }

  _load(dataDir) {
    fs.mkdirSync(dataDir, { recursive: true });
    if (!fs.existsSync(this.file)) return;
    let parsed;
    try {
      parsed = JSON.parse(fs.readFileSync(this.file, 'utf8'));
    } catch (err) {
      // Starting empty would overwrite the history at the first write: refuse instead.
      throw new Error(`${this.file} is not readable JSON (${err.message}); move it away to start afresh`);
    }
    if (!parsed || parsed.version !== VERSION) throw new Error(`${this.file} has an unknown format version`);
    this.data = { version: VERSION, players: parsed.players || {}, pairs: parsed.pairs || {}, likes: parsed.likes || {} };
  }

  _save() {
    if (!this.file) return;
    const tmp = `${this.file}.tmp`;
    try {
      fs.writeFileSync(tmp, JSON.stringify(this.data));
      fs.renameSync(tmp, this.file);
    } catch (err) {
      if (this.log) this.log.error('store: could not write', this.file, err.message);
    }
  }

  /** Lifetime totals of one player: whole sessions and each mini-game. */
  player(id) {
    return this.data.players[id] || { played: 0, won: 0, games: emptyGames() };
  }

  _playerRecord(id) {
    if (!this.data.players[id]) this.data.players[id] = { played: 0, won: 0, games: emptyGames() };
    return this.data.players[id];
  }

  _pairRecord(a, b) {
    const key = pairKey(a, b);
    if (!this.data.pairs[key]) {
      this.data.pairs[key] = {
        ids: [a, b].sort(), met: 0, played: 0, won: { [a]: 0, [b]: 0 },
        games: Object.fromEntries(GAMES.map((g) => [g, { played: 0, won: { [a]: 0, [b]: 0 } }])),
      };
    }
    return this.data.pairs[key];
  }

  pair(a, b) { return this.data.pairs[pairKey(a, b)] || null; }

  /** The two have been matched (whether or not they finished a game). */
  recordMeeting(a, b) {
    this._pairRecord(a, b).met += 1;
    this._save();
  }

  hasMet(a, b) { const p = this.pair(a, b); return Boolean(p && p.met > 0); }

  /** True when the two have finished at least one round together. */
  playedTogether(a, b) {
    const p = this.pair(a, b);
    return Boolean(p && GAMES.some((g) => p.games[g].played > 0));
  }

  /** One finished round (mini-game) of a and b; winner is an id or null for a draw. */
  recordRound(a, b, game, winner) {
    const pair = this._pairRecord(a, b);
    pair.games[game].played += 1;
    if (winner) pair.games[game].won[winner] = (pair.games[game].won[winner] || 0) + 1;
    for (const id of [a, b]) {
      const rec = this._playerRecord(id);
      rec.games[game].played += 1;
      if (winner === id) rec.games[game].won += 1;
    }
    this._save();
  }

  /** One finished session (three rounds) of a and b. */
  recordSession(a, b, winner) {
    const pair = this._pairRecord(a, b);
    pair.played += 1;
    if (winner) pair.won[winner] = (pair.won[winner] || 0) + 1;
    for (const id of [a, b]) {
      const rec = this._playerRecord(id);
      rec.played += 1;
      if (winner === id) rec.won += 1;
    }
    this._save();
  }

  /** Every pair record that includes id, with the other id. */
  opponentsOf(id) {
    const out = [];
    for (const pair of Object.values(this.data.pairs)) {
      if (!pair.ids.includes(id)) continue;
      out.push({ opponentId: pair.ids[0] === id ? pair.ids[1] : pair.ids[0], pair });
    }
    return out;
  }

  isLiked(from, to) { return Boolean(this.data.likes[from] && this.data.likes[from].includes(to)); }

  setLike(from, to, liked) {
    const list = this.data.likes[from] || [];
    const has = list.includes(to);
    if (liked && !has) list.push(to);
    if (!liked && has) list.splice(list.indexOf(to), 1);
    this.data.likes[from] = list;
    this._save();
    return this.isLiked(from, to);
  }

  knows(id) { return Boolean(this.data.players[id]); }
}

module.exports = { Store, pairKey };
