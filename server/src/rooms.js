'use strict';
// A room holds one pair (two people, or a person and the bot) from the moment they are matched
// until one of them leaves. It owns the pair's timers, relays chat, runs the chat pause, and
// plays one session after another (play again) until it is closed.

const { OUT, IN } = require('./wire');
const { Session } = require('./session');

let nextRoomId = 1;

class Room {
  /**
   * @param ctx    server context (clock, rng, log, store, content, durations, profiles)
   * @param sides  two sides: { id, isBot, player, profile }
   * @param kind   'random' | 'challenge' | 'bot'
   * @param onClose called once when the room is closed
   */
  constructor(ctx, sides, kind, onClose) {
    this.id = nextRoomId++;
    this.ctx = ctx;
    this.sides = sides;
    this.kind = kind;
    this.isBot = kind === 'bot';
    this.onClose = onClose;
    this.timers = ctx.clock.group(`room ${this.id}`);
    this.pauseTimers = ctx.clock.group(`room ${this.id} pause`);
    this.pausedBy = new Set();
    this.session = null;
    this.closed = false;
    this.revealed = false; // the two have been told of each other (set by the server)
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

  /** Starts the first session; `delay` leaves the clients time to show who was found. */
  startSession(delay) {
    this.timers.after(delay, () => {
      this.session = new Session(this);
      this.session.start(this.choices);
    });
  }

  startNextSession() {
    this._endPause();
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

  // A chat pause holds while any player holds it; it freezes every timer of the room, and it
  // lets go by itself after a while so that a player who never resumes cannot stop the game.
  _pause(side) {
    if (this.pausedBy.has(side.id)) return;
    this.pausedBy.add(side.id);
    if (this.pausedBy.size > 1) return;
    this.timers.pause();
    this.emitAll(OUT.GAME_PAUSE, { status: true });
    this.pauseTimers.after(this.ctx.durations.chatPauseLimit, () => {
      this.ctx.log.info(`room ${this.id}: chat pause held too long; resuming`);
      this._endPause();
    });
  }

  _resume(side) {
    if (!this.pausedBy.delete(side.id)) return;
    if (this.pausedBy.size === 0) this._endPause();
  }

  _endPause() {
    this.pausedBy.clear();
    this.pauseTimers.clear();
    if (!this.timers.paused) return;
    this.timers.resume();
    this.emitAll(OUT.GAME_RESUME, { status: true });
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
