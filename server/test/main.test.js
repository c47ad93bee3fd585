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

const MINT = path.join(__dirname, '..', 'scripts', 'mint-token');

/** The connect error's message, or 'connected' (the connection is closed again). */
function tryConnect(port, userid, auth) {
  return new Promise((resolve) => {
    const s = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], query: { userid }, auth, reconnection: false, forceNew: true });
    s.once('connect', () => { s.close(); resolve('connected'); });
    s.once('connect_error', (err) => { s.close(); resolve(err.message); });
  });
}

test('with --demo-key tokens from scripts/mint-token are checked; without a key ids are trusted, and said so', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vellora-demo-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const key = path.join(dir, 'demo-key.pem');
  const { child, port } = start(['--port', '0', '--demo-key', key]);
  let log = '';
  child.stderr.on('data', (d) => { log += d; });
  t.after(() => stop(child));
  const p = await port;
  assert.equal(fs.statSync(key).mode & 0o777, 0o600, 'the private key is the owner\'s only');
  const token = execFileSync(MINT, [key, 'u1003', '60'], { encoding: 'utf8' }).trim();
  assert.equal(await tryConnect(p, 'u1003', { token }), 'connected');
  assert.match(await tryConnect(p, 'u1003'), /not signed in: no token/);
  assert.match(await tryConnect(p, 'u1002', { token }), /for another player/);
  assert.match(log, /tokens are checked with the demo EdDSA key/);

  const trusted = start(['--port', '0']);
  let trustedLog = '';
  trusted.child.stderr.on('data', (d) => { trustedLog += d; });
  t.after(() => stop(trusted.child));
  assert.equal(await tryConnect(await trusted.port, 'u1003'), 'connected');
  assert.match(trustedLog, /no --auth-key: the user id each connection claims is trusted \(loopback only\)/);
});

test('beyond loopback without a key the server does not start unless told --insecure-trust-ids', () => {
  // 192.0.2.1 (documentation range) is on no machine: past the check, the bind fails, and no
  // packet leaves this one.
  const refused = spawnSync(process.execPath, [MAIN, '--port', '0', '--host', '192.0.2.1'], { encoding: 'utf8' });
  assert.equal(refused.status, 2);
  assert.match(refused.stderr, /refusing to listen on 192\.0\.2\.1 without a key: give --auth-key/);
  const insecure = spawnSync(process.execPath, [MAIN, '--port', '0', '--host', '192.0.2.1', '--insecure-trust-ids', '--quiet'], { encoding: 'utf8' });
  assert.match(insecure.stderr, /WARNING: binding 192\.0\.2\.1: reachable from other machines/);
  assert.match(insecure.stderr, /cannot listen: .*EADDRNOTAVAIL/);
  assert.equal(insecure.status, 1);
  const bad = spawnSync(process.execPath, [MAIN, '--port', '0', '--auth-key', '/nonexistent/key'], { encoding: 'utf8' });
  assert.equal(bad.status, 1);
  assert.match(bad.stderr, /cannot start: --auth-key \/nonexistent\/key: ENOENT/);
});

test('a database that cannot be reached at start: one line and status 1', () => {
  const r = spawnSync(process.execPath, [MAIN, '--port', '0', '--quiet'], {
    encoding: 'utf8', env: { ...process.env, VELLORA_DATABASE_URL: 'postgres://vg:pw@127.0.0.1:1/games' },
  });
  assert.equal(r.status, 1);
  assert.equal(r.stdout, '');
  assert.match(r.stderr, /^cannot start: cannot open the database at postgres:\/\/vg:\*\*\*@127\.0\.0\.1:1\/games: .*ECONNREFUSED.*\n$/);
});

test('several processes on Redis need the one database they share', () => {
  const alone = spawnSync(process.execPath, [MAIN, '--port', '0', '--redis-url', 'redis://127.0.0.1:1'], { encoding: 'utf8' });
  assert.equal(alone.status, 2);
  assert.match(alone.stderr, /--redis-url needs --database-url/);
});

test('a like once answered survives the server being killed at once', async (t) => {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'vellora-crash-'));
  t.after(() => fs.rmSync(dataDir, { recursive: true, force: true }));
  const args = ['--port', '0', '--quiet', '--speed', '50', '--data-dir', dataDir];
  const pair = async (p) => {
    const socks = ['u1001', 'u1004'].map((userid) => io(`http://127.0.0.1:${p}`, { transports: ['websocket'], query: { userid }, reconnection: false, forceNew: true }));
    const found = await Promise.all(socks.map((s) => new Promise((resolve) => s.once('playerFoundAction', (text) => resolve(JSON.parse(text))))));
    for (const s of socks) s.close();
    return found;
  };
  const first = start(args);
  const p1 = await first.port;
  await pair(p1);
  const res = await fetch(`http://127.0.0.1:${p1}/player_like_profile`, {
    method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ playerId: 'u1001', opponentPlayerId: 'u1004', userLike: true }),
  });
  assert.deepEqual(await res.json(), { status: 1, userLike: true });
  first.child.kill('SIGKILL');
  await new Promise((resolve) => first.child.once('exit', resolve));
  const second = start(args); // the lock of the killed process is taken over
  t.after(() => stop(second.child));
  const [seenByAsha] = await pair(await second.port);
  assert.equal(seenByAsha.playerData.userLike, true);
});
