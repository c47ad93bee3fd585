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
const { MemoryStore } = require('./store/memory');
const { createVerifier } = require('./auth');
const { Profiles } = require('./profiles');
const { QuestionDecks } = require('./question_decks');
const { DURATIONS } = require('./durations');
const { Player, checkUserId } = require('./players');
const { Matchmaking } = require('./matchmaking');
const { Room } = require('./rooms');
const { createHttpHandler } = require('./http');

/**
 * @param {object} options
 *   host, port, speed, botAfter (game seconds), seed, tlsCert, tlsKey (file paths),
 *   store (an open store, see store/index.js; in memory without it), authKey (from auth.js: the
 *   key tokens are checked with; without it the user id a connection claims is trusted), now (a
 *   function giving the Date tokens are checked at, for tests),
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
  const store = options.store || new MemoryStore();
  const verify = options.authKey ? createVerifier(options.authKey, { now: options.now }) : null;
  const ctx = {
    log, durations, clock, content, store, verify,
    rng: createRng(options.seed),
    profiles: new Profiles(content),
    questionDecks: new QuestionDecks(),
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
      // A partner who was never told of the pair goes on searching as if nothing happened.
      if (r.revealed) return;
      for (const s of r.sides) {
        if (s.player && s.id !== r.leftBy && players.get(s.id) === s.player) matchmaking.start(s.player, 'random');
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
    revealPair(openRoom([humanSide(a), humanSide(b)], kind), a, b);
  });

  // The pair is in its room at once (neither can be paired again); each is told of the other once
  // the meeting is stored and what they see of each other is read.
  async function revealPair(room, a, b) {
    let facts = [null, null];
    try {
      await store.recordMeeting(a.id, b.id);
      facts = await Promise.all([store.partnerFacts(a.id, b.id), store.partnerFacts(b.id, a.id)]);
    } catch (err) {
      log.error(`paired ${a.id} with ${b.id}: the store failed (${err.message}); they play with nothing remembered`);
    }
    if (room.closed) return;
    room.revealed = true;
    a.send(OUT.PLAYER_FOUND, { status: true, playerData: ctx.profiles.partnerData(b.id, facts[0]) });
    b.send(OUT.PLAYER_FOUND, { status: true, playerData: ctx.profiles.partnerData(a.id, facts[1]) });
    room.startSession(durations.pairReveal);
  }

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
    room.revealed = true; // the offer told the player already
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
    if (!player.introduced) { log.warn(`${player.id}: ${String(event).slice(0, 80)} ignored: sent before userConnect`); return; }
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

  // Before a connection joins: a store that cannot be reached takes no one new; with a key, the
  // token of the connect packet must be good and name the user id of the query.
  async function admit(socket) {
    if (!store.healthy) {
      log.warn('connection refused: the database cannot be reached');
      throw refusal('unavailable', 'the game server cannot keep your games right now; try again later');
    }
    if (!verify) return;
    const q = socket.handshake.query || {};
    const given = typeof q.userid === 'string' ? q.userid : '';
    const { sub, refused } = await verify(socket.handshake.auth && socket.handshake.auth.token);
    let why = refused;
    if (!why && sub !== given) why = 'the token is for another player';
    if (!why && !checkUserId(given)) why = 'the user id is not usable';
    if (why) {
      log.warn(`connection as ${brief(given)} refused: ${why}`);
      throw refusal('unauthorized', `not signed in: ${why}`);
    }
  }

  function refusal(code, message) {
    const err = new Error(message);
    err.data = { code };
    return err;
  }

  function onConnection(socket) {
    const q = socket.handshake.query || {};
    const given = typeof q.userid === 'string' ? q.userid : '';
    // Checked connections have a usable id (admit); only a trusted one may need a guest id.
    const id = checkUserId(given) || `guest-${crypto.randomBytes(4).toString('hex')}`;
    const guest = id !== given;
    if (guest) log.warn(`connection with user id ${JSON.stringify(given.slice(0, 80))}: using ${id}`);
    const previous = players.get(id);
    if (previous) {
      log.info(`${id}: connected again; the earlier connection is closed`);
      depart(previous, 'disconnect');
      previous.socket.disconnect(true);
    }
    const player = new Player(id, socket, ctx.profiles.get(id), options.eventsPerSecond);
    players.set(id, player);
    if (guest) ctx.profiles.markSeen(id);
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

    introduce(player, guest, q);
  }

  // userConnect with the totals from the store, then the search. A guest id is not stored: a new
  // one comes with every such connection.
  async function introduce(player, guest, q) {
    let totals;
    try {
      totals = guest ? await store.player(player.id) : await store.touchPlayer(player.id);
    } catch (err) {
      log.error(`${player.id}: the store failed (${err.message}); the connection is closed`);
      player.socket.disconnect(true);
      return;
    }
    if (players.get(player.id) !== player || !player.socket.connected) return;
    player.introduced = true;
    player.send(OUT.USER_CONNECT, ctx.profiles.userConnectPayload(player.id, totals));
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
  io.use((socket, next) => { admit(socket).then(() => next(), next); });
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
