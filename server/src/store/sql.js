'use strict';
// The store on PostgreSQL: the embedded one (PGlite) or a server (pg). The same SQL for both,
// through a small connection interface:
//   query(text, params) -> { rows }     one statement
//   transaction(fn)     -> fn's result  fn(tx) with tx.query / tx.exec, committed when fn resolves
//   exec(text)                          several statements, no parameters (migrations)
//   close()
// Every change is one transaction; a pair is stored under its two ids in byte order.

const { migrate } = require('./migrate');
const { emptyGames, emptyTotals, ordered } = require('./records');

// How often a lost database is tried again.
const PROBE_MS = 2000;

const TOTALS = `SELECT p.played, p.won, g.game, g.played AS game_played, g.won AS game_won
  FROM players p LEFT JOIN player_games g ON g.player_id = p.id WHERE p.id = $1`;

function totalsFrom(rows) {
  const totals = emptyTotals();
  for (const r of rows) {
    totals.played = r.played;
    totals.won = r.won;
    if (r.game && totals.games[r.game]) totals.games[r.game] = { played: r.game_played, won: r.game_won };
  }
  return totals;
}

class SqlStore {
  /**
   * @param db   a connection (see above)
   * @param kind 'embedded' or 'postgres', for the log
   * @param log  the server's logger
   */
  constructor(db, { kind, log }) {
    this.db = db;
    this.kind = kind;
    this.log = log;
    this.healthy = true;
    this._probe = null;
  }

  async open() { await migrate(this.db); }

  async close() {
    if (this._probe) clearInterval(this._probe);
    await this.db.close();
  }

  // Every call goes through here: a failure that the database cannot even answer `SELECT 1`
  // afterwards means it is gone, which the server hears through `healthy` until a probe succeeds.
  async _run(fn) {
    try {
      return await fn();
    } catch (err) {
      this._check(err);
      throw err;
    }
  }

  _check(err) {
    if (!this.healthy || this._checking) return;
    this._checking = true;
    this.db.query('SELECT 1').then(() => {
      this._checking = false;
      this.log.error('store: a query failed:', err.message);
    }, () => {
      this._checking = false;
      if (!this.healthy) return;
      this.healthy = false;
      this.log.error(`store: the database cannot be reached (${err.message}); new connections are refused until it is back`);
      this._probe = setInterval(() => this._tryAgain(), PROBE_MS);
      this._probe.unref();
    });
  }

  _tryAgain() {
    this.db.query('SELECT 1').then(() => {
      if (this.healthy) return;
      this.healthy = true;
      clearInterval(this._probe);
      this._probe = null;
      this.log.info('store: the database is reachable again');
    }, () => {});
  }

  async touchPlayer(id) {
    return this._run(async () => {
      await this.db.query('INSERT INTO players (id) VALUES ($1) ON CONFLICT (id) DO UPDATE SET last_seen = now()', [id]);
      return totalsFrom((await this.db.query(TOTALS, [id])).rows);
    });
  }

  async player(id) { return this._run(async () => totalsFrom((await this.db.query(TOTALS, [id])).rows)); }

  async knows(id) {
    return this._run(async () => (await this.db.query('SELECT 1 FROM players WHERE id = $1', [id])).rows.length > 0);
  }

  async recordMeeting(a, b) {
    const [x, y] = ordered(a, b);
    await this._run(() => this.db.query(`INSERT INTO pairs (player_a, player_b, met) VALUES ($1, $2, 1)
      ON CONFLICT (player_a, player_b) DO UPDATE SET met = pairs.met + 1`, [x, y]));
  }

