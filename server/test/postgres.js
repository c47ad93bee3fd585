'use strict';
// A real PostgreSQL server for the tests: a fresh cluster in a temporary folder, reached over a
// Unix socket in that folder (no port to collide on), stopped and removed by stop(). PostgreSQL
// refuses to run as root, so as root (CI) it runs as the `postgres` user of the Debian package.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

function binDir() {
  const root = '/usr/lib/postgresql';
  const versions = fs.existsSync(root) ? fs.readdirSync(root).filter((v) => fs.existsSync(path.join(root, v, 'bin', 'initdb'))) : [];
  versions.sort((a, b) => Number(b) - Number(a));
  return versions.length ? path.join(root, versions[0], 'bin') : null;
}

const BIN = binDir();
/** The reason the PostgreSQL tests cannot run here, or false. */
const postgresMissing = BIN ? false : 'PostgreSQL is not installed (scripts/setup installs it)';

const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;

function run(tool, args) {
  const command = path.join(BIN, tool);
  const [file, argv] = asRoot ? ['runuser', ['-u', 'postgres', '--', command, ...args]] : [command, args];
  return execFileSync(file, argv, { stdio: ['ignore', 'pipe', 'pipe'], encoding: 'utf8' });
}

/**
 * Starts a cluster; resolves with { url, stop(), restart(), halt() }. Tests run it without fsync
 * (nothing they write must outlive them); `durable` keeps it, for figures of real writes.
 */
function startPostgres({ durable = false } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vg-pg-'));
  if (asRoot) execFileSync('chown', ['postgres', dir]);
  const data = path.join(dir, 'data');
  run('initdb', ['-D', data, '-U', 'vg', '-A', 'trust', '--no-sync', '-E', 'UTF8']);
  const pgCtl = (...args) => run('pg_ctl', ['-D', data, '-s', ...args]);
  const start = () => pgCtl('-w', '-l', path.join(dir, 'log'), '-o', `-k ${dir} -c listen_addresses=''${durable ? '' : ' -c fsync=off'}`, 'start');
  start();
  let running = true;
  return {
    url: `postgres://vg@localhost/postgres?host=${encodeURIComponent(dir)}`,
    /** Stops the server at once, as a crash or a lost database host would. */
    halt() { if (running) { pgCtl('-m', 'immediate', 'stop'); running = false; } },
    restart() { if (!running) { start(); running = true; } },
    stop() {
      try { this.halt(); } finally { fs.rmSync(dir, { recursive: true, force: true }); }
    },
  };
}

module.exports = { startPostgres, postgresMissing };
