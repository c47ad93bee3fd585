'use strict';
// A PostgreSQL server through the `pg` client: the store of several server processes.

const { Pool } = require('pg');

// Bounds on every wait for the database, so that one that does not answer is noticed.
const CONNECT_TIMEOUT_MS = 5000;
const QUERY_TIMEOUT_MS = 10000;

/** A connection (see sql.js) to the server at `url`; rejects when it cannot be reached. */
async function openPostgres(url, log) {
  const pool = new Pool({ connectionString: url, connectionTimeoutMillis: CONNECT_TIMEOUT_MS, query_timeout: QUERY_TIMEOUT_MS, max: 10 });
  // An idle connection the server drops is reported here; without a listener it would end the process.
  pool.on('error', (err) => log.warn('store: a database connection was lost:', err.message));
  try {
    await pool.query('SELECT 1');
  } catch (err) {
    await pool.end().catch(() => {});
    throw err;
  }
  const wrap = (q) => ({ query: (text, params) => q.query(text, params), exec: (text) => q.query(text) });
  return {
    ...wrap(pool),
    async transaction(fn) {
      const client = await pool.connect();
      let broken;
      try {
        await client.query('BEGIN');
        const result = await fn(wrap(client));
        await client.query('COMMIT');
        return result;
      } catch (err) {
        await client.query('ROLLBACK').catch((rollbackErr) => { broken = rollbackErr; });
        throw err;
      } finally {
        // A connection that could not even roll back is not handed out again.
        client.release(broken);
      }
    },
    close: () => pool.end(),
  };
}

module.exports = { openPostgres };
