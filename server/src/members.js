'use strict';
// The members connected to this process: admitting a connection, one connection per id (across
// processes too), the greeting and first search, leaving, and their events. An event is checked
// here, where its member is connected; if their room runs in another process it goes on there,
// where it is acted on as if the member were connected there (act).

const crypto = require('node:crypto');
const { OUT, IN, GAMES, baseName, parsePayload, brief } = require('./wire');
const { Player, checkUserId } = require('./players');

class Members {
  /** @param ctx server context with players, matchmaking, lobby, cluster, metrics, verify */
  constructor(ctx, { eventsPerSecond } = {}) {
    this.ctx = ctx;
    this.eventsPerSecond = eventsPerSecond;
  }

  get players() { return this.ctx.players; }

  // ---- connections ---------------------------------------------------------------------------

  // Before a connection joins: a store or Redis that cannot be reached takes no one new; with a
  // key, the token of the connect packet must be good and name the user id of the query.
  async admit(socket) {
    const { store, cluster, verify, log, metrics } = this.ctx;
    if (!store.healthy || !cluster.healthy) {
      log.warn(`connection refused: ${store.healthy ? 'Redis' : 'the database'} cannot be reached`);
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
      metrics.refused(why);
      log.warn(`connection as ${brief(given)} refused: ${why}`);
      throw refusal('unauthorized', `not signed in: ${why}`);
    }
  }

  connected(socket) {
    const { log, profiles, metrics } = this.ctx;
    // A process that stops takes no one new: closing the transport sends the client to try
    // again, through the load balancer to another process.
    if (this.ctx.draining) { socket.conn.close(); return; }
    const q = socket.handshake.query || {};
    const given = typeof q.userid === 'string' ? q.userid : '';
    // Checked connections have a usable id (admit); only a trusted one may need a guest id.
    const id = checkUserId(given) || `guest-${crypto.randomBytes(4).toString('hex')}`;
    const guest = id !== given;
    if (guest) log.warn(`connection with user id ${JSON.stringify(given.slice(0, 80))}: using ${id}`);
    const previous = this.players.get(id);
    if (previous) {
      log.info(`${id}: connected again; the earlier connection is closed`);
      this.depart(previous, 'disconnect');
      previous.socket.disconnect(true);
    }
    const player = new Player(id, socket, profiles.get(id), { eventsPerSecond: this.eventsPerSecond, sent: (event) => metrics.sent(event) });
    this.players.set(id, player);
    if (guest) profiles.markSeen(id);
    log.info(`${id}: connected (${q.gametype || 'no gametype'}${q.opponentid ? `, challenging ${q.opponentid}` : ''})`);

    socket.onAny((event, ...args) => {
      try {
        this.receive(player, event, args);
      } catch (err) {
        log.error(`${id}: ${event} failed:`, err.stack || err);
      }
    });
    socket.on('disconnect', (reason) => {
      if (this.players.get(id) !== player) return;
      log.info(`${id}: disconnected (${reason})`);
      this.depart(player, 'disconnect');
    });

    this._introduce(player, guest, q);
  }

  // userConnect with the totals from the store, then the search. A guest id is not stored: a new
  // one comes with every such connection. Across processes, this connection is now the id's.
  async _introduce(player, guest, q) {
    const { store, cluster, log, profiles, matchmaking } = this.ctx;
    let totals;
    try {
      [totals] = await Promise.all([
        guest ? store.player(player.id) : store.touchPlayer(player.id),
        cluster.claimPresence(player.id, player.socket.id),
      ]);
    } catch (err) {
      log.error(`${player.id}: the store or Redis failed (${err.message}); the connection is closed`);
      player.socket.disconnect(true);
      return;
    }
    if (this.players.get(player.id) !== player || !player.socket.connected) return;
    player.introduced = true;
    player.send(OUT.USER_CONNECT, profiles.userConnectPayload(player.id, totals));
    if (q.gametype === 'gamechallenge') {
      matchmaking.start(player, 'challenge', typeof q.opponentid === 'string' ? q.opponentid : '');
    } else {
      matchmaking.start(player, 'random');
    }
  }

