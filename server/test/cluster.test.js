'use strict';
// Several server processes on one real Redis and one real PostgreSQL: two members connected to
// different processes play, chat, like and play again as on one; a process killed mid-session
// (its members lose the connection, their partners elsewhere are told within the peer time-out,
// its searches leave the queue); a process stopped with SIGTERM (running sessions finish, or
// are let go at the bound, and nobody new comes in).

const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('node:net');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { io } = require('socket.io-client');
const { connect, until, sleep, SHORT_SESSION } = require('./helpers');
const { autoplay } = require('./autoplay');
const { startCluster, clusterMissing } = require('./cluster');

const SPEED = 50;
const durationArgs = (d) => Object.entries(d).flatMap(([k, v]) => ['--duration', `${k}=${v}`]);
const COMMON = ['--speed', String(SPEED), '--seed', '5', '--bot-after', '600'];
const PEER_TIMEOUT_MS = 1500;

let cluster;
test.before(async () => { if (!clusterMissing) cluster = await startCluster(COMMON); });
test.after(() => cluster && cluster.stop());

/** Connects a to one process and b to another; resolves once they are paired. */
async function pairAcross(pa, idA, pb, idB, extraA = {}) {
  const a = connect(pa.url, idA, extraA);
  const b = connect(pb.url, idB);
  await Promise.all([a.next('playerFoundAction', undefined, 10000), b.next('playerFoundAction', undefined, 10000)]);
  return [a, b];
}

/** The process (of those given) that runs the one room of the pair. */
async function hostOf(...procs) {
  const rooms = await Promise.all(procs.map(async (p) => (await p.stats()).rooms));
  assert.equal(rooms.reduce((x, y) => x + y, 0), 1, `rooms: ${rooms}`);
  return procs[rooms.indexOf(1)];
}

const gone = (client) => new Promise((resolve) => {
  if (!client.socket.connected) resolve('already');
  client.socket.once('disconnect', (reason) => resolve(reason));
});

test('a Redis that cannot be reached stops the start with one line', { skip: clusterMissing, timeout: 60000 }, () => {
  const r = spawnSync(process.execPath, [path.join(__dirname, '..', 'main.js'), '--port', '0', '--quiet', '--database-url', cluster.databaseUrl,
    '--redis-url', 'unix:///nonexistent/redis.sock'], { encoding: 'utf8' });
  assert.equal(r.status, 1);
  assert.equal(r.stdout, '');
  assert.match(r.stderr, /^cannot start: cannot reach Redis at unix:\/\/\/nonexistent\/redis\.sock: .*ENOENT.*\n$/);
});

test('two members on different processes play as on one', { skip: clusterMissing, timeout: 120000 }, async () => {
  const [p1, p2] = await cluster.start(2, durationArgs(SHORT_SESSION));
  const [a, b] = await pairAcross(p1, 'u1001', p2, 'u1002');
  assert.equal(a.all('playerFoundAction')[0].playerData.playerId, 'u1002');
  const host = await hostOf(p1, p2);
  // The member whose room runs on the other process: every event goes there and back.
  const [guest, other] = host === p1 ? [b, a] : [a, b];

  await guest.next('counterOverGameStartAction', undefined, 5000);
  guest.send('sendChatMessage', { message: 'hello from afar' });
  other.send('sendChatMessage', { emojiIndex: 3 });
  assert.deepEqual(await other.next('reciveChatMessage', (e) => e.chatData.playerId === guest.id), { chatData: { playerId: guest.id, message: 'hello from afar' } });
  assert.deepEqual(await guest.next('reciveChatMessage', (e) => e.chatData.playerId === other.id), { chatData: { playerId: other.id, emojiIndex: 3 } });
  guest.send('timerPauseInGame');
  await Promise.all([a.next('gamePauseAction'), b.next('gamePauseAction')]);
  guest.send('timerResumeInGame');
  await Promise.all([a.next('gameResumeAction'), b.next('gameResumeAction')]);

  // A like through either process: the history is in the one database.
  const like = await fetch(`${p2.url}/player_like_profile`, {
    method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ playerId: 'u1001', opponentPlayerId: 'u1002', userLike: true }),
  });
  assert.deepEqual(await like.json(), { status: 1, userLike: true });

  const plays = [autoplay(a), autoplay(b, { yesOrNo: 'wrong' })];
  const [overA, overB] = await Promise.all([a.next('GameOverAction', undefined, 20000), b.next('GameOverAction', undefined, 20000)]);
  assert.deepEqual(overA, overB);
  assert.equal(overA.BothPlayerTotalPlayed, 1);

  guest.send('playAgainRequestSent');
  await other.next('playAgainRequestRecivedAction');
  other.send('playAgainRequestAccept');
  await Promise.all([a.next('playAgainRequestAcceptedAction'), b.next('playAgainRequestAcceptedAction')]);
  const [again] = await Promise.all([a.next('GameOverAction', undefined, 20000), b.next('GameOverAction', undefined, 20000)]);
  assert.equal(again.BothPlayerTotalPlayed, 2);
  for (const p of plays) p.stop();

  guest.send('exitFromGame');
  const [ea, eb] = await Promise.all([a.next('playerExitRoomAction'), b.next('playerExitRoomAction')]);
  assert.deepEqual(ea, { status: true, playerId: guest.id });
  assert.deepEqual(eb, ea);
  // The exit again, now that the room is gone, is confirmed by the member's own process.
  guest.send('exitFromGame');
  assert.deepEqual(await guest.next('playerExitRoomAction'), { status: true, playerId: guest.id });
  assert.deepEqual([...a.problems, ...b.problems], []);

  // The profile from either process: both sessions, against the one partner.
  const seen = await (await fetch(`${p1.url}/player_profile_data`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ playerId: 'u1002' }) })).json();
  assert.equal(seen.userData[0].totalPlayed, 2);
  assert.deepEqual(seen.userGameHistory.map((h) => h.opponent_player_id), ['u1001']);
  await Promise.all([a.close(), b.close()]);
});

