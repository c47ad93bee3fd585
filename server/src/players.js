'use strict';
// A person connected to this process: their socket, profile and where they are (searching,
// offered the bot, in a room here or in another process). One per user id; a second connection
// with the same id replaces the first.

const { emit } = require('./wire');

const ID_PATTERN = /^[A-Za-z0-9_.@:-]{1,64}$/;
const EVENTS_PER_SECOND = 50;
// A client that sends this many times the limit within one second is no longer a player who taps
// fast but a flood: its connection is closed instead of each event being read and dropped.
const CUT_FACTOR = 20;

/** A usable user id from the connect query, or null when it must be replaced by a guest id. */
function checkUserId(value) {
  if (typeof value !== 'string' || !ID_PATTERN.test(value) || value.startsWith('bot-')) return null;
  return value;
}

class Player {
  /** `sent(event)` hears of every event sent to the player (metrics). */
  constructor(id, socket, profile, { eventsPerSecond = EVENTS_PER_SECOND, sent = () => {} } = {}) {
    this.id = id;
    this.socket = socket;
    this.profile = profile;
    this.state = 'idle';        // idle | searching | challenging | botOffered | inRoom
    this.room = null;
    this.search = null;
    this.offeredBot = null;
    this.selectedGame = null;
    this.introduced = false;    // userConnect has gone out; events before it are ignored
    this._limit = eventsPerSecond;
    this._sent = sent;
    this._window = 0;
    this._count = 0;
  }

  /**
   * Flood guard: at most the limit (EVENTS_PER_SECOND) of client events in any one second (wall
   * clock, not game time). Returns 'ok', 'drop', 'first-drop' (log once per second), or 'cut'
   * once, when CUT_FACTOR times the limit has come in that second.
   */
  admit(now = Date.now()) {
    const w = Math.floor(now / 1000);
    if (w !== this._window) { this._window = w; this._count = 0; }
    this._count += 1;
    if (this._count <= this._limit) return 'ok';
    if (this._count === this._limit + 1) return 'first-drop';
    return this._count === this._limit * CUT_FACTOR ? 'cut' : 'drop';
  }

  send(event, payload) {
    this._sent(event);
    emit(this.socket, event, payload);
  }
}

module.exports = { Player, checkUserId, ID_PATTERN, EVENTS_PER_SECOND, CUT_FACTOR };
