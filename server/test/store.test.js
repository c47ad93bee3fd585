'use strict';
// The store on each backend (in memory, the embedded database, a real PostgreSQL server): the
// same answers from all three, the old store.json taken in once, a database that cannot be
// reached at start, and one lost and back while the server runs.

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { io } = require('socket.io-client');
const { openStore } = require('../src/store');
const { startServer, connect, until } = require('./helpers');
const { startPostgres, postgresMissing } = require('./postgres');

const quiet = { info() {}, warn() {}, error() {} };
const GAMES = ['yesOrNoGame', 'tikora', 'guess the emoji'];
const tempDir = (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vg-store-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  return dir;
};

let pg;
test.before(() => { if (!postgresMissing) pg = startPostgres(); });
test.after(() => { if (pg) pg.stop(); });

// Each backend: how to open an empty store there.
const BACKENDS = [
  ['memory', () => openStore({ log: quiet })],
  ['embedded', (t) => openStore({ dataDir: tempDir(t), log: quiet })],
  ['postgres', async () => {
    const name = `db${Math.random().toString(36).slice(2, 10)}`;
    const admin = await openStore({ databaseUrl: pg.url, log: quiet });
    await admin.db.query(`CREATE DATABASE ${name}`);
    await admin.close();
    return openStore({ databaseUrl: pg.url.replace('/postgres?', `/${name}?`), log: quiet });
  }],
];

const games = (played, won) => Object.fromEntries(GAMES.map((g, i) => [g, { played: played[i], won: won[i] }]));

for (const [kind, open] of BACKENDS) {
  test(`the store answers the same on each backend: ${kind}`, { skip: kind === 'postgres' && postgresMissing }, async (t) => {
    const store = await open(t);
    t.after(() => store.close());

    await t.test('nothing is known of a new id', async () => {
      assert.deepEqual(await store.player('n1'), { played: 0, won: 0, games: games([0, 0, 0], [0, 0, 0]) });
      assert.equal(await store.knows('n1'), false);
      assert.equal(await store.pair('n1', 'n2'), null);
      assert.equal(await store.hasMet('n1', 'n2'), false);
      assert.deepEqual(await store.history('n1'), []);
      assert.deepEqual(await store.partnerFacts('n1', 'n2'), { stats: await store.player('n2'), liked: false, playedTogether: false });
    });

    await t.test('a connection makes the id known', async () => {
      assert.equal((await store.touchPlayer('n1')).played, 0);
      assert.equal(await store.knows('n1'), true);
    });

    await t.test('a meeting, three rounds and the session they end', async () => {
      // Ids given in either order: the pair is one pair.
      await store.recordMeeting('s2', 's1');
      assert.equal(await store.hasMet('s1', 's2'), true);
      assert.equal((await store.partnerFacts('s1', 's2')).playedTogether, false, 'met but no round played');
      await store.recordRound('s1', 's2', 'yesOrNoGame', 's1');
      await store.recordRound('s2', 's1', 'tikora', null);
      await store.recordRound('s1', 's2', 'guess the emoji', 's2', { winner: 's2' });
      assert.deepEqual(await store.player('s1'), { played: 1, won: 0, games: games([1, 1, 1], [1, 0, 0]) });
      assert.deepEqual(await store.player('s2'), { played: 1, won: 1, games: games([1, 1, 1], [0, 0, 1]) });
      assert.deepEqual(await store.pair('s2', 's1'), { met: 1, played: 1, won: { s1: 0, s2: 1 } });
      assert.deepEqual(await store.history('s1'), [{ opponentId: 's2', games: games([1, 1, 1], [1, 0, 0]) }]);
      assert.deepEqual(await store.history('s2'), [{ opponentId: 's1', games: games([1, 1, 1], [0, 0, 1]) }]);
      assert.equal((await store.partnerFacts('s2', 's1')).playedTogether, true);
      await store.recordRound('s1', 's2', 'tikora', 's1', { winner: null });
      assert.deepEqual(await store.pair('s1', 's2'), { met: 1, played: 2, won: { s1: 0, s2: 1 } }, 'a drawn session');
    });

    await t.test('the history lists opponents in the order first met, and only those with a round played', async () => {
      await store.recordMeeting('h1', 'h9');
      for (const other of ['hb', 'h0', 'ha']) await store.recordRound('h1', other, 'tikora', other);
      assert.deepEqual((await store.history('h1')).map((h) => h.opponentId), ['hb', 'h0', 'ha']);
    });

    await t.test('likes are one-way and can be taken back', async () => {
      assert.equal(await store.setLike('l1', 'l2', true), true);
      assert.equal(await store.setLike('l1', 'l2', true), true, 'twice is once');
      assert.equal(await store.isLiked('l1', 'l2'), true);
      assert.equal(await store.isLiked('l2', 'l1'), false);
      assert.equal((await store.partnerFacts('l1', 'l2')).liked, true);
      assert.equal(await store.setLike('l1', 'l2', false), false);
      assert.equal(await store.isLiked('l1', 'l2'), false);
    });

    await t.test('ids differing only in case or by bytes a locale would fold stay apart', async () => {
      await store.recordRound('Zed', 'abe', 'tikora', 'Zed');
      await store.recordRound('zed', 'abe', 'tikora', 'abe');
      assert.equal((await store.player('Zed')).games.tikora.won, 1);
      assert.equal((await store.player('zed')).games.tikora.won, 0);
      assert.equal((await store.history('abe')).length, 2);
    });

    await t.test('rounds stored at once are all counted', async () => {
      await Promise.all(Array.from({ length: 20 }, (_, i) => store.recordRound('c1', 'c2', GAMES[i % 3], i % 2 ? 'c1' : 'c2', { winner: 'c1' })));
      const c1 = await store.player('c1');
      assert.equal(c1.played, 20);
      assert.equal(c1.won, 20);
      assert.equal(GAMES.reduce((n, g) => n + c1.games[g].played, 0), 20);
      assert.deepEqual(await store.pair('c1', 'c2'), { met: 0, played: 20, won: { c1: 20, c2: 0 } });
    });
  });
}

