'use strict';
// A client that plays by no rules: every event the server accepts with every malformed payload,
// in every phase; floods; frames and bodies over the limits; paths that climb out of /pictures/.
// The server must not fail, must not let anyone act for someone else, and must go on serving.

const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const { startServer, connect, pairUp, playBot, finishSession, until, sleep, SHORT_SESSION } = require('./helpers');
const { IN } = require('../src/wire');
const { EVENTS_PER_SECOND, CUT_FACTOR } = require('../src/players');
const { exposureWarning } = require('../src/options');

const nestedArray = (depth) => '['.repeat(depth) + ']'.repeat(depth);
// Values of every wrong kind, and numbers out of every range.
const BAD_VALUES = [null, true, 5, -1, 4.5, 1e308, 2 ** 63, 'NaN', '', 'x'.repeat(60000), [], [1, 2], {}, { index: 0 }];
// The fields each event reads, besides "playerId".
const FIELDS = {
  playerGameSelect: ['selectedGameName'],
  PlayWithAI: ['BotPlayerName'],
  sendChatMessage: ['message', 'emojiIndex'],
  checkYesOrNoGameAnswer: ['answer'],
  checkMoveTikoraGame: ['index'],
  checkMoveTikoraGameAI: ['index'],
  checkGuessTheEmojiGameAnswer: ['answer'],
  checkGuessTheEmojiGameAnswerAI: ['answer'],
};
// A chat message may be any text (it is relayed as it is), a sticker any index 0-999.
const isAcceptedValue = (field, v) => (field === 'message' && typeof v === 'string')
  || (field === 'emojiIndex' && Number.isInteger(v) && v >= 0 && v < 1000);

/** [label, args] for every malformed way of sending `event` as `me` beside `other`. */
function badArguments(event, me, other) {
  const cases = [
    ['no argument', []],
    ['a number', [5]],
    ['null', [null]],
    ['an object, not a text', [{ playerId: me }]],
    ['text that is not JSON', ['{"playerId": "']],
    ['JSON that is not an object', ['[1, 2]']],
    ['JSON null', ['null']],
    ['arrays nested 30000 deep', [nestedArray(30000)]],
    ['a playerId nested 5000 deep', [`{"playerId":${'{"a":'.repeat(5000)}${JSON.stringify(me)}${'}'.repeat(5000)}}`]],
    ['no playerId', [JSON.stringify({})]],
    ['playerId of the partner', [JSON.stringify({ playerId: other, index: 4, answer: 'Yes', message: 'hi' })]],
    ['playerId a number', [JSON.stringify({ playerId: 1001 })]],
    ['playerId an array', [JSON.stringify({ playerId: [me] })]],
    ['playerId with a trailing blank', [JSON.stringify({ playerId: `${me} ` })]],
  ];
  for (const field of FIELDS[event] || []) {
    for (const v of BAD_VALUES) {
      if (isAcceptedValue(field, v)) continue;
      const label = `${field} = ${JSON.stringify(v).slice(0, 20)}`;
      cases.push([label, [JSON.stringify({ playerId: me, [field]: v })]]);
    }
  }
  return cases;
}

const errors = (srv) => srv.logs.filter((l) => l.startsWith('ERROR'));
const warnings = (srv) => srv.logs.filter((l) => l.startsWith('WARN')).length;

/** Sends the whole table from `client`; each case must be refused with one log line. */
async function sprayEverything(srv, client, other, phase) {
  const before = warnings(srv);
  let count = 0;
  for (const event of Object.keys(IN)) {
    for (const [, args] of badArguments(event, client.id, other)) {
      client.socket.emit(event, ...args);
      count += 1;
    }
  }
  await until(() => warnings(srv) - before >= count, 10000, `${phase}: ${count} refusals`)
    .catch(() => assert.fail(`${phase}: ${warnings(srv) - before} of ${count} refused with a log line`));
  await sleep(50);
  assert.equal(warnings(srv) - before, count, `${phase}: one log line for each refusal`);
  assert.deepEqual(errors(srv), [], `${phase}: no handler failed`);
  assert.ok(client.socket.connected, `${phase}: the sender is still connected`);
  return count;
}