test('a challenge across processes, and a second connection elsewhere replaces the first', { skip: clusterMissing, timeout: 15000 }, async () => {
  const [p1, p2] = await cluster.start(2);
  const [a, b] = await pairAcross(p1, 'u1003', p2, 'u1004', { gametype: 'gamechallenge', opponentid: 'u1004' });
  assert.equal(a.all('playerFoundAction')[0].playerData.playerId, 'u1004');
  // The processes' messages to each other: a few per event, not a storm (answers answered).
  const commands = async () => Number(/total_commands_processed:(\d+)/.exec(await cluster.redis.info('stats'))[1]);
  const before = await commands();
  await sleep(1000);
  const perSecond = await commands() - before;
  process.stdout.write(`# ${perSecond} Redis commands in a second of one session\n`);
  assert.ok(perSecond < 500, `${perSecond} Redis commands in a second of one session`);
  const lost = gone(a);
  const again = connect(p2.url, 'u1003');
  await again.next('userConnect');
  assert.equal(await lost, 'io server disconnect', 'the first connection is closed by the server');
  await b.next('playerDissconnectedAction');
  await until(async () => (await p1.stats()).players === 0, 5000, 'the first connection gone from its process');
  await Promise.all([b.close(), again.close()]);
});

test('a process killed mid-session', { skip: clusterMissing, timeout: 120000 }, async (t) => {
  const [p1, p2, p3] = await cluster.start(3, ['--peer-timeout', String(PEER_TIMEOUT_MS), ...durationArgs({ yesOrNoQuestionTime: 600, tikoraTurnTime: 600, emojiQuestionTime: 600 })]);
  const bound = PEER_TIMEOUT_MS + PEER_TIMEOUT_MS / 5 + 3000; // time-out, one heartbeat, and slack for a loaded machine
  const queued = async () => (await cluster.redis.hVals('vg:queue')).map((v) => JSON.parse(v));

  await t.test('the process of the room: its member loses the connection, the partner elsewhere is told', async () => {
    const [a, b] = await pairAcross(p1, 'u1005', p2, 'u1006');
    await Promise.all([a.next('counterOverGameStartAction'), b.next('counterOverGameStartAction')]);
    const host = await hostOf(p1, p2);
    const [dying, staying] = host === p1 ? [a, b] : [b, a];
    const searcher = connect(host.url, 'u1007'); // in the queue of the process that dies
    await searcher.next('partnerSearchingTimerAction', (e) => e.timer >= 1);
    const proc = (await host.stats()).process;
    assert.ok((await queued()).some((e) => e.proc === proc));
    const lost = gone(dying);
    const killed = Date.now();
    await host.signal('SIGKILL');
    assert.equal(await lost, 'transport close');
    assert.deepEqual(await staying.next('playerDissconnectedAction', undefined, bound), { status: true, playerId: dying.id });
    process.stdout.write(`# partner told ${Date.now() - killed} ms after the kill (peer time-out ${PEER_TIMEOUT_MS} ms)\n`);
    await until(async () => !(await queued()).some((e) => e.proc === proc), bound, 'the dead process\'s searches out of the queue');
    assert.equal(await cluster.redis.zScore('vg:procs', proc), null);

    // Through a load balancer, the lost member comes back on another process and searches.
    const back = connect(p3.url, dying.id);
    await back.next('partnerSearchingTimerAction');
    staying.send('findNewPartener');
    assert.equal((await back.next('playerFoundAction', undefined, 10000)).playerData.playerId, staying.id);
    await Promise.all([staying.close(), back.close(), dying.close(), searcher.close()]);
  });

  await t.test('the process of the partner: the room\'s member is told', async () => {
    const live = [p1, p2].find((p) => p.child.exitCode === null && p.child.signalCode === null);
    const [a, b] = await pairAcross(live, 'u1008', p3, 'u1009');
    await Promise.all([a.next('counterOverGameStartAction'), b.next('counterOverGameStartAction')]);
    const host = await hostOf(live, p3);
    const [homeOfOther, staying, dying] = host === live ? [p3, a, b] : [live, b, a];
    const lost = gone(dying);
    await homeOfOther.signal('SIGKILL');
    await lost;
    assert.deepEqual(await staying.next('playerDissconnectedAction', undefined, bound), { status: true, playerId: dying.id });
    await until(async () => (await host.stats()).rooms === 0, 2000, 'the room gone');
    await Promise.all([a.close(), b.close()]);
  });
});

