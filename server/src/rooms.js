'use strict';
// A room holds one pair (two people, or a person and the bot) from the moment they are matched
// until one of them leaves. It owns the pair's timers, relays chat, runs the chat pause, and
// plays one session after another (play again) until it is closed. A member may be connected to
// another process (cluster/remote.js); the room sends to them as to anyone.

const { OUT, IN } = require('./wire');
const { Session } = require('./session');

class Room {
  /**
   * @param ctx    server context (clock, rng, log, store, content, durations, profiles)
   * @param id     unique among the rooms of this process
   * @param sides  two sides: { id, isBot, player, profile, search } (search: the one the pairing
   *               interrupted, to go on with should the pair not be announced)
   * @param kind   'random' | 'challenge' | 'bot'
   * @param onClose called once when the room is closed
   */
  constructor(ctx, id, sides, kind, onClose) {
    this.id = id;
    this.ctx = ctx;
    this.sides = sides;
    this.kind = kind;
    this.isBot = kind === 'bot';
    this.onClose = onClose;
    this.timers = ctx.clock.group(`room ${this.id}`);
    this.pauseTimers = ctx.clock.group(`room ${this.id} pause`);
    this.pauseLeft = new Map(sides.map((s) => [s.id, ctx.durations.chatPauseBudget]));
    this.holding = new Map(); // side id -> { since, timer }: who holds the chat pause now
    this.session = null;
    this.closed = false;
    this.revealed = false; // the two have been told of each other
    this.over = false;     // the current session's game over has gone out
    this.leftBy = null;
    this.choices = sides.filter((s) => s.player).map((s) => s.player.selectedGame);
    for (const s of sides) if (s.player) s.player.selectedGame = null;
  }

  sideOf(player) { return this.sides.find((s) => s.player === player) || null; }
  partnerOf(side) { return this.sides[0] === side ? this.sides[1] : this.sides[0]; }

  emitTo(side, event, payload) {
    if (side.player) side.player.send(event, payload);
  }

  emitAll(event, payload) {
    for (const side of this.sides) this.emitTo(side, event, payload);
  }

  /** The two have been told of each other. */
  markRevealed() {
    this.revealed = true;
    this._changed();
  }

  /** The session's game over went out (true), or the next session starts (false). */
  markOver(over) {
    this.over = over;
    this._changed();
  }

  // A member connected to another process: their process is told how the room stands.
  _changed() {
    for (const s of this.sides) if (s.player && s.player.remote) s.player.roomChanged(this);
  }

  /** Starts the first session; `delay` leaves the clients time to show who was found. */
  startSession(delay) {
    this.timers.after(delay, () => {
      this.session = new Session(this);
      this.session.start(this.choices);
    });
  }

  startNextSession() {
    this._endPause();
    this.markOver(false);
    this.session = null;
    this.timers.after(this.ctx.durations.playAgainStart, () => {
      this.session = new Session(this);
      this.session.start([]);
    });
  }

  /** A client event of a member, already parsed and checked for its sender. */
  handle(player, event, base, data) {
    const side = this.sideOf(player);
    if (!side || this.closed) return;
    const variant = IN[event];
    if (variant.bot !== undefined && variant.bot !== this.isBot) {
      this.ctx.log.warn(`room ${this.id}: ${event} from ${side.id} ignored: this is ${this.isBot ? 'a bot game' : 'a game between two people'}, expected ${this.isBot ? `${base}AI` : base}`);
      return;
    }
    switch (base) {
      case 'sendChatMessage': return this._chat(side, data);
      case 'timerPauseInGame': return this._pause(side);
      case 'timerResumeInGame': return this._resume(side);
      default:
        if (!this.session) {
          this.ctx.log.warn(`room ${this.id}: ${event} from ${side.id} ignored: the session has not started`);
          return;
        }
        this.session.handle(side, base, data);
    }
  }