// Events that would show that one of the table's payloads was taken for a move of someone.
const ACTS = ['updateBoardAction', 'answerAction', 'emojiAnswerAction', 'reciveChatMessage', 'gameSelectionDoneAction',
  'playerExitRoomAction', 'playAgainRequestRecivedAction', 'gamePauseAction'];
const acted = (c, since = 0) => c.events.slice(since).filter((e) => ACTS.includes(e.name))
  .map((e) => `${e.name} ${JSON.stringify(e.data).slice(0, 120)}`);

test('every client event with every malformed payload, in every phase', async (t) => {
  const srv = await startServer({ eventsPerSecond: 1e6, durations: SHORT_SESSION });
  t.after(() => srv.close());

  await t.test('while searching', async () => {
    const c = connect(srv.url, 'u1012');
    await c.next('partnerSearchingTimerAction');
    await sprayEverything(srv, c, 'u1013', 'searching');
    assert.deepEqual(acted(c), []);
    assert.equal(srv.server.stats().searching, 1, 'still searching');
    await c.close();
  });

  for (const [game, firstPrompt] of [['yesOrNoGame', 'newQuestionInYesNoGameAction'], ['tikora', 'turnAction'],
    ['guess the emoji', 'newQuestionForGuessTheEmojiGameAction']]) {
    await t.test(`in ${game} between two people, then at the game over`, async () => {
      const [a, b] = await pairUp(srv, 'u1001', 'u1002', { firstGame: game });
      const [prompt] = await Promise.all([a.next(firstPrompt, undefined, 5000), b.next(firstPrompt, undefined, 5000)]);
      // The table goes out from the player who is not to move: its box 5 would be a fair move of
      // the player whose turn it is.
      const [sprayer, partner] = prompt.playerData && prompt.playerData.playerId === a.id ? [b, a] : [a, b];
      // The partner pauses the room, so that no timer moves anything while the table goes out.
      partner.send('timerPauseInGame');
      await a.next('gamePauseAction');
      await b.next('gamePauseAction');
      const [sinceA, sinceB] = [a.events.length, b.events.length];
      await sprayEverything(srv, sprayer, partner.id, game);
      assert.deepEqual([...acted(a, sinceA), ...acted(b, sinceB)], [], `${game}: nothing was taken for a move`);
      partner.send('timerResumeInGame');
      const [over] = await finishSession(a, b);
      assert.equal(over.status, true, `${game}: the session still ends`);
      await sprayEverything(srv, b, a.id, `${game}, game over`);
      assert.deepEqual([...a.problems, ...b.problems], []);
      await Promise.all([a.close(), b.close()]);
      await until(() => srv.server.stats().players === 0, 2000, 'both gone');
    });
  }

  await t.test('against the bot', async () => {
    const botSrv = await startServer({ eventsPerSecond: 1e6, botAfter: 2 });
    t.after(() => botSrv.close());
    const { client } = await playBot(botSrv, 'u1003');
    await client.next('counterOverGameStartAction', undefined, 5000);
    await sprayEverything(botSrv, client, 'bot-riya', 'bot game');
    assert.deepEqual(client.problems, []);
    await client.close();
  });
  assert.equal(srv.server.stats().rooms, 0);
});

test('a flood is cut off: the connection is closed, the partner told, the server goes on', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const [a, b] = await pairUp(srv, 'u1005', 'u1006');
  const flood = EVENTS_PER_SECOND * CUT_FACTOR * 5;
  for (let k = 0; k < flood; k += 1) a.send('sendChatMessage', { message: `spam ${k}` });
  await until(() => !a.socket.connected, 5000, 'the flooder disconnected');
  await b.next('playerDissconnectedAction');
  assert.ok(srv.logs.some((l) => /u1005: flooding; the connection is closed/.test(l)));
  const relayed = b.all('reciveChatMessage').length;
  assert.ok(relayed <= EVENTS_PER_SECOND * 2, `${relayed} of the flood relayed`);
  await until(() => srv.server.stats().players === 1, 2000, 'the flooder gone');
  // The same member may come back and play.
  const again = connect(srv.url, 'u1005');
  assert.equal((await again.next('userConnect')).user[0].user_id, 'u1005');
  await Promise.all([again.close(), b.close()]);
  assert.deepEqual(errors(srv), []);
});

