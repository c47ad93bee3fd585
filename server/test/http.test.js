'use strict';
// The like and profile endpoints, the pictures, and the history kept in a data directory.

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, pairUp, finishSession, SHORT_SESSION } = require('./helpers');
const { openStore } = require('../src/store');

async function post(srv, route, body) {
  const res = await fetch(`${srv.url}${route}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Accept: 'application/json' },
    body: typeof body === 'string' ? body : JSON.stringify(body),
  });
  return { status: res.status, body: await res.json() };
}

const profile = (srv, id) => post(srv, '/player_profile_data', { playerId: id });

test('like and profile endpoints, with the history growing after each game', async (t) => {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'vellora-store-'));
  t.after(() => fs.rmSync(dataDir, { recursive: true, force: true }));
  let srv = await startServer({ durations: SHORT_SESSION, dataDir });

  await t.test('a like needs the two to have been matched', async () => {
    const r = await post(srv, '/player_like_profile', { playerId: 'u1001', opponentPlayerId: 'u1002', userLike: true });
    assert.equal(r.status, 403);
    assert.equal(r.body.userLike, false);
  });

  await t.test('bad requests', async () => {
    const cases = [
      ['/player_like_profile', 'not json', 400],
      ['/player_like_profile', { playerId: 'u1001', opponentPlayerId: 'u1002', userLike: 'yes' }, 400],
      ['/player_like_profile', { playerId: 'u1001', userLike: true }, 400],
      ['/player_profile_data', {}, 400],
      ['/player_profile_data', [], 400],
      ['/player_profile_data', { playerId: 'nobody-ever' }, 404],
      ['/player_profile_data', { playerId: 'x'.repeat(20000) }, 413],
      ['/player_profile_data', { playerId: 'has space' }, 400],
    ];
    for (const [route, body, status] of cases) {
      const r = await post(srv, route, body);
      assert.equal(r.status, status, `${route} ${JSON.stringify(body).slice(0, 60)}`);
      assert.equal(r.body.status, 0);
    }
    assert.equal((await fetch(`${srv.url}/player_profile_data`)).status, 405);
  });

  await t.test('a demo player who never played has an empty history', async () => {
    const r = await profile(srv, 'u1001');
    assert.equal(r.status, 200);
    assert.deepEqual(r.body, {
      status: 1, userData: [{ totalPlayed: 0, totalWon: 0 }], playerTotalYesOrNoGame: 0, playerTotalTikoraGame: 0, playerTotalGuessTheEmojiGame: 0, userGameHistory: [],
    });
  });

  const [a, b] = await pairUp(srv, 'u1001', 'u1004');

  await t.test('after the pairing a like is kept, and taken back', async () => {
    let r = await post(srv, '/player_like_profile', { playerId: 'u1001', opponentPlayerId: 'u1004', userLike: true });
    assert.deepEqual(r, { status: 200, body: { status: 1, userLike: true } });
    r = await post(srv, '/player_like_profile', { playerId: 'u1004', opponentPlayerId: 'u1001', userLike: false });
    assert.equal(r.body.userLike, false, 'a like is one-way');
  });

  const [over] = await finishSession(a, b, [{ yesOrNo: 'right' }, { yesOrNo: 'wrong' }]);
  const winner = over.playerData.reduce((x, y) => (x.gamePoints > y.gamePoints ? x : y)).playerId;

  await t.test('the profile counts the session and each game against that opponent', async () => {
    const r = (await profile(srv, 'u1001')).body;
    assert.equal(r.userData[0].totalPlayed, 1);
    assert.equal(r.userData[0].totalWon, winner === 'u1001' ? 1 : 0);
    assert.deepEqual([r.playerTotalYesOrNoGame, r.playerTotalTikoraGame, r.playerTotalGuessTheEmojiGame], [1, 1, 1]);
    assert.equal(r.userGameHistory.length, 1);
    const h = r.userGameHistory[0];
    assert.equal(h.opponent_player_name, 'Arjun Singh');
    assert.equal(h.yesOrno_total_count, 1);
    assert.equal(h.yesOrno_win_count, 1, 'u1001 answered every question right');
    for (const k of ['tikora_total_count', 'tikora_win_count', 'emoji_total_count', 'emoji_win_count']) assert.ok(Number.isInteger(h[k]), k);
    // A Hindi player sees the opponent's Hindi name.
    const hi = (await profile(srv, 'u1004')).body.userGameHistory[0];
    assert.equal(hi.opponent_player_name, 'आशा वर्मा');
    assert.equal(hi.yesOrno_win_count, 0);
  });

  await t.test('a second game grows the history further', async () => {
    a.send('playAgainRequestSent');
    await b.next('playAgainRequestRecivedAction');
    b.send('playAgainRequestAccept');
    await a.next('playAgainRequestAcceptedAction');
    await finishSession(a, b);
    const r = (await profile(srv, 'u1001')).body;
    assert.equal(r.userData[0].totalPlayed, 2);
    assert.equal(r.userGameHistory[0].yesOrno_total_count, 2);
  });
  await Promise.all([a.close(), b.close()]);
  await srv.close();

  await t.test('with a data directory the history and the likes survive a restart', async () => {
    srv = await startServer({ durations: SHORT_SESSION, dataDir });
    const r = (await profile(srv, 'u1001')).body;
    assert.equal(r.userData[0].totalPlayed, 2);
    const [c, d] = await pairUp(srv, 'u1001', 'u1004');
    const seenByC = c.all('playerFoundAction')[0].playerData;
    assert.equal(seenByC.userLike, true);
    assert.equal(seenByC.ex_partner, true);
    assert.equal(seenByC.total_played_game, 2);
    assert.equal(d.all('playerFoundAction')[0].playerData.userLike, false);
    assert.equal(d.all('userConnect')[0].user[0].total_played_game, 2);
    await Promise.all([c.close(), d.close()]);
    await srv.close();
  });

  await t.test('a damaged store.json of an earlier version stops the start and stays where it is', async () => {
    const file = path.join(dataDir, 'store.json');
    fs.writeFileSync(file, '{"version":1,"players":');
    const log = { info() {}, warn() {}, error() {} };
    await assert.rejects(openStore({ dataDir, log }), /store\.json is not readable JSON/);
    assert.equal(fs.readFileSync(file, 'utf8'), '{"version":1,"players":');
  });
});

test('pictures', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const c = require('./helpers').connect(srv.url, 'u1009');
  const user = (await c.next('userConnect')).user[0];
  await c.close();
  const res = await fetch(`${srv.url}/pictures/${user.profile_photo}`);
  assert.equal(res.status, 200);
  assert.equal(res.headers.get('content-type'), 'image/png');
  const bytes = Buffer.from(await res.arrayBuffer());
  assert.deepEqual([...bytes.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
  for (const bad of ['/pictures/../package.json', '/pictures/%2e%2e/main.js', '/pictures/profiles/none.png', '/pictures/emoji/1f431.PNG', '/pictures/']) {
    assert.equal((await fetch(`${srv.url}${bad}`)).status, 404, bad);
  }
});

test('a slow picture store answers pictures late and the rest on time', async (t) => {
  const srv = await startServer({ pictureDelayMs: 1000 });
  t.after(() => srv.close());
  const c = require('./helpers').connect(srv.url, 'u1009');
  const user = (await c.next('userConnect')).user[0];
  await c.close();
  const timed = async (route, init) => {
    const start = Date.now();
    const res = await fetch(`${srv.url}${route}`, init);
    await res.arrayBuffer();
    return { status: res.status, ms: Date.now() - start };
  };
  const picture = await timed(`/pictures/${user.profile_photo}`);
  assert.equal(picture.status, 200);
  assert.ok(picture.ms >= 1000, `answered after ${picture.ms} ms`);
  const profile = await timed('/player_profile_data', { method: 'POST', body: JSON.stringify({ playerId: 'u1009' }) });
  assert.equal(profile.status, 200);
  assert.ok(profile.ms < 1000, `the profile waited ${profile.ms} ms too`);
});
