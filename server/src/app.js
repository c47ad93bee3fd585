'use strict';
// Builds the game server: one HTTP(S) server carrying Socket.IO at /socket.io/ and the plain
// endpoints, and the player registry that connects sockets to matchmaking and rooms.

const http = require('node:http');
const https = require('node:https');
const fs = require('node:fs');
const crypto = require('node:crypto');
const { Server } = require('socket.io');

const { OUT, IN, GAMES, baseName, parsePayload, brief } = require('./wire');
const { Clock } = require('./timers');
const { createRng } = require('./rng');
const { createLogger } = require('./log');
const { loadContent } = require('./content');
const { Store } = require('./store');
const { Profiles } = require('./profiles');
const { DURATIONS } = require('./durations');
const { Player, checkUserId } = require('./players');
const { Matchmaking } = require('./matchmaking');
const { Room } = require('./rooms');
const { createHttpHandler } = require('./http');

/**
 * @param {object} options
 *   host, port, speed, botAfter (game seconds), seed, dataDir, tlsCert, tlsKey (file paths),
 *   pictureDelayMs (real milliseconds every picture answer waits), pingInterval and pingTimeout
 *   (real milliseconds of the Socket.IO heartbeat; socket.io's 25000 and 20000 without them),
 *   durations (overrides of DURATIONS), logger (from createLogger), eventsPerSecond (the flood
 *   limit of one client, for tests that send many bad events on purpose)
 */
