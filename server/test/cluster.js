'use strict';
// Server processes on one real Redis and one real PostgreSQL, as in production: main.js started
// as child processes, each on its own port, stopped (killed if need be) by stop().

const path = require('node:path');
const { spawn } = require('node:child_process');
const { createClient } = require('redis');
const { startRedis, redisMissing } = require('./redis');
const { startPostgres, postgresMissing } = require('./postgres');

const MAIN = path.join(__dirname, '..', 'main.js');

/** Why these tests cannot run here, or false. */
const clusterMissing = redisMissing || postgresMissing;

/** One main.js; resolves once it listens. */
function startProcess(args) {
  const child = spawn(process.execPath, [MAIN, '--port', '0', ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let log = '';
  child.stderr.on('data', (d) => { log += d; });
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /^listening on (\d+)\n/.exec(out);
      if (m) {
        const url = `http://127.0.0.1:${m[1]}`;
        resolve({
          child, url, exited,
          log: () => log,
          stats: async () => (await fetch(`${url}/server_stats`)).json(),
          signal(name) { if (child.exitCode === null && child.signalCode === null) child.kill(name); return exited; },
        });
      }
    });
    exited.then(({ code }) => reject(new Error(`main.js exited with ${code}: ${log}`)));
  });
}

/**
 * Redis, PostgreSQL and a way to start processes on them with `args`; stop() ends it all. The
 * `redis` client looks into what the processes share.
 */
async function startCluster(args = []) {
  const [redis, pg] = [await startRedis(), startPostgres()];
  const processes = [];
  const inspect = createClient({ socket: { path: new URL(redis.url).pathname } });
  inspect.on('error', () => {}); // while Redis is halted on purpose; it connects again by itself
  await inspect.connect();
  return {
    redis: inspect,
    databaseUrl: pg.url,
    /** Redis killed as a crash would, and started again. */
    haltRedis: () => redis.halt(),
    restartRedis: () => redis.restart(),
    /** n more processes; extra arguments after the common ones. */
    async start(n, extra = []) {
      const started = await Promise.all(Array.from({ length: n }, () => startProcess(['--redis-url', redis.url, '--database-url', pg.url, ...args, ...extra])));
      processes.push(...started);
      return started;
    },
    async stop() {
      await Promise.all(processes.map((p) => p.signal('SIGKILL')));
      await inspect.disconnect().catch(() => {});
      redis.stop();
      pg.stop();
    },
  };
}

module.exports = { startCluster, startProcess, clusterMissing };
