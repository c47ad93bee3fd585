'use strict';
// The one-document store of earlier versions (<data dir>/store.json) is taken into the database
// at the first start that finds it, in one transaction, and then moved aside. Its digest is kept
// in the database in the same transaction, so a start that stops between the two never counts
// it twice.

const crypto = require('node:crypto');
const fs = require('node:fs');
const { GAMES } = require('../wire');

const { ordered } = require('./records');

const count = (v) => (Number.isInteger(v) && v >= 0 ? v : 0);

/** The old document as rows for the tables of the schema. */
function rowsOf(data) {
  const players = { id: [], played: [], won: [] };
  const playerGames = { id: [], game: [], played: [], won: [] };
  for (const [id, rec] of Object.entries(data.players || {})) {
    players.id.push(id); players.played.push(count(rec.played)); players.won.push(count(rec.won));
    for (const g of GAMES) {
      const r = (rec.games || {})[g] || {};
      if (!count(r.played)) continue;
      playerGames.id.push(id); playerGames.game.push(g); playerGames.played.push(count(r.played)); playerGames.won.push(count(r.won));
    }
  }
  const pairs = { a: [], b: [], met: [], played: [], wonA: [], wonB: [] };
  const pairGames = { a: [], b: [], game: [], played: [], wonA: [], wonB: [] };
  for (const rec of Object.values(data.pairs || {})) {
    if (!Array.isArray(rec.ids) || rec.ids.length !== 2 || rec.ids[0] === rec.ids[1]) continue;
    const [a, b] = ordered(String(rec.ids[0]), String(rec.ids[1]));
    const won = rec.won || {};
    pairs.a.push(a); pairs.b.push(b); pairs.met.push(count(rec.met)); pairs.played.push(count(rec.played));
    pairs.wonA.push(count(won[a])); pairs.wonB.push(count(won[b]));
    for (const g of GAMES) {
      const r = (rec.games || {})[g] || {};
      if (!count(r.played)) continue;
      const gw = r.won || {};
      pairGames.a.push(a); pairGames.b.push(b); pairGames.game.push(g); pairGames.played.push(count(r.played));
      pairGames.wonA.push(count(gw[a])); pairGames.wonB.push(count(gw[b]));
    }
  }
  const likes = { from: [], to: [] };
  for (const [from, list] of Object.entries(data.likes || {})) {
    for (const to of Array.isArray(list) ? list : []) { likes.from.push(from); likes.to.push(String(to)); }
  }
  return { players, playerGames, pairs, pairGames, likes };
}

/** Adds the document's counts to the database; false when this very document was taken in before. */
async function importDocument(db, data, digest, source) {
  const t = rowsOf(data);
  return db.transaction(async (tx) => {
    const done = await tx.query('SELECT 1 FROM imports WHERE digest = $1', [digest]);
    if (done.rows.length) return false;
    // Players of pairs and likes that the document has no totals for get a row all the same.
    await tx.query(`INSERT INTO players (id, played, won) SELECT * FROM unnest($1::text[], $2::int[], $3::int[])
      ON CONFLICT (id) DO UPDATE SET played = players.played + EXCLUDED.played, won = players.won + EXCLUDED.won`,
    [t.players.id, t.players.played, t.players.won]);
    await tx.query('INSERT INTO players (id) SELECT unnest($1::text[]) ON CONFLICT (id) DO NOTHING',
      [[...t.pairs.a, ...t.pairs.b, ...t.playerGames.id]]);
    await tx.query(`INSERT INTO player_games (player_id, game, played, won) SELECT * FROM unnest($1::text[], $2::text[], $3::int[], $4::int[])
      ON CONFLICT (player_id, game) DO UPDATE SET played = player_games.played + EXCLUDED.played, won = player_games.won + EXCLUDED.won`,
    [t.playerGames.id, t.playerGames.game, t.playerGames.played, t.playerGames.won]);
    await tx.query(`INSERT INTO pairs (player_a, player_b, met, played, won_a, won_b)
      SELECT a, b, met, played, won_a, won_b FROM unnest($1::text[], $2::text[], $3::int[], $4::int[], $5::int[], $6::int[])
        WITH ORDINALITY AS u (a, b, met, played, won_a, won_b, n) ORDER BY n
      ON CONFLICT (player_a, player_b) DO UPDATE SET met = pairs.met + EXCLUDED.met, played = pairs.played + EXCLUDED.played,
        won_a = pairs.won_a + EXCLUDED.won_a, won_b = pairs.won_b + EXCLUDED.won_b`,
    [t.pairs.a, t.pairs.b, t.pairs.met, t.pairs.played, t.pairs.wonA, t.pairs.wonB]);
    await tx.query(`INSERT INTO pair_games (player_a, player_b, game, played, won_a, won_b)
      SELECT * FROM unnest($1::text[], $2::text[], $3::text[], $4::int[], $5::int[], $6::int[])
      ON CONFLICT (player_a, player_b, game) DO UPDATE SET played = pair_games.played + EXCLUDED.played,
        won_a = pair_games.won_a + EXCLUDED.won_a, won_b = pair_games.won_b + EXCLUDED.won_b`,
    [t.pairGames.a, t.pairGames.b, t.pairGames.game, t.pairGames.played, t.pairGames.wonA, t.pairGames.wonB]);
    await tx.query('INSERT INTO likes (liker_id, liked_id) SELECT * FROM unnest($1::text[], $2::text[]) ON CONFLICT DO NOTHING',
      [t.likes.from, t.likes.to]);
    await tx.query('INSERT INTO imports (digest, source) VALUES ($1, $2)', [digest, source]);
    return true;
  });
}

/** A free name beside `file` to keep it under: store.json.imported, .imported-2, ... */
function asideName(file) {
  for (let n = 1; ; n += 1) {
    const name = `${file}.imported${n > 1 ? `-${n}` : ''}`;
    if (!fs.existsSync(name)) return name;
  }
}

/** Takes `file` in when it exists; resolves with where it was moved, or null. */
async function importStoreJson(db, file, log) {
  let text;
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch (err) {
    if (err.code === 'ENOENT') return null;
    throw new Error(`${file}: ${err.message}`);
  }
  let data;
  try {
    data = JSON.parse(text);
  } catch (err) {
    throw new Error(`${file} is not readable JSON (${err.message}); move it away to start without it`);
  }
  if (!data || data.version !== 1) throw new Error(`${file} has an unknown format version`);
  const digest = crypto.createHash('sha256').update(text).digest('hex');
  const taken = await importDocument(db, data, digest, file);
  // Statistics for the planner over what came in at once (the embedded database has no
  // autovacuum to gather them later).
  if (taken) await db.query('ANALYZE');
  const aside = asideName(file);
  fs.renameSync(file, aside);
  log.info(taken ? `store: ${file} taken into the database and kept as ${aside}` : `store: ${file} was taken in before; kept as ${aside}`);
  return aside;
}

module.exports = { importStoreJson, importDocument };
