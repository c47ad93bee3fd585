'use strict';
// Where the server keeps what it remembers (each player's totals, each pair's history, likes):
//   --database-url postgres://...   a PostgreSQL server (several server processes share it)
//   --data-dir DIR                  the embedded database in DIR/db, made there at first start
//   neither                         in memory, gone with the process
// Both databases get the schema's migrations at start, and a store.json of earlier versions in
// the data directory is taken in once.

const path = require('node:path');
const { MemoryStore } = require('./memory');
const { SqlStore } = require('./sql');
const { importStoreJson } = require('./import_json');
const { redactUrl } = require('../redact_url');

/** The open store; rejects with one line that says what could not be opened and why. */
async function openStore({ dataDir, databaseUrl, log }) {
  if (!dataDir && !databaseUrl) return new MemoryStore();
  let db;
  let where;
  let kind;
  try {
    if (databaseUrl) {
      const { openPostgres } = require('./postgres');
      where = `the database at ${redactUrl(databaseUrl, 'database')}`;
      kind = 'postgres';
      db = await openPostgres(databaseUrl, log);
    } else {
      const { openEmbedded } = require('./embedded');
      where = `the embedded database in ${path.join(dataDir, 'db')}`;
      kind = 'embedded';
      db = await openEmbedded(path.join(dataDir, 'db'));
    }
    const store = new SqlStore(db, { kind, log });
    await store.open();
    if (dataDir) await importStoreJson(db, path.join(dataDir, 'store.json'), log);
    return store;
  } catch (err) {
    if (db) await db.close().catch(() => {});
    throw new Error(`cannot open ${where}: ${err.message || err.code || err}`);
  }
}

module.exports = { openStore };