  /** One finished round; with `session` ({ winner }) also the session it ended, in the same transaction. */
  async recordRound(a, b, game, winner, session) {
    const [x, y] = ordered(a, b);
    const wonBy = (w, id) => (w === id ? 1 : 0);
    await this._run(() => this.db.transaction(async (tx) => {
      await tx.query('INSERT INTO players (id) VALUES ($1), ($2) ON CONFLICT (id) DO NOTHING', [x, y]);
      await tx.query(`INSERT INTO player_games (player_id, game, played, won) VALUES ($1, $3, 1, $4), ($2, $3, 1, $5)
        ON CONFLICT (player_id, game) DO UPDATE SET played = player_games.played + 1, won = player_games.won + EXCLUDED.won`,
      [x, y, game, wonBy(winner, x), wonBy(winner, y)]);
      await tx.query('INSERT INTO pairs (player_a, player_b) VALUES ($1, $2) ON CONFLICT (player_a, player_b) DO NOTHING', [x, y]);
      await tx.query(`INSERT INTO pair_games (player_a, player_b, game, played, won_a, won_b) VALUES ($1, $2, $3, 1, $4, $5)
        ON CONFLICT (player_a, player_b, game) DO UPDATE SET played = pair_games.played + 1,
          won_a = pair_games.won_a + EXCLUDED.won_a, won_b = pair_games.won_b + EXCLUDED.won_b`,
      [x, y, game, wonBy(winner, x), wonBy(winner, y)]);
      if (!session) return;
      const sx = wonBy(session.winner, x);
      const sy = wonBy(session.winner, y);
      await tx.query(`UPDATE players SET played = played + 1, won = won + CASE WHEN id = $1 THEN $3::int ELSE $4::int END
        WHERE id IN ($1, $2)`, [x, y, sx, sy]);
      await tx.query('UPDATE pairs SET played = played + 1, won_a = won_a + $3, won_b = won_b + $4 WHERE player_a = $1 AND player_b = $2',
        [x, y, sx, sy]);
    }));
  }

  async pair(a, b) {
    const [x, y] = ordered(a, b);
    return this._run(async () => {
      const { rows } = await this.db.query('SELECT met, played, won_a, won_b FROM pairs WHERE player_a = $1 AND player_b = $2', [x, y]);
      if (!rows.length) return null;
      const r = rows[0];
      return { met: r.met, played: r.played, won: { [x]: r.won_a, [y]: r.won_b } };
    });
  }

  async hasMet(a, b) {
    const [x, y] = ordered(a, b);
    return this._run(async () => (await this.db.query('SELECT 1 FROM pairs WHERE player_a = $1 AND player_b = $2 AND met > 0', [x, y])).rows.length > 0);
  }

  async partnerFacts(viewerId, partnerId) {
    const [x, y] = ordered(viewerId, partnerId);
    return this._run(async () => {
      const stats = totalsFrom((await this.db.query(TOTALS, [partnerId])).rows);
      const { rows } = await this.db.query(`SELECT
          EXISTS (SELECT 1 FROM likes WHERE liker_id = $1 AND liked_id = $2) AS liked,
          EXISTS (SELECT 1 FROM pair_games WHERE player_a = $3 AND player_b = $4 AND played > 0) AS played_together`,
      [viewerId, partnerId, x, y]);
      return { stats, liked: rows[0].liked, playedTogether: rows[0].played_together };
    });
  }

  async isLiked(from, to) {
    return this._run(async () => (await this.db.query('SELECT 1 FROM likes WHERE liker_id = $1 AND liked_id = $2', [from, to])).rows.length > 0);
  }

  async setLike(from, to, liked) {
    await this._run(() => (liked
      ? this.db.query('INSERT INTO likes (liker_id, liked_id) VALUES ($1, $2) ON CONFLICT (liker_id, liked_id) DO NOTHING', [from, to])
      : this.db.query('DELETE FROM likes WHERE liker_id = $1 AND liked_id = $2', [from, to])));
    return liked;
  }

  /** Every opponent id has played a round with, in the order they first met, with id's wins. */
  async history(id) {
    return this._run(async () => {
      // The order comes from each row's pair by its key, whatever the planner knows of the
      // tables: a join left to it hashed all pairs where the embedded database (no autovacuum,
      // so no statistics) had never been analysed, 40 ms instead of 0.5 ms at 100,000 pairs.
      const { rows } = await this.db.query(`SELECT
          CASE WHEN g.player_a = $1 THEN g.player_b ELSE g.player_a END AS opponent,
          g.game, g.played, CASE WHEN g.player_a = $1 THEN g.won_a ELSE g.won_b END AS won
        FROM pair_games g
        WHERE g.player_a = $1 OR g.player_b = $1
        ORDER BY (SELECT p.seq FROM pairs p WHERE p.player_a = g.player_a AND p.player_b = g.player_b)`, [id]);
      const byOpponent = new Map();
      for (const r of rows) {
        if (!byOpponent.has(r.opponent)) byOpponent.set(r.opponent, { opponentId: r.opponent, games: emptyGames() });
        if (byOpponent.get(r.opponent).games[r.game]) byOpponent.get(r.opponent).games[r.game] = { played: r.played, won: r.won };
      }
      return [...byOpponent.values()];
    });
  }
}

module.exports = { SqlStore };
