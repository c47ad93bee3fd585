'use strict';
// From a pair taken out of the queue to a room: the rooms this process runs, the seating of a
// pair (one member may be connected to another process, which must hand them over first), the
// announcement once the meeting is stored, and the messages about rooms between processes.

const { OUT } = require('./wire');
const { Room } = require('./rooms');
const { RemoteMember, RemoteSeat } = require('./cluster/remote');

class Lobby {
  /**
   * @param ctx server context; its players (the members connected here), matchmaking and
   *        members (their events) are set by the server
   */
  constructor(ctx, cluster) {
    this.ctx = ctx;
    this.cluster = cluster;
    this.rooms = new Map(); // id -> Room, the rooms this process runs
    this.nextId = 1;
    if (cluster.shared) this._listen();
  }

  get players() { return this.ctx.players; }
  get matchmaking() { return this.ctx.matchmaking; }

  static side(member, search = null) {
    return { id: member.id, isBot: false, player: member, profile: member.profile, search };
  }

  /** A room of this process; its members are in it at once. */
  open(sides, kind, id = this.nextId++) {
    const room = new Room(this.ctx, id, sides, kind, (r) => this._closed(r));
    this.rooms.set(room.id, room);
    for (const s of sides) {
      if (s.player) { s.player.room = room; s.player.state = 'inRoom'; }
    }
    return room;
  }

  _closed(r) {
    this.rooms.delete(r.id);
    for (const s of r.sides) {
      if (!s.player) continue;
      // A member never told of the pair goes on searching as if nothing had happened.
      const resume = !r.revealed && s.id !== r.leftBy;
      if (s.player.remote) {
        this.cluster.send(s.player.proc, 'release', { id: s.id, room: r.id, resume, selectedGame: s.player.selectedGame || '' });
        continue;
      }
      if (s.player.room === r) { s.player.room = null; s.player.state = 'idle'; }
      if (resume && s.search && this.players.get(s.id) === s.player) this.matchmaking.resume(s.player, s.search);
    }
  }

  /**
   * A pair just taken out of the queue: `a` is a search of this process, `b` of this one or of
   * another. Seated, they are in a room here; a search that can no longer be seated (its member
   * left meanwhile) lets the other go on searching.
   */
  async pair(a, b, kind) {
    const searching = (e) => {
      const p = this.players.get(e.id);
      return p && p.search && p.search.token === e.token ? p : null;
    };
    if (b.proc === this.cluster.proc) {
      const [pa, pb] = [searching(a), searching(b)];
      if (!pa || !pb) {
        for (const p of [pa, pb]) if (p) this.matchmaking.resume(p, p.search);
        return;
      }
      const sides = [Lobby.side(pa, this.matchmaking.seat(pa, a.token)), Lobby.side(pb, this.matchmaking.seat(pb, b.token))];
      this._reveal(this.open(sides, kind), pa, pb);
      return;
    }
    if (!searching(a)) {
      this.cluster.send(b.proc, 'requeue', { id: b.id, token: b.token });
      return;
    }
    const roomId = this.nextId++;
    const seated = await this.cluster.request(b.proc, 'seat', { id: b.id, token: b.token, room: roomId, partner: a.id });
    const pa = searching(a); // may have left while the other process answered
    if (!seated || !seated.ok || !pa) {
      if (pa) this.matchmaking.resume(pa, pa.search);
      // Without an answer the seat may still come late: the release undoes it then.
      if (!seated || seated.ok) this.cluster.send(b.proc, 'release', { id: b.id, room: roomId, resume: true, selectedGame: seated ? seated.selectedGame : '' });
      return;
    }
    const pb = new RemoteMember(this.ctx, this.cluster, b, seated);
    this._reveal(this.open([Lobby.side(pa, this.matchmaking.seat(pa, a.token)), Lobby.side(pb)], kind, roomId), pa, pb);
  }

