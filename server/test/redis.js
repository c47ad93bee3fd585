'use strict';
// A real Redis server for the tests: started in a temporary folder, reached over a Unix socket in
// that folder (no port to collide on), nothing written to disk, stopped and removed by stop().

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn, spawnSync } = require('node:child_process');

/** The reason the Redis tests cannot run here, or false. */
const redisMissing = spawnSync('redis-server', ['--version']).status === 0 ? false : 'redis-server is not installed (scripts/setup installs it)';

/**
 * Starts a server; resolves once it accepts connections with { url, pid, stop(), halt(),
 * restart() }: halt() kills it as a crash would (its data is gone), restart() starts it again
 * on the same socket.
 */
async function startRedis() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vg-redis-'));
  const socket = path.join(dir, 'redis.sock');
  let child = null;
  const launch = () => new Promise((resolve, reject) => {
    fs.rmSync(socket, { force: true });
    child = spawn('redis-server', ['--port', '0', '--unixsocket', socket, '--unixsocketperm', '700', '--save', '', '--appendonly', 'no',
      '--dir', dir, '--daemonize', 'no', '--loglevel', 'warning'], { stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    child.stdout.on('data', (d) => { output += d; });
    child.stderr.on('data', (d) => { output += d; });
    const started = Date.now();
    const check = () => {
      if (child.exitCode !== null) { reject(new Error(`redis-server exited: ${output}`)); return; }
      if (fs.existsSync(socket)) { resolve(); return; }
      if (Date.now() - started > 10000) { child.kill('SIGKILL'); reject(new Error(`redis-server did not start: ${output}`)); return; }
      setTimeout(check, 20);
    };
    check();
  });
  const halt = () => { if (child && child.exitCode === null) child.kill('SIGKILL'); };
  const stop = () => { halt(); fs.rmSync(dir, { recursive: true, force: true }); };
  try {
    await launch();
  } catch (err) {
    stop();
    throw err;
  }
  return { url: `unix://${socket}`, get pid() { return child.pid; }, stop, halt, restart: launch };
}

module.exports = { startRedis, redisMissing };
