'use strict';
// Builds the game server: one HTTP(S) server carrying Socket.IO at /socket.io/ and the plain
// endpoints, the members connected to it (members.js), the search (matchmaking.js) and the rooms
// it runs (lobby.js), alone or as one process of several on Redis (cluster/).

const http = require('node:http');
const https = require('node:https');
const fs = require('node:fs');
const { Server } = require('socket.io');

const { Clock } = require('./timers');
const { createRng } = require('./rng');
const { createLogger } = require('./log');
const { loadContent } = require('./content');
const { MemoryStore } = require('./store/memory');
const { createVerifier } = require('./auth');
const { Profiles } = require('./profiles');
const { QuestionDecks } = require('./question_decks');
const { DURATIONS } = require('./durations');
const { Matchmaking } = require('./matchmaking');
const { Lobby } = require('./lobby');
const { Members } = require('./members');
const { LocalCluster } = require('./cluster');
const { createMetrics, countingErrors } = require('./metrics');
const { createHttpHandler } = require('./http');
const { drain } = require('./drain');

/**
 * @param {object} options
 *   host, port, speed, botAfter (game seconds), seed, tlsCert, tlsKey (file paths),
 *   store (an open store, see store/index.js; in memory without it), cluster (from
 *   cluster/index.js: the processes on Redis this one joins; alone without it), authKey (from
 *   auth.js: the key tokens are checked with; without it the user id a connection claims is
 *   trusted), now (a function giving the Date tokens are checked at, for tests),
 *   pictureDelayMs (real milliseconds every picture answer waits), pingInterval and pingTimeout
 *   (real milliseconds of the Socket.IO heartbeat; socket.io's 25000 and 20000 without them),
 *   durations (overrides of DURATIONS), logger (from createLogger), eventsPerSecond (the flood
 *   limit of one client, for tests that send many bad events on purpose), processMetrics (the
 *   process's CPU and memory in /metrics too)
 */
function createGameServer(options = {}) {
  const metrics = createMetrics({ processMetrics: options.processMetrics });
  const log = countingErrors(options.logger || createLogger({ quiet: options.quiet }), metrics);
  const durations = { ...DURATIONS, ...(options.durations || {}) };
  const clock = new Clock({ speed: options.speed || 1, onError: (err) => log.error('timer callback failed:', err.stack || err) });
  const content = loadContent();
  const store = options.store || new MemoryStore();
  const cluster = options.cluster || new LocalCluster();
  const verify = options.authKey ? createVerifier(options.authKey, { now: options.now }) : null;
  const ctx = {
    log, durations, clock, content, store, verify, metrics, cluster,
    rng: createRng(options.seed),
    profiles: new Profiles(content),
    questionDecks: new QuestionDecks(),
    botAfter: options.botAfter !== undefined ? options.botAfter : durations.botAfter,
    pictureDelayMs: options.pictureDelayMs || 0,
    players: new Map(), // user id -> Player, the members connected to this process
    draining: false,
  };
  ctx.lobby = new Lobby(ctx, cluster);
  ctx.matchmaking = new Matchmaking(ctx, cluster, (a, b, kind) => {
    ctx.lobby.pair(a, b, kind).catch((err) => log.error(`seating ${a.id} and ${b.id} failed:`, err.stack || err));
  });
  ctx.members = new Members(ctx, { eventsPerSecond: options.eventsPerSecond });
  const { players, lobby, matchmaking, members } = ctx;

  // Taken for dead by the others, this process's members start afresh, on whichever process.
  cluster.onTakenOut(() => { for (const p of [...players.values()]) p.socket.conn.close(); });

  function stats() {
    return {
      players: players.size,
      searching: matchmaking.count,
      rooms: lobby.rooms.size,
      timers: clock.pending().total,
      timersByGroup: clock.pending().byName,
      process: cluster.proc,
    };
  }

  function health() {
    const redis = cluster.shared ? cluster.healthy : undefined;
    const ok = !ctx.draining && store.healthy && redis !== false;
    return { ok, status: ctx.draining ? 'draining' : (ok ? 'serving' : 'unavailable'), database: store.healthy, redis, process: cluster.proc };
  }

  metrics.observe(() => ({
    members: players.size,
    searching: matchmaking.count,
    rooms: [...lobby.rooms.values()].map((r) => (r.session && r.session.phase === 'round' ? r.session.game : 'none')),
    processes: cluster.shared ? cluster.live.size : 1,
    draining: ctx.draining,
  }));

  const handler = createHttpHandler(ctx, { stats, health });
  const tls = options.tlsCert && options.tlsKey;
  const server = tls
    ? https.createServer({ cert: fs.readFileSync(options.tlsCert), key: fs.readFileSync(options.tlsKey) }, handler)
    : http.createServer(handler);
  server.headersTimeout = 10000;
  server.requestTimeout = 15000;
  // The heartbeat may be shortened for tests that time how fast a silent server is noticed.
  const heartbeat = {};
  if (options.pingInterval !== undefined) heartbeat.pingInterval = options.pingInterval;
  if (options.pingTimeout !== undefined) heartbeat.pingTimeout = options.pingTimeout;
  const io = new Server(server, { path: '/socket.io/', serveClient: false, maxHttpBufferSize: 64 * 1024, cors: { origin: false }, ...heartbeat });
  io.use((socket, next) => { members.admit(socket).then(() => next(), next); });
  io.on('connection', (socket) => members.connected(socket));

  const closeAll = () => {
    for (const room of [...lobby.rooms.values()]) room.close();
    for (const p of [...players.values()]) matchmaking.stop(p);
    matchmaking.close();
    return new Promise((resolve) => { io.close(() => resolve()); }).then(() => cluster.close());
  };

  return {
    ctx,
    stats,
    players,
    rooms: lobby.rooms,
    async listen() {
      await cluster.attach(io);
      return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(options.port || 0, options.host || '127.0.0.1', () => {
          server.off('error', reject);
          resolve(server.address().port);
        });
      });
    },
    get port() { const a = server.address(); return a ? a.port : null; },
    /** Stops at once: every room and search ends, every connection is closed. */
    close: closeAll,
    /**
     * Stops gently within `timeoutMs` (see drain.js), then as close() does. Resolves with what
     * the drain saw.
     */
    async drain(timeoutMs) {
      const seen = await drain(ctx, server, timeoutMs);
      await closeAll();
      return seen;
    },
  };
}

module.exports = { createGameServer };