  // The pair is in its room at once (neither can be paired again); each is told of the other once
  // the meeting is stored and what they see of each other is read.
  async _reveal(room, a, b) {
    const { store, log, profiles, durations } = this.ctx;
    let facts = [null, null];
    try {
      await store.recordMeeting(a.id, b.id);
      facts = await Promise.all([store.partnerFacts(a.id, b.id), store.partnerFacts(b.id, a.id)]);
    } catch (err) {
      log.error(`paired ${a.id} with ${b.id}: the store failed (${err.message}); they play with nothing remembered`);
    }
    if (room.closed) return;
    room.markRevealed();
    a.send(OUT.PLAYER_FOUND, { status: true, playerData: profiles.partnerData(b.id, facts[0]) });
    b.send(OUT.PLAYER_FOUND, { status: true, playerData: profiles.partnerData(a.id, facts[1]) });
    room.startSession(durations.pairReveal);
  }

  /** A room with the bot for a member who took the offer. */
  openBotRoom(player, persona) {
    const room = this.open([Lobby.side(player), { id: persona.id, isBot: true, player: null, profile: this.ctx.profiles.get(persona.id) }], 'bot');
    room.markRevealed(); // the offer told the player already
    room.startSession(this.ctx.durations.botAccepted);
  }

  /** The seat of a member connected here, in a room of another process, when that process is gone. */
  _hostLost(player) {
    const seat = player.room;
    player.room = null;
    player.state = 'idle';
    if (!seat.revealed) {
      this.matchmaking.resume(player, seat.search);
      return;
    }
    player.send(seat.over ? OUT.OPPONENT_LEFT : OUT.PLAYER_DISCONNECTED, { status: true, playerId: seat.partnerId });
  }

  // ---- messages between processes -----------------------------------------------------------

  _listen() {
    const { cluster } = this;
    const home = (m) => {
      const p = this.players.get(m.id);
      return p && p.room && p.room.remote && p.room.host === m.from && p.room.id === m.room ? p : null;
    };
    const guest = (m) => {
      const room = this.rooms.get(m.room);
      const side = room && room.sides.find((s) => s.id === m.id && s.player && s.player.remote && s.player.proc === m.from);
      return side ? side.player : null;
    };

    // At home: a member's search was taken by another process for a pair in its room.
    cluster.on('seat', (m) => {
      if (this.ctx.draining) return { ok: false };
      const p = this.players.get(m.id);
      const search = p && this.matchmaking.seat(p, m.token);
      if (!search) return { ok: false };
      p.room = new RemoteSeat(cluster, m.from, m.room, m.partner, search);
      p.state = 'inRoom';
      const selectedGame = p.selectedGame || '';
      p.selectedGame = null;
      return { ok: true, sid: p.socket.id, selectedGame };
    });
    cluster.on('requeue', (m) => {
      const p = this.players.get(m.id);
      if (p && p.search && p.search.token === m.token) this.matchmaking.resume(p, p.search);
    });
    cluster.on('phase', (m) => {
      const p = home(m);
      if (p) Object.assign(p.room, { revealed: m.revealed, over: m.over });
    });
    cluster.on('release', (m) => {
      const p = home(m);
      if (!p) return;
      const seat = p.room;
      p.room = null;
      p.state = 'idle';
      if (m.selectedGame) p.selectedGame = m.selectedGame;
      if (m.resume) this.matchmaking.resume(p, seat.search);
    });
    // An event the host had no room for: the room closed meanwhile, its release is here already.
    cluster.on('bounce', (m) => {
      const p = this.players.get(m.id);
      if (!p) return;
      if (home(m)) { p.room = null; p.state = 'idle'; }
      this.ctx.members.route(p, m.event, m.data);
    });

    // In the room's process: a member's event, and their leaving, from their home.
    cluster.on('event', (m) => {
      const member = guest(m);
      if (!member) { cluster.send(m.from, 'bounce', { id: m.id, room: m.room, event: m.event, data: m.data }); return; }
      this.ctx.members.act(member, m.event, m.data);
    });
    cluster.on('leave', (m) => {
      const member = guest(m);
      if (member) member.room.leave(member, m.how);
    });

    // A process gone: its members leave the rooms here, and members here whose room ran there
    // are told as if their partner had left.
    cluster.onLive((live, lost) => {
      if (lost.length === 0) return;
      const gone = new Set(lost);
      for (const room of [...this.rooms.values()]) {
        for (const s of room.sides) if (s.player && s.player.remote && gone.has(s.player.proc) && !room.closed) room.leave(s.player, 'disconnect');
      }
      for (const p of this.players.values()) if (p.room && p.room.remote && gone.has(p.room.host)) this._hostLost(p);
    });
  }
}

module.exports = { Lobby };
