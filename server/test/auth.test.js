'use strict';
// Checked identity: the key forms, every refusal of a connection and of the two endpoints, one
// player kept from another's data, and a token that expires while its player plays.

const test = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const jose = require('jose');
const { io } = require('socket.io-client');
const { parseAuthKey, mintToken } = require('../src/auth');
const { startServer, connect, pairUp } = require('./helpers');

const pem = (key) => key.export({ type: 'spki', format: 'pem' });
const privatePem = (key) => key.export({ type: 'pkcs8', format: 'pem' });
const SECRET = 'a shared secret of at least 32 bytes, for HS256';

test('key forms', async () => {
  const ed = crypto.generateKeyPairSync('ed25519');
  const p256 = crypto.generateKeyPairSync('ec', { namedCurve: 'P-256' });
  const rsa = crypto.generateKeyPairSync('rsa', { modulusLength: 2048 });
  const jwk = { ...ed.publicKey.export({ format: 'jwk' }), kid: 'k1', alg: 'EdDSA' };
  const accepted = [
    [`${SECRET}\n`, 'HS256 secret'],
    [pem(ed.publicKey), 'EdDSA public key'],
    [pem(p256.publicKey), 'ES256 public key'],
    [pem(rsa.publicKey), 'RS256 public key'],
    [JSON.stringify({ keys: [jwk] }), 'JWKS with 1 key(s)'],
  ];
  for (const [text, form] of accepted) assert.equal(parseAuthKey(text).form, form);
  const refused = [
    ['too short a secret', /at least 32 bytes, this one has 18/],
    [privatePem(ed.privateKey), /private key; give the server the public key/],
    [pem(crypto.generateKeyPairSync('ec', { namedCurve: 'P-384' }).publicKey), /ec key on secp384r1 is not one of/],
    [pem(crypto.generateKeyPairSync('rsa', { modulusLength: 1024 }).publicKey), /rsa key is not one of/],
    ['-----BEGIN PUBLIC KEY-----\nnot base64\n-----END PUBLIC KEY-----', /not a PEM public key/],
    [JSON.stringify({ keys: [{ ...jwk, d: 'secret' }] }), /private or secret key material/],
    ['{"keys": []}', /non-empty "keys"/],
    ['{"keys": ', /not a JWKS document/],
  ];
  for (const [text, message] of refused) assert.throws(() => parseAuthKey(text), message, text.slice(0, 40));
});

// Resolves with the connect error's message, or 'connected'.
function tryConnect(url, userid, auth) {
  return new Promise((resolve) => {
    const s = io(url, { transports: ['websocket'], query: { gametype: 'matchfinding', userid }, auth, reconnection: false, forceNew: true });
    s.once('connect', () => { s.close(); resolve('connected'); });
    s.once('connect_error', (err) => { s.close(); resolve(`${err.message} (${err.data && err.data.code})`); });
  });
}

test('a connection is refused without a good token for its user id', async (t) => {
  const ed = crypto.generateKeyPairSync('ed25519');
  const other = crypto.generateKeyPairSync('ed25519');
  const srv = await startServer({ authKey: parseAuthKey(pem(ed.publicKey)) });
  t.after(() => srv.close());
  const mint = (sub, seconds, key = privatePem(ed.privateKey)) => mintToken(key, sub, seconds);
  const now = Math.floor(Date.now() / 1000);
  const cases = [
    ['no auth payload', 'u1001', undefined, /not signed in: no token \(unauthorized\)/],
    ['an empty token', 'u1001', { token: '' }, /no token/],
    ['not a JWT', 'u1001', { token: 'hello' }, /not a valid JWT/],
    ['expired', 'u1001', { token: await mint('u1001', -60) }, /the token has expired/],
    ['signed with another key', 'u1001', { token: await mint('u1001', 60, privatePem(other.privateKey)) }, /not signed with the expected key/],
    ['for another id', 'u1001', { token: await mint('u1002', 60) }, /the token is for another player/],
    ['without exp', 'u1001', { token: await new jose.SignJWT({}).setProtectedHeader({ alg: 'EdDSA' }).setSubject('u1001').sign(ed.privateKey) }, /lacks a claim/],
    ['unsigned (alg none)', 'u1001', { token: new jose.UnsecuredJWT({ sub: 'u1001', exp: now + 60 }).encode() }, /algorithm this server does not accept|not a valid JWT/],
    ['HS256 with the public key as the secret', 'u1001',
      { token: await new jose.SignJWT({}).setProtectedHeader({ alg: 'HS256' }).setSubject('u1001').setExpirationTime(now + 60).sign(Buffer.from(pem(ed.publicKey))) },
      /algorithm this server does not accept/],
    ['an id that is not usable', 'bot-riya', { token: await mint('bot-riya', 60) }, /the user id is not usable/],
  ];
  for (const [what, userid, auth, expected] of cases) assert.match(await tryConnect(srv.url, userid, auth), expected, what);
  assert.equal(await tryConnect(srv.url, 'u1001', { token: await mint('u1001', 60) }), 'connected');
  assert.ok(srv.logs.some((l) => /connection as "u1001" refused: the token has expired/.test(l)), srv.logs.join('\n'));
});

