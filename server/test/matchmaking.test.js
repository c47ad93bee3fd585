'use strict';
// Finding a partner: random search, interests, challenges, and the choice of the first game.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, connect, sleep, SPEED, until } = require('./helpers');

const gameSeconds = (s) => (s * 1000) / SPEED;

test('random search', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());

  await t.test('two searchers are paired no sooner than 3 s after the later one began', async () => {
    const a = connect(srv.url, 'u1001');
    await a.next('partnerSearchingTimerAction', (e) => e.timer === 2);
    const b = connect(srv.url, 'u1002');
    const [fa, fb] = await Promise.all([a.next('playerFoundAction'), b.next('playerFoundAction')]);
    assert.equal(fa.playerData.playerId, 'u1002');
    assert.equal(fb.playerData.playerId, 'u1001');
    const ticksB = b.all('partnerSearchingTimerAction').map((e) => e.timer);
    assert.deepEqual(ticksB, [0, 1, 2, 3], 'b searched 3 s; the tick of 3 comes before the pairing');
    assert.ok(a.all('partnerSearchingTimerAction').length >= 5);
    await Promise.all([a.close(), b.close()]);
  });

  await t.test('people whose interests suit each other are paired first', async () => {
    const zoya = connect(srv.url, 'u1013'); // woman interested in women
    const asha = connect(srv.url, 'u1001'); // woman interested in men
    const rohan = connect(srv.url, 'u1002'); // man interested in women
    const found = await asha.next('playerFoundAction');
    assert.equal(found.playerData.playerId, 'u1002');
    await sleep(gameSeconds(2));
    assert.equal(zoya.all('playerFoundAction').length, 0);
    await Promise.all([zoya.close(), asha.close(), rohan.close()]);
  });

  await t.test('after a longer wait anyone is paired', async () => {
    const zoya = connect(srv.url, 'u1013');
    const asha = connect(srv.url, 'u1001');
    const found = await zoya.next('playerFoundAction');
    assert.equal(found.playerData.playerId, 'u1001');
    assert.ok(zoya.all('partnerSearchingTimerAction').length >= 9);
    await Promise.all([zoya.close(), asha.close()]);
  });

  await t.test('findNewPartener while searching keeps the running search', async () => {
    const c = connect(srv.url, 'u1010');
    await c.next('partnerSearchingTimerAction', (e) => e.timer === 2);
    c.send('findNewPartener');
    const nextTick = await c.next('partnerSearchingTimerAction', (e) => e.timer > 2);
    assert.equal(nextTick.timer, 3);
    await c.close();
  });

  await t.test('an unknown id gets a made-up profile; an unusable one a guest id', async () => {
    const c = connect(srv.url, 'someone-new');
    const u = (await c.next('userConnect')).user[0];
    assert.equal(u.user_id, 'someone-new');
    assert.ok(['Male', 'Female'].includes(u.gender) && u.player_name_en.includes(' ') && u.profile_photo.startsWith('profiles/guest-'));
    const g = connect(srv.url, 'bad id with spaces');
    assert.match((await g.next('userConnect')).user[0].user_id, /^guest-[0-9a-f]{8}$/);
    await Promise.all([c.close(), g.close()]);
  });
});

test('challenges', async (t) => {
  const srv = await startServer({ durations: { challengeWait: 6 } });
  t.after(() => srv.close());

  await t.test('a challenge is paired with the named person, whom nobody else takes', async () => {
    const a = connect(srv.url, 'u1003', { gametype: 'gamechallenge', opponentid: 'u1004' });
    const other = connect(srv.url, 'u1008'); // would suit u1004's interests as well as u1003 does
    const b = connect(srv.url, 'u1004');
    const found = await a.next('playerFoundAction');
    assert.equal(found.playerData.playerId, 'u1004');
    assert.equal((await b.next('playerFoundAction')).playerData.playerId, 'u1003');
    assert.equal(other.all('playerFoundAction').length, 0);
    await Promise.all([a.close(), b.close(), other.close()]);
  });

  await t.test('two who challenge each other are paired', async () => {
    const a = connect(srv.url, 'u1006', { gametype: 'gamechallenge', opponentid: 'u1007' });
    const b = connect(srv.url, 'u1007', { gametype: 'gamechallenge', opponentid: 'u1006' });
    assert.equal((await a.next('playerFoundAction')).playerData.playerId, 'u1007');
    await b.next('playerFoundAction');
    await Promise.all([a.close(), b.close()]);
  });

  await t.test('a challenged person who does not come: playerNotFoundAction with status false', async () => {
    const a = connect(srv.url, 'u1010', { gametype: 'gamechallenge', opponentid: 'u1011' });
    const nf = await a.next('playerNotFoundAction');
    assert.equal(nf.status, false);
    const ticks = a.all('partnerSearchingTimerAction').map((e) => e.timer);
    assert.deepEqual(ticks, [0, 1, 2, 3, 4, 5], 'waited the challenge time, every tick up to its end');
    await sleep(gameSeconds(2));
    assert.equal(a.all('partnerSearchingTimerAction').length, ticks.length, 'the wait is over');
    // Find New Partner turns it into a random search.
    a.send('findNewPartener');
    await a.next('partnerSearchingTimerAction', (e) => e.timer === 1);
    await a.close();
  });

  await t.test('a challenge without an opponent id fails at once', async () => {
    const a = connect(srv.url, 'u1012', { gametype: 'gamechallenge' });
    const nf = await a.next('playerNotFoundAction', undefined, 1000);
    assert.equal(nf.status, false);
    await a.close();
  });
});

test('the choice of the first game', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const a = connect(srv.url, 'u1005');
  const b = connect(srv.url, 'u1006');
  a.send('playerGameSelect', { selectedGameName: 'chess' });
  a.send('playerGameSelect', { selectedGameName: 'guess the emoji' });
  const done = await a.next('gameSelectionDoneAction');
  assert.deepEqual(done, { status: true, playerId: 'u1005', selectedGameName: 'guess the emoji' });
  assert.equal(a.all('gameSelectionDoneAction').length, 1, 'an unknown game gets no answer');
  assert.ok(srv.logs.some((l) => /playerGameSelect ignored: "selectedGameName" "chess"/.test(l)));
  const tick = await a.next('counterStartAction', undefined, 5000);
  assert.equal(tick.StartFirstGame, 'guess the emoji');
  assert.equal((await b.next('counterStartAction')).StartFirstGame, 'guess the emoji');
  await Promise.all([a.close(), b.close()]);
  await until(() => srv.server.stats().timers === 0, 2000, 'no timers');
});