function createGameServer(options = {}) {
  const log = options.logger || createLogger({ quiet: options.quiet });
  const durations = { ...DURATIONS, ...(options.durations || {}) };
  const clock = new Clock({ speed: options.speed || 1, onError: (err) => log.error('timer callback failed:', err.stack || err) });
  const content = loadContent();
  const store = new Store({ dataDir: options.dataDir, log });
  const ctx = {
    log, durations, clock, content, store,
    rng: createRng(options.seed),
    profiles: new Profiles(content, store),
    botAfter: options.botAfter !== undefined ? options.botAfter : durations.botAfter,
    pictureDelayMs: options.pictureDelayMs || 0,
  };

  const players = new Map(); // user id -> Player
  const rooms = new Set();

  function openRoom(sides, kind) {
    const room = new Room(ctx, sides, kind, (r) => {
      rooms.delete(r);
      for (const s of r.sides) {
        if (s.player && s.player.room === r) { s.player.room = null; s.player.state = 'idle'; }
      }
    });
    rooms.add(room);
    for (const s of sides) {
      if (s.player) { s.player.room = room; s.player.state = 'inRoom'; }
    }
    return room;
  }

  const humanSide = (p) => ({ id: p.id, isBot: false, player: p, profile: p.profile });

  const matchmaking = new Matchmaking(ctx, (a, b, kind) => {
    store.recordMeeting(a.id, b.id);
    const room = openRoom([humanSide(a), humanSide(b)], kind);
    a.send(OUT.PLAYER_FOUND, { status: true, playerData: ctx.profiles.partnerData(a.id, b.id) });
    b.send(OUT.PLAYER_FOUND, { status: true, playerData: ctx.profiles.partnerData(b.id, a.id) });
    room.startSession(durations.pairReveal);
  });

  // ---- client events outside a room ----------------------------------------------------------

  function selectGame(player, data) {
    if (!GAMES.includes(data.selectedGameName)) return `"selectedGameName" ${brief(data.selectedGameName)} is not a game`;
    if (player.room && player.room.session) return 'the session has already started';
    player.selectedGame = data.selectedGameName;
    player.send(OUT.GAME_SELECTION_DONE, { status: true, playerId: player.id, selectedGameName: data.selectedGameName });
    return true;
  }

  function findNewPartner(player) {
    if (player.room) return 'in a room; leave it first';
    if (player.state === 'searching') return 'already searching';
    matchmaking.start(player, 'random');
    return true;
  }

  function playWithBot(player, data) {
    if (player.state !== 'botOffered' || !player.offeredBot) return 'no bot was offered';
    if (data.BotPlayerName !== player.offeredBot.name) return `"BotPlayerName" ${brief(data.BotPlayerName)} is not the offered bot ${player.offeredBot.name}`;
    const persona = player.offeredBot;
    matchmaking.stop(player);
    const room = openRoom([humanSide(player), { id: persona.id, isBot: true, player: null, profile: ctx.profiles.get(persona.id) }], 'bot');
    room.startSession(durations.botAccepted);
    return true;
  }

  function exit(player) {
    if (player.room) {
      player.room.leave(player, 'exit');
    } else {
      matchmaking.stop(player);
      player.send(OUT.PLAYER_EXIT_ROOM, { status: true, playerId: player.id });
    }
    return true;
  }

  function dispatch(player, event, args) {
    if (players.get(player.id) !== player) return;
    const admitted = player.admit();
    if (admitted !== 'ok') {
      if (admitted === 'first-drop') log.warn(`${player.id}: too many events; dropping the rest of this second`);
      if (admitted === 'cut') {
        log.warn(`${player.id}: flooding; the connection is closed`);
        player.socket.disconnect(true);
      }
      return;
    }
    const known = IN[event];
    if (!known) { log.warn(`${player.id}: unknown event ${JSON.stringify(String(event).slice(0, 80))} ignored`); return; }
    const { data, error } = parsePayload(args);
    if (error) { log.warn(`${player.id}: ${event} ignored: ${error}`); return; }
    if (data.playerId !== player.id) { log.warn(`${player.id}: ${event} ignored: "playerId" ${brief(data.playerId)} is not the sender`); return; }
    const base = baseName(event);
    let result;
    switch (base) {
      case 'playerGameSelect': result = selectGame(player, data); break;
      case 'findNewPartener': result = findNewPartner(player); break;
      case 'PlayWithAI': result = playWithBot(player, data); break;
      case 'exitFromGame': result = exit(player); break;
      case 'playAgainRequestSent':
        if (!player.room) {
          // The partner has gone already; say so instead of leaving the request unanswered.
          player.send(OUT.OPPONENT_LEFT, { status: true, playerId: '' });
          result = 'the partner has left';
          break;
        }
        player.room.handle(player, event, base, data);
        return;
      default:
        if (!player.room) { result = 'not in a game'; break; }
        player.room.handle(player, event, base, data);
        return;
    }
    if (result !== true) log.warn(`${player.id}: ${event} ignored: ${result}`);
  }

  // ---- connections ---------------------------------------------------------------------------

  function depart(player, how) {
    if (player.room) player.room.leave(player, how);
    matchmaking.stop(player);
    if (players.get(player.id) === player) players.delete(player.id);
  }

  function onConnection(socket) {
    const q = socket.handshake.query || {};
    const given = typeof q.userid === 'string' ? q.userid : '';
    const id = checkUserId(given) || `guest-${crypto.randomBytes(4).toString('hex')}`;
    if (id !== given) log.warn(`connection with user id ${JSON.stringify(given.slice(0, 80))}: using ${id}`);
    const previous = players.get(id);
    if (previous) {
      log.info(`${id}: connected again; the earlier connection is closed`);
      depart(previous, 'disconnect');
      previous.socket.disconnect(true);
    }
    const player = new Player(id, socket, ctx.profiles.get(id), options.eventsPerSecond);
    players.set(id, player);
    ctx.profiles.markSeen(id);
    log.info(`${id}: connected (${q.gametype || 'no gametype'}${q.opponentid ? `, challenging ${q.opponentid}` : ''})`);

    socket.onAny((event, ...args) => {
      try {
        dispatch(player, event, args);
      } catch (err) {
        log.error(`${id}: ${event} failed:`, err.stack || err);
      }
    });
    socket.on('disconnect', (reason) => {
      if (players.get(id) !== player) return;
      log.info(`${id}: disconnected (${reason})`);
      depart(player, 'disconnect');
    });

    player.send(OUT.USER_CONNECT, ctx.profiles.userConnectPayload(id));
    if (q.gametype === 'gamechallenge') {
      matchmaking.start(player, 'challenge', typeof q.opponentid === 'string' ? q.opponentid : '');
    } else {
      matchmaking.start(player, 'random');
    }
  }

  // ---- the server ----------------------------------------------------------------------------

  function stats() {
    return {
      players: players.size,
      searching: matchmaking.count,
      rooms: rooms.size,
      timers: clock.pending().total,
      timersByGroup: clock.pending().byName,
    };
  }

  const handler = createHttpHandler(ctx, stats);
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
  io.on('connection', onConnection);

  return {
    ctx,
    stats,
    players,
    rooms,
    listen() {
      return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(options.port || 0, options.host || '127.0.0.1', () => {
          server.off('error', reject);
          resolve(server.address().port);
        });
      });
    },
    get port() { const a = server.address(); return a ? a.port : null; },
    close() {
      for (const room of [...rooms]) room.close();
      for (const p of [...players.values()]) matchmaking.stop(p);
      return new Promise((resolve) => { io.close(() => resolve()); });
    },
  };
}

module.exports = { createGameServer };