  depart(player, how) {
    const { matchmaking, cluster, log } = this.ctx;
    if (player.room) player.room.leave(player, how);
    matchmaking.stop(player);
    if (this.players.get(player.id) !== player) return;
    this.players.delete(player.id);
    cluster.releasePresence(player.id, player.socket.id).catch((err) => log.warn(`${player.id}: could not say it left: ${err.message}`));
  }

  // ---- events --------------------------------------------------------------------------------

  /** A client event as it came in: limits and checks, then on to where it is handled. */
  receive(player, event, args) {
    const { log, metrics } = this.ctx;
    if (this.players.get(player.id) !== player) return;
    metrics.received(event);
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
    if (!IN[event]) { log.warn(`${player.id}: unknown event ${JSON.stringify(String(event).slice(0, 80))} ignored`); return; }
    const { data, error } = parsePayload(args);
    if (error) { log.warn(`${player.id}: ${event} ignored: ${error}`); return; }
    if (data.playerId !== player.id) { log.warn(`${player.id}: ${event} ignored: "playerId" ${brief(data.playerId)} is not the sender`); return; }
    this.route(player, event, data);
  }

  /** A checked event of a member connected here: handled here, or by the process of their room. */
  route(player, event, data) {
    if (player.room && player.room.remote) {
      this.ctx.metrics.forwarded();
      player.room.forward(player, event, data);
      return;
    }
    this.act(player, event, data);
  }

  /** Handles a checked event of a member of a room of this process, or of one in no room. */
  act(member, event, data) {
    this.ctx.metrics.timed(event, () => {
      const result = this._act(member, event, baseName(event), data);
      if (result !== true && result !== undefined) this.ctx.log.warn(`${member.id}: ${event} ignored: ${result}`);
    });
  }

  _act(member, event, base, data) {
    switch (base) {
      case 'playerGameSelect': return this._selectGame(member, data);
      case 'findNewPartener': return this._findNewPartner(member);
      case 'PlayWithAI': return this._playWithBot(member, data);
      case 'exitFromGame': return this._exit(member);
      case 'playAgainRequestSent':
        if (!member.room) {
          // The partner has gone already; say so instead of leaving the request unanswered.
          member.send(OUT.OPPONENT_LEFT, { status: true, playerId: '' });
          return 'the partner has left';
        }
        member.room.handle(member, event, base, data);
        return undefined;
      default:
        if (!member.room) return 'not in a game';
        member.room.handle(member, event, base, data);
        return undefined;
    }
  }

  _selectGame(member, data) {
    if (!GAMES.includes(data.selectedGameName)) return `"selectedGameName" ${brief(data.selectedGameName)} is not a game`;
    if (member.room && member.room.session) return 'the session has already started';
    member.selectedGame = data.selectedGameName;
    if (!member.remote) this.ctx.matchmaking.selected(member);
    member.send(OUT.GAME_SELECTION_DONE, { status: true, playerId: member.id, selectedGameName: data.selectedGameName });
    return true;
  }

  _findNewPartner(member) {
    if (member.room) return 'in a room; leave it first';
    if (member.state === 'searching') return 'already searching';
    this.ctx.matchmaking.start(member, 'random');
    return true;
  }

  _playWithBot(member, data) {
    if (member.state !== 'botOffered' || !member.offeredBot) return 'no bot was offered';
    if (data.BotPlayerName !== member.offeredBot.name) return `"BotPlayerName" ${brief(data.BotPlayerName)} is not the offered bot ${member.offeredBot.name}`;
    const persona = member.offeredBot;
    this.ctx.matchmaking.stop(member);
    this.ctx.lobby.openBotRoom(member, persona);
    return true;
  }

  _exit(member) {
    if (member.room) {
      member.room.leave(member, 'exit');
    } else {
      this.ctx.matchmaking.stop(member);
      member.send(OUT.PLAYER_EXIT_ROOM, { status: true, playerId: member.id });
    }
    return true;
  }
}

function refusal(code, message) {
  const err = new Error(message);
  err.data = { code };
  return err;
}

module.exports = { Members };
