'use strict';
// Leaving: the exit message, lost connections, and a second connection with the same id.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, connect, pairUp, until } = require('./helpers');

const noRoomLeft = (srv) => until(() => srv.server.stats().rooms === 0 && srv.server.stats().timers === 0, 2000, 'no room and no timer left');

test('leaving', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());

  await t.test('an exit mid-round is confirmed to both and ends the room', async () => {
    const [a, b] = await pairUp(srv, 'u1001', 'u1002', { firstGame: 'tikora' });
    await a.next('turnAction', undefined, 5000);
    a.send('exitFromGame');
    const [ea, eb] = await Promise.all([a.next('playerExitRoomAction'), b.next('playerExitRoomAction')]);
    assert.deepEqual(ea, { status: true, playerId: 'u1001' });
    assert.deepEqual(eb, ea);
    await noRoomLeft(srv);
    const seen = b.events.length;
    await new Promise((r) => setTimeout(r, 100));
    assert.equal(b.events.length, seen, 'nothing more of the game reaches the partner');
    // The partner's Find New Partner goes out as an exit; it is confirmed though there is no room.
    b.send('exitFromGame');
    assert.deepEqual(await b.next('playerExitRoomAction'), { status: true, playerId: 'u1002' });
    // Both can search again.
    a.send('findNewPartener');
    b.send('findNewPartener');
    await Promise.all([a.next('playerFoundAction'), b.next('playerFoundAction')]);
    await Promise.all([a.close(), b.close()]);
    await noRoomLeft(srv);
  });

  await t.test('a disconnect mid-round: the partner is told, no timer outlives the room', async () => {
    const [a, b] = await pairUp(srv, 'u1003', 'u1004', { firstGame: 'yesOrNoGame' });
    await a.next('questionTimerAction', undefined, 5000);
    assert.ok(srv.server.stats().timers > 0);
    await b.close();
    assert.deepEqual(await a.next('playerDissconnectedAction'), { status: true, playerId: 'u1004' });
    await noRoomLeft(srv);
    await a.close();
  });

  await t.test('a disconnect before the session starts is reported the same way', async () => {
    const [a, b] = await pairUp(srv, 'u1005', 'u1006');
    await a.close();
    await b.next('playerDissconnectedAction');
    await noRoomLeft(srv);
    await b.close();
  });

  await t.test('an exit while searching stops the search and is confirmed', async () => {
    const c = connect(srv.url, 'u1007');
    await c.next('partnerSearchingTimerAction', (e) => e.timer === 1);
    c.send('exitFromGame');
    await c.next('playerExitRoomAction');
    await until(() => srv.server.stats().searching === 0 && srv.server.stats().timers === 0, 2000, 'the search stopped');
    await c.close();
  });

  await t.test('a second connection with the same id replaces the first', async () => {
    const [a, b] = await pairUp(srv, 'u1010', 'u1011');
    const again = connect(srv.url, 'u1010');
    await again.next('userConnect');
    await b.next('playerDissconnectedAction');
    await until(() => !a.socket.connected, 2000, 'the old socket is closed');
    assert.equal(srv.server.stats().players, 2);
    await Promise.all([a.close(), b.close(), again.close()]);
    await until(() => srv.server.stats().players === 0, 2000, 'everyone gone');
  });
});
