'use strict';
// main.js as ./run and the lead's tests start it.

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const https = require('node:https');
const { spawn, spawnSync, execFileSync } = require('node:child_process');
const { io } = require('socket.io-client');

const MAIN = path.join(__dirname, '..', 'main.js');

/** Starts main.js and resolves with the port of its "listening on" line. */
function start(args) {
  const child = spawn(process.execPath, [MAIN, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  const port = new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const line = out.split('\n')[0];
      if (out.includes('\n')) {
        const m = /^listening on (\d+)$/.exec(line);
        if (m) resolve(Number(m[1])); else reject(new Error(`first line: ${line}`));
      }
    });
    child.on('exit', (code) => reject(new Error(`exited with ${code}`)));
  });
  return { child, port };
}

function stop(child) {
  return new Promise((resolve) => { child.once('exit', resolve); child.kill('SIGTERM'); });
}

test('main.js prints the port first and serves Socket.IO and HTTP', async () => {
  const { child, port } = start(['--port', '0', '--speed', '50', '--quiet', '--seed', '3']);
  const p = await port;
  const sock = io(`http://127.0.0.1:${p}`, { transports: ['websocket'], query: { gametype: 'matchfinding', userid: 'u1001' }, reconnection: false });
  const user = await new Promise((resolve) => sock.once('userConnect', (text) => resolve(JSON.parse(text))));
  assert.equal(user.user[0].player_name_en, 'Asha Verma');
  sock.close();
  const stats = await (await fetch(`http://127.0.0.1:${p}/server_stats`)).json();
  assert.equal(typeof stats.timers, 'number');
  assert.equal(await stop(child), 0);
});

test('bad options are refused with the usage', () => {
  for (const args of [['--port', 'x'], ['--speed', '0'], ['--tls-cert', 'a.pem'], ['--nonsense'], ['--picture-delay-ms', '-1'],
    ['--duration', 'bogus=1'], ['--duration', 'tikoraMatches=0'], ['--duration', 'playAgainTime']]) {
    const r = spawnSync(process.execPath, [MAIN, ...args], { encoding: 'utf8' });
    assert.equal(r.status, 2, args.join(' '));
    assert.match(r.stderr, /usage: node main.js/);
  }
});

const haveOpenssl = spawnSync('openssl', ['version']).status === 0;

test('with a certificate it serves wss and https', { skip: !haveOpenssl && 'openssl is not installed' }, async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vellora-tls-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const cert = path.join(dir, 'cert.pem');
  const key = path.join(dir, 'key.pem');
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=localhost',
    '-addext', 'subjectAltName=IP:127.0.0.1', '-keyout', key, '-out', cert], { stdio: 'ignore' });
  const { child, port } = start(['--port', '0', '--quiet', '--tls-cert', cert, '--tls-key', key]);
  t.after(() => stop(child));
  const p = await port;
  const ca = fs.readFileSync(cert);
  const sock = io(`https://127.0.0.1:${p}`, { transports: ['websocket'], query: { userid: 'u1002' }, reconnection: false, ca });
  const user = await new Promise((resolve, reject) => {
    sock.once('userConnect', (text) => resolve(JSON.parse(text)));
    sock.once('connect_error', reject);
  });
  assert.equal(user.user[0].user_id, 'u1002');
  sock.close();
  const status = await new Promise((resolve, reject) => {
    const req = https.request({ host: '127.0.0.1', port: p, path: '/player_profile_data', method: 'POST', ca, headers: { 'Content-Type': 'application/json' } }, (res) => { res.resume(); resolve(res.statusCode); });
    req.on('error', reject);
    req.end(JSON.stringify({ playerId: 'u1002' }));
  });
  assert.equal(status, 200);
});
