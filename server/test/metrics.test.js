'use strict';
// /healthz and /metrics: what a process says of itself while members play, refuse tokens and
// meet a failing store.

const test = require('node:test');
const assert = require('node:assert/strict');
const jose = require('jose');
const { io } = require('socket.io-client');
const { parseAuthKey } = require('../src/auth');
const { MemoryStore } = require('../src/store/memory');
const { startServer, pairUp, until } = require('./helpers');

const SECRET = 'a shared secret of at least 32 bytes, for HS256';

/** The samples of the metrics text: 'name{labels}' -> value. */
async function scrape(srv) {
  const res = await fetch(`${srv.url}/metrics`);
  assert.equal(res.status, 200);
  assert.match(res.headers.get('content-type'), /^text\/plain; version=0\.0\.4/);
  const samples = new Map();
  for (const line of (await res.text()).split('\n')) {
    const m = /^([a-z_]+(?:\{[^}]*\})?) (\S+)$/.exec(line);
    if (m) samples.set(m[1], Number(m[2]));
  }
  return samples;
}

async function health(srv) {
  const res = await fetch(`${srv.url}/healthz`);
  return { status: res.status, body: await res.json() };
}

test('metrics of members, rooms, events and errors; health', async () => {
  // A store whose meeting write fails: an error to count, and a game that goes on regardless.
  const store = new MemoryStore();
  store.recordMeeting = async () => { throw new Error('disk full'); };
  const srv = await startServer({ store, authKey: parseAuthKey(SECRET) });
  try {
    assert.deepEqual((await health(srv)), { status: 200, body: { ok: true, status: 'serving', database: true, process: 'local' } });
    const refused = await new Promise((resolve) => {
      const s = io(srv.url, { transports: ['websocket'], query: { userid: 'u1001' }, reconnection: false, forceNew: true });
      s.once('connect_error', (err) => { s.close(); resolve(err.message); });
    });
    assert.match(refused, /no token/);

    const token = async (id) => ({ token: await new jose.SignJWT({}).setProtectedHeader({ alg: 'HS256' }).setSubject(id).setExpirationTime('1m').sign(Buffer.from(SECRET)) });
    const [a, b] = await pairUp(srv, 'u1001', 'u1002', { firstGame: 'tikora', authA: await token('u1001'), authB: await token('u1002') });
    await a.next('turnAction', undefined, 5000);
    a.socket.emit('noSuchEvent', '{}');
    await until(() => srv.logs.some((l) => /unknown event "noSuchEvent"/.test(l)), 2000, 'the unknown event read');
    const m = await scrape(srv);
    const expect = {
      vellora_members_connected: 2,
      vellora_members_searching: 0,
      'vellora_rooms{game="tikora"}': 1,
      'vellora_rooms{game="yesOrNoGame"}': 0,
      'vellora_events_received_total{event="playerGameSelect"}': 2,
      'vellora_events_received_total{event="unknown"}': 1,
      'vellora_events_sent_total{event="playerFoundAction"}': 2,
      'vellora_event_handling_seconds_count{event="playerGameSelect"}': 2,
      'vellora_tokens_refused_total{reason="no token"}': 1,
      'vellora_sessions_started_total{opponent="person"}': 1,
      vellora_errors_total: 1,
      vellora_draining: 0,
    };
    for (const [name, value] of Object.entries(expect)) assert.equal(m.get(name), value, name);
    await Promise.all([a.close(), b.close()]);
    await until(() => srv.server.stats().players === 0, 2000, 'both gone');
    assert.equal((await scrape(srv)).get('vellora_rooms{game="tikora"}'), 0);

    store.healthy = false;
    assert.deepEqual(await health(srv), { status: 503, body: { ok: false, status: 'unavailable', database: false, process: 'local' } });
  } finally {
    await srv.close();
  }
});
