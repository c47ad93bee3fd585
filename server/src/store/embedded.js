'use strict';
// The embedded database: PostgreSQL compiled to WebAssembly (PGlite), in this process, its files
// in a folder of the data directory. Nothing to install or configure, the same SQL as a server.

const fs = require('node:fs');
const path = require('node:path');

// One process at a time on a database folder: a second would corrupt it. The lock file names
// the holder; a lock whose process is gone is taken over.
function lockFolder(dir) {
  const file = path.join(dir, 'server.lock');
  for (let attempt = 0; attempt < 2; attempt += 1) {
    try {
      fs.writeFileSync(file, String(process.pid), { flag: 'wx' });
      return () => fs.rmSync(file, { force: true });
    } catch (err) {
      if (err.code !== 'EEXIST') throw err;
      const pid = Number(fs.readFileSync(file, 'utf8'));
      if (pid && alive(pid)) throw new Error(`${dir} is in use by the server process ${pid}`);
      fs.rmSync(file, { force: true });
    }
  }
  throw new Error(`cannot lock ${dir}`);
}

function alive(pid) {
  try { process.kill(pid, 0); return true; } catch (err) { return err.code === 'EPERM'; }
}

/** A connection (see sql.js) to the database in `dir`, made there when it is not yet. */
async function openEmbedded(dir) {
  fs.mkdirSync(dir, { recursive: true });
  const unlock = lockFolder(dir);
  let db;
  try {
    const { PGlite } = require('@electric-sql/pglite');
    db = await PGlite.create(path.join(dir, 'pgdata'));
  } catch (err) {
    unlock();
    throw err;
  }
  const wrap = (q) => ({ query: (text, params) => q.query(text, params), exec: (text) => q.exec(text) });
  return {
    ...wrap(db),
    transaction: (fn) => db.transaction((tx) => fn(wrap(tx))),
    async close() {
      try { await db.close(); } finally { unlock(); }
    },
  };
}

module.exports = { openEmbedded };