test('Redis lost for a moment: the processes stay up, take no one new meanwhile, and go on after', { skip: clusterMissing, timeout: 60000 }, async () => {
  const [p1, p2] = await cluster.start(2);
  const health = async (p) => (await fetch(`${p.url}/healthz`)).status;
  const [a, b] = await pairAcross(p1, 'u1001', p2, 'u1002');
  await Promise.all([a.next('counterOverGameStartAction'), b.next('counterOverGameStartAction')]);
  cluster.haltRedis();
  await until(async () => await health(p1) === 503 && await health(p2) === 503, 5000, 'both unavailable');
  const refused = await new Promise((resolve) => {
    const s = io(p1.url, { transports: ['websocket'], query: { userid: 'u1003' }, reconnection: false, forceNew: true });
    s.once('connect_error', (err) => { s.close(); resolve(err.data && err.data.code); });
    s.once('connect', () => { s.close(); resolve('connected'); });
  });
  assert.equal(refused, 'unavailable');
  await sleep(500); // the rooms' timers go on meanwhile, and so does what they send
  await cluster.restartRedis();
  await until(async () => await health(p1) === 200 && await health(p2) === 200, 10000, 'both serving again');
  for (const p of [p1, p2]) assert.equal(p.child.exitCode, null, p.log().slice(-2000));
  await Promise.all([a.close(), b.close()]);
  const [c, d] = await pairAcross(p1, 'u1004', p2, 'u1005');
  assert.equal(c.all('playerFoundAction')[0].playerData.playerId, 'u1005');
  await Promise.all([c.close(), d.close()]);
});

test('SIGTERM: running sessions finish, nobody new comes in, and the process exits', { skip: clusterMissing, timeout: 120000 }, async (t) => {
  await t.test('a session that ends within the bound is played to its game over', async () => {
    const [p1, p2] = await cluster.start(2, ['--drain-timeout', '60', ...durationArgs(SHORT_SESSION)]);
    const [a, b] = await pairAcross(p1, 'u1010', p2, 'u1011');
    const host = await hostOf(p1, p2);
    const [member, partner] = host === p1 ? [a, b] : [b, a];
    const searcher = connect(host.url, 'u1012');
    await Promise.all([searcher.next('partnerSearchingTimerAction'), a.next('counterStartAction')]);
    const searcherGone = gone(searcher);
    const memberGone = gone(member);
    const exited = host.signal('SIGTERM');
    assert.equal(await searcherGone, 'transport close', 'a searcher is sent elsewhere at once');
    await assert.rejects(new Promise((resolve, reject) => {
      const probe = net.connect(Number(new URL(host.url).port), '127.0.0.1', () => { probe.destroy(); resolve(); });
      probe.once('error', reject);
    }), /ECONNREFUSED/, 'the port takes no new connection');
    const plays = [autoplay(a), autoplay(b)];
    const [over] = await Promise.all([a.next('GameOverAction', undefined, 20000), b.next('GameOverAction', undefined, 20000)]);
    assert.equal(over.BothPlayerTotalPlayed, 1);
    assert.equal(await memberGone, 'transport close', 'after the game over the member is sent elsewhere');
    assert.deepEqual(await partner.next('opponentPlayerLeftAction'), { status: true, playerId: member.id });
    assert.deepEqual(await exited, { code: 0, signal: null });
    assert.match(host.log(), /stopping: no new sessions; 1 member\(s\) in a session get up to 60000 ms/);
    for (const p of plays) p.stop();
    await Promise.all([a.close(), b.close(), searcher.close()]);
  });

  await t.test('a session still running at the bound: its partner is told at once', async () => {
    const [p1, p2] = await cluster.start(2, ['--drain-timeout', '1', '--peer-timeout', '60000', ...durationArgs({ yesOrNoQuestionTime: 600, tikoraTurnTime: 600, emojiQuestionTime: 600 })]);
    const [a, b] = await pairAcross(p1, 'u1013', p2, 'u1014');
    await Promise.all([a.next('counterOverGameStartAction'), b.next('counterOverGameStartAction')]);
    // This time the process stopped is not the one of the room.
    const host = await hostOf(p1, p2);
    const [stopped, member, partner] = host === p1 ? [p2, b, a] : [p1, a, b];
    const memberGone = gone(member);
    const signalled = Date.now();
    const exited = stopped.signal('SIGTERM');
    assert.equal(await memberGone, 'transport close');
    assert.deepEqual(await partner.next('playerDissconnectedAction', undefined, 10000), { status: true, playerId: member.id });
    assert.deepEqual(await exited, { code: 0, signal: null });
    const took = Date.now() - signalled;
    assert.ok(took >= 1000 && took < 15000, `stopped after ${took} ms`);
    assert.match(stopped.log(), /stopping: 1 member\(s\) still in a session are let go/);
    await Promise.all([a.close(), b.close()]);
  });
});
