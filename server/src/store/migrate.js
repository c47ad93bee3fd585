'use strict';
// Numbered migrations (migrations/NNN_name.sql), applied at start in their order, each once,
// all that are missing in one transaction. A lock held for that transaction lets several server
// processes start on one database at once: the first applies, the others find it done.

const fs = require('node:fs');
const path = require('node:path');

const DIR = path.join(__dirname, 'migrations');
// Any constant of our own: the key of the advisory lock that orders concurrent starts.
const LOCK_KEY = 0x76656c6c;

function migrations() {
  return fs.readdirSync(DIR)
    .map((name) => /^(\d+)_[a-z0-9_]+\.sql$/.exec(name))
    .filter(Boolean)
    .map((m) => ({ version: Number(m[1]), name: m[0], sql: fs.readFileSync(path.join(DIR, m[0]), 'utf8') }))
    .sort((a, b) => a.version - b.version);
}

/** Brings the database to the newest schema; returns the versions it applied. */
async function migrate(db, known = migrations()) {
  return db.transaction(async (tx) => {
    await tx.query('SELECT pg_advisory_xact_lock($1)', [LOCK_KEY]);
    await tx.exec(`CREATE TABLE IF NOT EXISTS schema_migrations (
      version integer PRIMARY KEY, name text NOT NULL, applied_at timestamptz NOT NULL DEFAULT now())`);
    const applied = new Set((await tx.query('SELECT version FROM schema_migrations')).rows.map((r) => r.version));
    const newest = known.length ? known[known.length - 1].version : 0;
    const ahead = [...applied].filter((v) => v > newest);
    if (ahead.length) throw new Error(`the database has schema version ${Math.max(...ahead)}, newer than this server's ${newest}; run a newer server`);
    const done = [];
    for (const m of known) {
      if (applied.has(m.version)) continue;
      await tx.exec(m.sql);
      await tx.query('INSERT INTO schema_migrations (version, name) VALUES ($1, $2)', [m.version, m.name]);
      done.push(m.version);
    }
    return done;
  });
}

module.exports = { migrate, migrations };