// A store.json as the earlier server wrote it.
const OLD_DOCUMENT = {
  version: 1,
  players: {
    u1001: { played: 2, won: 1, games: { yesOrNoGame: { played: 2, won: 2 }, tikora: { played: 2, won: 0 }, 'guess the emoji': { played: 2, won: 1 } } },
    u1004: { played: 2, won: 1, games: { yesOrNoGame: { played: 2, won: 0 }, tikora: { played: 2, won: 1 }, 'guess the emoji': { played: 2, won: 1 } } },
  },
  pairs: {
    'u1001|u1004': {
      ids: ['u1001', 'u1004'], met: 3, played: 2, won: { u1001: 1, u1004: 1 },
      games: {
        yesOrNoGame: { played: 2, won: { u1001: 2, u1004: 0 } },
        tikora: { played: 2, won: { u1001: 0, u1004: 1 } },
        'guess the emoji': { played: 2, won: { u1001: 1, u1004: 1 } },
      },
    },
  },
  likes: { u1004: ['u1001'] },
};

for (const kind of ['embedded', 'postgres']) {
  test(`a store.json of an earlier version is taken in once and kept aside: ${kind}`, { skip: kind === 'postgres' && postgresMissing }, async (t) => {
    const dataDir = tempDir(t);
    const file = path.join(dataDir, 'store.json');
    const text = JSON.stringify(OLD_DOCUMENT);
    fs.writeFileSync(file, text);
    const databaseUrl = kind === 'postgres' ? pg.url : undefined;
    let store = await openStore({ dataDir, databaseUrl, log: quiet });
    const check = async () => {
      assert.deepEqual(await store.player('u1001'), { played: 2, won: 1, games: games([2, 2, 2], [2, 0, 1]) });
      assert.deepEqual(await store.pair('u1004', 'u1001'), { met: 3, played: 2, won: { u1001: 1, u1004: 1 } });
      assert.deepEqual(await store.history('u1004'), [{ opponentId: 'u1001', games: games([2, 2, 2], [0, 1, 1]) }]);
      assert.equal(await store.isLiked('u1004', 'u1001'), true);
      assert.equal(await store.isLiked('u1001', 'u1004'), false);
    };
    await check();
    await store.close();
    assert.equal(fs.existsSync(file), false);
    assert.equal(fs.readFileSync(`${file}.imported`, 'utf8'), text, 'kept as it was');

    // The same document back in place (a start that stopped before moving it): not counted twice.
    fs.writeFileSync(file, text);
    store = await openStore({ dataDir, databaseUrl, log: quiet });
    t.after(() => store.close());
    await check();
    assert.ok(fs.existsSync(`${file}.imported-2`));
    // A second server on the same embedded database would corrupt it.
    if (kind === 'embedded') await assert.rejects(openStore({ dataDir, log: quiet }), new RegExp(`db is in use by the server process ${process.pid}`));
  });
}

test('a database that cannot be reached at start is one clear error', async () => {
  await assert.rejects(openStore({ databaseUrl: 'postgres://vg:secret@127.0.0.1:1/none', log: quiet }), (err) => {
    assert.match(err.message, /^cannot open the database at postgres:\/\/vg:\*\*\*@127\.0\.0\.1:1\/none: .*ECONNREFUSED/);
    return true;
  });
});

test('a database lost while the server runs: new connections are refused, the server lives on, and takes them again once it is back',
  { skip: postgresMissing }, async (t) => {
    const srv = await startServer({ databaseUrl: pg.url });
    t.after(() => srv.close());
    const first = connect(srv.url, 'u1001');
    await first.next('userConnect');
    pg.halt();
    t.after(() => pg.restart());
    // The first query that fails tells the store the database is gone.
    const r = await fetch(`${srv.url}/player_profile_data`, { method: 'POST', body: JSON.stringify({ playerId: 'u1001' }) });
    assert.equal(r.status, 503);
    await until(() => !srv.store.healthy, 5000, 'the loss noticed');
    assert.ok(srv.logs.some((l) => /the database cannot be reached/.test(l)), srv.logs.join('\n'));
    const refused = await new Promise((resolve) => {
      const s = io(srv.url, { transports: ['websocket'], query: { userid: 'u1002' }, reconnection: false, forceNew: true });
      s.once('connect', () => { s.close(); resolve(null); });
      s.once('connect_error', (err) => { s.close(); resolve(err); });
    });
    assert.match(refused && refused.message, /cannot keep your games right now/);
    assert.equal(refused.data.code, 'unavailable');
    assert.ok(first.socket.connected, 'who was connected stays connected');
    pg.restart();
    await until(() => srv.store.healthy, 10000, 'the database back');
    const again = connect(srv.url, 'u1002');
    await again.next('userConnect');
    await Promise.all([first.close(), again.close()]);
  });