test('the endpoints: 401 without a good token, 403 for another player\'s data', async (t) => {
  const srv = await startServer({ authKey: parseAuthKey(SECRET) });
  t.after(() => srv.close());
  const token = (sub, seconds = 60) => new jose.SignJWT({}).setProtectedHeader({ alg: 'HS256' }).setSubject(sub)
    .setExpirationTime(Math.floor(Date.now() / 1000) + seconds).sign(Buffer.from(SECRET));
  const post = async (route, body, bearer) => {
    const headers = { 'Content-Type': 'application/json', ...(bearer === undefined ? {} : { Authorization: `Bearer ${bearer}` }) };
    const res = await fetch(`${srv.url}${route}`, { method: 'POST', headers, body: JSON.stringify(body) });
    return { status: res.status, body: await res.json(), www: res.headers.get('www-authenticate') };
  };
  const [a, b] = await pairUp(srv, 'u1001', 'u1004', { authA: { token: await token('u1001') }, authB: { token: await token('u1004') } });
  const like = (by, bearer, userLike = true) => post('/player_like_profile', { playerId: by, opponentPlayerId: by === 'u1001' ? 'u1004' : 'u1001', userLike }, bearer);
  const profile = (of, bearer) => post('/player_profile_data', { playerId: of }, bearer);

  for (const [what, bearer] of [['no header', undefined], ['not a token', 'x.y.z'], ['expired', await token('u1001', -60)]]) {
    for (const r of [await like('u1001', bearer), await profile('u1001', bearer)]) {
      assert.equal(r.status, 401, what);
      assert.equal(r.www, 'Bearer error="invalid_token"');
      assert.equal(r.body.status, 0);
    }
  }
  // u1004's token neither likes on u1001's behalf nor reads u1001's history.
  const asB = await token('u1004');
  assert.equal((await like('u1001', asB)).status, 403);
  assert.equal((await profile('u1001', asB)).status, 403);
  assert.deepEqual((await like('u1004', asB)).body, { status: 1, userLike: true });
  assert.equal((await profile('u1004', asB)).status, 200);
  // Nothing of the refused like was kept.
  assert.deepEqual((await like('u1001', await token('u1001'), false)).body, { status: 1, userLike: false });
  await Promise.all([a.close(), b.close()]);
});

test('a token that expires mid-session ends nothing running; a reconnection needs a fresh one', async (t) => {
  const ed = crypto.generateKeyPairSync('ed25519');
  let clock = Date.now();
  const srv = await startServer({ authKey: parseAuthKey(pem(ed.publicKey)), now: () => new Date(clock), botAfter: 1 });
  t.after(() => srv.close());
  const token = await mintToken(privatePem(ed.privateKey), 'u1001', 60, { now: clock });
  const first = connect(srv.url, 'u1001', {}, { token });
  await first.next('userConnect');
  const offer = await first.next('playerNotFoundAction');
  first.send('PlayWithAI', { BotPlayerName: offer.BotPlayerName });
  await first.next('gameStartPlayerDataAction');
  clock += 120 * 1000; // the token is two minutes old now, one past its end
  await first.next('counterOverGameStartAction'); // the session goes on
  assert.match(await tryConnect(srv.url, 'u1001', { token }), /the token has expired/);
  assert.ok(first.socket.connected, 'the refused attempt did not take the player\'s place');
  const fresh = await mintToken(privatePem(ed.privateKey), 'u1001', 60, { now: clock });
  const second = connect(srv.url, 'u1001', {}, { token: fresh });
  await second.next('userConnect');
  await Promise.all([first.close(), second.close()]);
});
