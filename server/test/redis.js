'use strict';
// A real Redis server for the tests: started in a temporary folder, reached over a Unix socket in
// that folder (no port to collide on), nothing written to disk, stopped and removed by stop().

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn, spawnSync } = require('node:child_process');

/** The reason the Redis tests cannot run here, or false. */
const redisMissing = spawnSync('redis-server', ['--version']).status === 0 ? false : 'redis-server is not installed (scripts/setup installs it)';

/** Starts a server; resolves with { url, pid, stop() } once it accepts connections. */
function startRedis() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vg-redis-'));
  const socket = path.join(dir, 'redis.sock');
  const child = spawn('redis-server', ['--port', '0', '--unixsocket', socket, '--unixsocketperm', '700', '--save', '', '--appendonly', 'no',
    '--dir', dir, '--daemonize', 'no', '--loglevel', 'warning'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  child.stdout.on('data', (d) => { output += d; });
  child.stderr.on('data', (d) => { output += d; });
  const stop = () => {
    child.kill('SIGKILL');
    fs.rmSync(dir, { recursive: true, force: true });
  };
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const check = () => {
      if (child.exitCode !== null) { stop(); reject(new Error(`redis-server exited: ${output}`)); return; }
      if (fs.existsSync(socket)) { resolve({ url: `unix://${socket}`, pid: child.pid, stop }); return; }
      if (Date.now() - started > 10000) { stop(); reject(new Error(`redis-server did not start: ${output}`)); return; }
      setTimeout(check, 20);
    };
    check();
  });
}

module.exports = { startRedis, redisMissing };
