'use strict';
// A connected person: their socket, profile and where they are (searching, offered the bot,
// in a room). One per user id; a second connection with the same id replaces the first.

const { emit } = require('./wire');

const ID_PATTERN = /^[A-Za-z0-9_.@:-]{1,64}$/;
const EVENTS_PER_SECOND = 50;

/** A usable user id from the connect query, or null when it must be replaced by a guest id. */
function checkUserId(value) {
  if (typeof value !== 'string' || !ID_PATTERN.test(value) || value.startsWith('bot-')) return null;
  return value;
}

class Player {
  constructor(id, socket, profile) {
    this.id = id;
    this.socket = socket;
    this.profile = profile;
    this.state = 'idle';        // idle | searching | challenging | botOffered | inRoom
    this.room = null;
    this.search = null;
    this.offeredBot = null;
    this.selectedGame = null;
    this._window = 0;
    this._count = 0;
  }

  /**
   * Flood guard: at most EVENTS_PER_SECOND client events in any one second (wall clock, not
   * game time). Returns 'ok', 'drop' or 'first-drop' (log once per second).
   */
  admit(now = Date.now()) {
    const w = Math.floor(now / 1000);
    if (w !== this._window) { this._window = w; this._count = 0; }
    this._count += 1;
    if (this._count <= EVENTS_PER_SECOND) return 'ok';
    return this._count === EVENTS_PER_SECOND + 1 ? 'first-drop' : 'drop';
  }

  send(event, payload) { emit(this.socket, event, payload); }
}

module.exports = { Player, checkUserId, ID_PATTERN, EVENTS_PER_SECOND };