test('a frame over the size limit closes only that connection', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const big = connect(srv.url, 'u1007');
  await big.next('userConnect');
  big.socket.emit('sendChatMessage', JSON.stringify({ playerId: 'u1007', message: 'z'.repeat(200 * 1024) }));
  await until(() => !big.socket.connected, 5000, 'the big sender disconnected');
  const next = connect(srv.url, 'u1008');
  await next.next('userConnect');
  await next.close();
  assert.deepEqual(errors(srv), []);
});

/** A raw HTTP request: the path goes out exactly as given, nothing normalised. */
function raw(port, method, pathText, { body, headers = {} } = {}) {
  return new Promise((resolve) => {
    const req = http.request({ host: '127.0.0.1', port, method, path: pathText, headers }, (res) => {
      const chunks = [];
      res.on('data', (d) => chunks.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks).toString('latin1') }));
      res.on('error', (e) => resolve({ error: e.code }));
    });
    req.on('error', (e) => resolve({ error: e.code }));
    if (typeof body === 'function') body(req); else req.end(body);
  });
}

test('paths that climb out of /pictures/ find nothing', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const paths = ['/pictures/../package.json', '/pictures/../../server/main.js', '/pictures/..%2fpackage.json',
    '/pictures/%2e%2e/main.js', '/pictures/%2e%2e%2fmain.js', '/pictures/%252e%252e/main.js',
    '/pictures/emoji/..%5c..%5cmain.js', '/pictures/emoji\\..\\..\\main.js', '/pictures//etc/passwd',
    '/pictures/%2fetc%2fpasswd', '/pictures/emoji/1f431.png%00.txt', '/pictures/emoji/1f431.png/..',
    '/pictures/emoji/.png', '/pictures/emoji/x.png?../../main.js', `/pictures/${'a/'.repeat(2000)}x.png`,
    '/../../../../etc/passwd', '/pictures/profiles/../../../src/app.js'];
  for (const p of paths) {
    const r = await raw(srv.port, 'GET', p);
    assert.equal(r.status, 404, p);
    assert.ok(!/use strict|root:/.test(r.body), `${p}: a file's text came back`);
  }
});

test('bodies over the limit are refused at once and the connection ends', async (t) => {
  const srv = await startServer();
  t.after(() => srv.close());
  const started = Date.now();
  // 100 MB, sent as fast as it goes: the server answers 413 (or hangs up) long before the end.
  const chunk = Buffer.alloc(1024 * 1024, 0x20);
  let sent = 0;
  const huge = await raw(srv.port, 'POST', '/player_profile_data', {
    headers: { 'Content-Type': 'application/json', 'Content-Length': String(100 * chunk.length) },
    body: (req) => {
      const pump = () => {
        while (sent < 100) {
          sent += 1;
          if (!req.write(chunk)) { req.once('drain', pump); return; }
        }
        req.end();
      };
      req.on('error', () => {});
      pump();
    },
  });
  assert.ok(huge.status === 413 || huge.error, JSON.stringify(huge).slice(0, 200));
  assert.ok(sent < 100, `the server read all ${sent} MB`);
  assert.ok(Date.now() - started < 5000, `${Date.now() - started} ms`);
  // A declared length the client never sends: refused once the limit is passed.
  const declared = await raw(srv.port, 'POST', '/player_like_profile', {
    headers: { 'Content-Type': 'application/json', 'Content-Length': '1000000000' },
    body: (req) => { req.on('error', () => {}); req.write('{"playerId":"' + 'q'.repeat(20000)); },
  });
  assert.equal(declared.status, 413);
  assert.equal(declared.headers.connection, 'close');
  const alive = await raw(srv.port, 'GET', '/server_stats');
  assert.equal(alive.status, 200);
});

test('any address but loopback is warned about, saying that user ids are trusted', () => {
  for (const host of ['127.0.0.1', '127.3.2.1', '::1', '[::1]', 'localhost', '::ffff:127.0.0.1']) {
    assert.equal(exposureWarning(host), null, host);
  }
  for (const host of ['0.0.0.0', '::', '192.168.1.20', '10.0.0.1', 'example.org', '127.0.0.1.example.org']) {
    assert.match(exposureWarning(host) || '', /trusts the user id each connection claims/, host);
  }
});