  _chat(side, data) {
    const chatData = { playerId: side.id };
    if (typeof data.message === 'string') chatData.message = data.message.slice(0, 500);
    if (Number.isInteger(data.emojiIndex) && data.emojiIndex >= 0 && data.emojiIndex < 1000) chatData.emojiIndex = data.emojiIndex;
    if (chatData.message === undefined && chatData.emojiIndex === undefined) {
      this.ctx.log.warn(`room ${this.id}: chat from ${side.id} ignored: neither a "message" text nor an "emojiIndex" 0-999`);
      return;
    }
    // Relayed all the same: a client shows a placeholder for a sticker it does not have.
    if (chatData.emojiIndex >= this.ctx.content.chat.stickers.length) {
      this.ctx.log.warn(`room ${this.id}: sticker ${chatData.emojiIndex} from ${side.id} is not in the chat content`);
    }
    this.emitAll(OUT.CHAT_RECEIVE, { chatData });
  }

  // A chat pause holds while any member holds it and freezes every timer of the room. Each member
  // has a budget of pause time per round (all their pauses together): once it is spent their pause
  // lets go by itself, and opening the chat again does not pause the game, so that nobody can hold
  // the game for ever by pausing again each time it resumes.
  _pause(side) {
    if (this.holding.has(side.id)) return;
    const left = this.pauseLeft.get(side.id);
    if (left <= 0) {
      this.ctx.log.info(`room ${this.id}: pause from ${side.id} ignored: its pause time of this round is used up`);
      return;
    }
    this._hold(side.id, left);
    if (this.holding.size > 1) return;
    this.timers.pause();
    this.emitAll(OUT.GAME_PAUSE, { status: true });
  }

  _hold(id, left) {
    this.holding.set(id, {
      since: this.ctx.clock.now(),
      timer: this.pauseTimers.after(left, () => {
        this.ctx.log.info(`room ${this.id}: ${id} has used up the pause time of this round; the pause ends`);
        this._letGo(id, { spent: true });
      }),
    });
  }

  _resume(side) {
    if (this.holding.has(side.id)) this._letGo(side.id);
  }

  _letGo(id, { spent = false } = {}) {
    const h = this.holding.get(id);
    h.timer.cancel();
    this.holding.delete(id);
    this.pauseLeft.set(id, spent ? 0 : Math.max(0, this.pauseLeft.get(id) - (this.ctx.clock.now() - h.since)));
    if (this.holding.size === 0) this._resumeTimers();
  }

  _endPause() {
    for (const id of [...this.holding.keys()]) this._letGo(id);
  }

  _resumeTimers() {
    if (!this.timers.paused) return;
    this.timers.resume();
    this.emitAll(OUT.GAME_RESUME, { status: true });
  }

  /** A new round: every member's pause budget is whole again (a pause held on counts from now). */
  newRound() {
    const budget = this.ctx.durations.chatPauseBudget;
    for (const s of this.sides) this.pauseLeft.set(s.id, budget);
    for (const [id, h] of this.holding) {
      h.timer.cancel();
      this._hold(id, budget);
    }
  }

  /**
   * A member leaves: by the exit message ('exit') or by losing the connection ('disconnect').
   * The partner is told, every timer stops and the room is gone.
   */
  leave(player, how) {
    const side = this.sideOf(player);
    if (!side || this.closed) return;
    this.leftBy = side.id;
    if (!this.revealed) {
      // The partner never heard of this pair; the server lets them search on.
      if (how === 'exit') this.emitTo(side, OUT.PLAYER_EXIT_ROOM, { status: true, playerId: side.id });
      this.ctx.log.info(`room ${this.id}: ${side.id} left (${how}) before the pair was announced`);
      this.close();
      return;
    }
    const partner = this.partnerOf(side);
    const afterGame = this.session && this.session.phase === 'over';
    const handshake = afterGame && this.session.playAgainPending;
    if (how === 'exit') {
      this.emitAll(OUT.PLAYER_EXIT_ROOM, { status: true, playerId: side.id });
      if (handshake) this.emitTo(partner, OUT.OPPONENT_LEFT, { status: true, playerId: side.id });
    } else if (afterGame) {
      this.emitTo(partner, OUT.OPPONENT_LEFT, { status: true, playerId: side.id });
    } else {
      this.emitTo(partner, OUT.PLAYER_DISCONNECTED, { status: true, playerId: side.id });
    }
    this.ctx.log.info(`room ${this.id}: ${side.id} left (${how})`);
    this.close();
  }

  close() {
    if (this.closed) return;
    this.closed = true;
    this.timers.dispose();
    this.pauseTimers.dispose();
    this.onClose(this);
  }
}

module.exports = { Room };
