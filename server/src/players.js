'use strict';
// A connected person: their socket, profile and where they are (searching, offered the bot,
// in a room). One per user id; a second connection with the same id replaces the first.

const { emit } = require('./wire');

const ID_PATTERN = /^[A-Za-z0-9_.@:-]{1,64}$/;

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
  }

  send(event, payload) { emit(this.socket, event, payload); }
}

module.exports = { Player, checkUserId, ID_PATTERN };
