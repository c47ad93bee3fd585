'use strict';
// Test fixtures: an in-process server at high speed and socket.io-client players that record
// every event (checking its payload against the protocol table) and can wait for the next one.

const { io } = require('socket.io-client');
const { createGameServer } = require('../src/app');
const { openStore } = require('../src/store');
const { EVENTS, check } = require('./protocol');

const SPEED = 50;

/** An in-process server; `dataDir` or `databaseUrl` open that store, closed with the server. */
async function startServer(options = {}) {
  const lines = [];
  const logger = { info: (...p) => lines.push(p.join(' ')), warn: (...p) => lines.push(`WARN ${p.join(' ')}`), error: (...p) => lines.push(`ERROR ${p.join(' ')}`) };
  const store = options.store || await openStore({ dataDir: options.dataDir, databaseUrl: options.databaseUrl, log: logger });
  const server = createGameServer({ speed: SPEED, seed: 7, botAfter: 600, logger, ...options, store });
  const port = await server.listen();
  const close = async () => {
    await server.close();
    if (!options.store) await store.close();
  };
  return { server, store, port, url: `http://127.0.0.1:${port}`, logs: lines, close };
}

class TestClient {
  /** `auth`: the Socket.IO auth payload ({ token }) of the connect packet. */
  constructor(url, query, auth) {
    this.events = [];
    this.problems = [];
    this.waiters = [];
    this.id = query.userid;
    this.socket = io(url, { transports: ['websocket'], query, auth, forceNew: true, reconnection: false });
    this.socket.onAny((name, ...args) => this._receive(name, args));
  }

  _receive(name, args) {
    if (args.length !== 1 || typeof args[0] !== 'string') {
      this.problems.push(`${name}: argument is not one JSON text`);
      return;
    }
    const data = JSON.parse(args[0]);
    if (!EVENTS[name]) this.problems.push(`${name}: not an event of the protocol`);
    else this.problems.push(...check(data, EVENTS[name]).map((p) => `${name}: ${p}`));
    const event = { name, data, used: false, at: this.events.length };
    this.events.push(event);
    if (name === 'userConnect') this.id = data.user[0].user_id;
    for (const w of [...this.waiters]) w(event);
  }

  send(name, fields = {}) {
    this.socket.emit(name, JSON.stringify({ playerId: this.id, ...fields }));
  }

  /** The next not yet taken event of that name (and matching pred), waiting if none is in. */
  next(name, pred = () => true, timeoutMs = 5000) {
    const fits = (e) => !e.used && e.name === name && pred(e.data);
    const found = this.events.find(fits);
    if (found) { found.used = true; return Promise.resolve(found.data); }
    return new Promise((resolve, reject) => {
      const waiter = (e) => {
        if (!fits(e)) return;
        e.used = true;
        clearTimeout(timer);
        this.waiters.splice(this.waiters.indexOf(waiter), 1);
        resolve(e.data);
      };
      const timer = setTimeout(() => {
        this.waiters.splice(this.waiters.indexOf(waiter), 1);
        reject(new Error(`${this.id}: no ${name} within ${timeoutMs} ms; last events: ${this.events.slice(-8).map((e) => e.name).join(', ')}`));
      }, timeoutMs);
      this.waiters.push(waiter);
    });
  }

  /** Marks every event of that name received so far as taken, so next() waits for a new one. */
  drain(name) { for (const e of this.events) if (e.name === name) e.used = true; }

  /** Every event of that name received so far. */
  all(name) { return this.events.filter((e) => e.name === name).map((e) => e.data); }

  names() { return this.events.map((e) => e.name); }

  /** Resolves once the socket's disconnect is done (server side sees it right after). */
  close() {
    return new Promise((resolve) => {
      if (!this.socket.connected) { this.socket.close(); resolve(); return; }
      this.socket.once('disconnect', () => resolve());
      this.socket.close();
    });
  }
}

function connect(url, userid, extra = {}, auth = undefined) {
  return new TestClient(url, { gametype: 'matchfinding', userid, ...extra }, auth);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** Waits until pred() (which may be async) holds, checking every few milliseconds. */
async function until(pred, timeoutMs = 5000, what = 'condition') {
  const end = Date.now() + timeoutMs;
  while (!(await pred())) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(5);
  }
}

module.exports = { startServer, connect, sleep, until, SPEED };

/** Connects two players who pick `firstGame` (optional) and waits until they are paired. */
async function pairUp(srv, idA, idB, { firstGame, extraA = {}, extraB = {}, authA, authB } = {}) {
  const a = connect(srv.url, idA, extraA, authA);
  const b = connect(srv.url, idB, extraB, authB);
  await Promise.all([a.next('userConnect'), b.next('userConnect')]);
  if (firstGame) {
    a.send('playerGameSelect', { selectedGameName: firstGame });
    b.send('playerGameSelect', { selectedGameName: firstGame });
    await Promise.all([a.next('gameSelectionDoneAction'), b.next('gameSelectionDoneAction')]);
  }
  await Promise.all([a.next('playerFoundAction'), b.next('playerFoundAction')]);
  return [a, b];
}

/** Connects one player and takes the bot when it is offered. */
async function playBot(srv, id, { firstGame } = {}) {
  const c = connect(srv.url, id);
  await c.next('userConnect');
  if (firstGame) {
    c.send('playerGameSelect', { selectedGameName: firstGame });
    await c.next('gameSelectionDoneAction');
  }
  const offer = await c.next('playerNotFoundAction');
  c.send('PlayWithAI', { BotPlayerName: offer.BotPlayerName });
  const start = await c.next('gameStartPlayerDataAction');
  return { client: c, offer, start };
}

module.exports.pairUp = pairUp;
module.exports.playBot = playBot;

/** Durations for tests that only need a session to end: one question or match per game. */
const SHORT_SESSION = { yesOrNoQuestions: 1, emojiQuestions: 1, tikoraMatches: 1 };

/** Plays a session to its game over with two autoplayers; resolves with both GameOverActions. */
async function finishSession(a, b, plans = [{}, {}]) {
  const { autoplay } = require('./autoplay');
  const pa = autoplay(a, plans[0]);
  const pb = autoplay(b, plans[1]);
  try {
    return await Promise.all([a.next('GameOverAction', undefined, 20000), b.next('GameOverAction', undefined, 20000)]);
  } finally {
    pa.stop();
    pb.stop();
  }
}

module.exports.SHORT_SESSION = SHORT_SESSION;
module.exports.finishSession = finishSession;
