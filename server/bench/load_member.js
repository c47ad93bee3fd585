'use strict';
// A synthetic member for the load bench: a socket.io-client connection that plays the protocol as
// the server's bot plays (its decisions and delays, bot.js): searches, takes the bot or a person,
// answers, moves, guesses, presses, chats now and then, plays again with people, and connects
// again to another process when its own one goes away (as the client does behind a load
// balancer). It records the times the bench needs, on the machine's monotonic clock.

const { io } = require('socket.io-client');
const bot = require('../src/bot');
const { createRng } = require('../src/rng');
const { DURATIONS } = require('../src/durations');

const now = () => Number(process.hrtime.bigint() / 1000n); // microseconds, the same clock in every process

class Member {
  /**
   * @param urls  the server processes; this member starts on urls[start] and moves on in turn
   * @param sink  { move(key, at), seen(key, at), event(member, name) } where the times go
   */
  constructor(id, urls, start, seed, sink) {
    this.id = id;
    this.urls = urls;
    this.at = start % urls.length;
    this.rng = createRng(seed);
    this.sink = sink;
    this.meetings = new Map(); // partner id -> meetings so far: keys of moves tell meetings apart
    this.partner = null;
    this.partnerIsBot = false;
    this.inSession = false;
    this.stopped = false;
    this.timers = new Set();
    this.sessions = 0;
    this.session = 0;
    this.updates = new Map();
  }

  get url() { return this.urls[this.at]; }

  connect() {
    if (this.stopped) return;
    const socket = io(this.url, { transports: ['websocket'], query: { gametype: 'matchfinding', userid: this.id }, forceNew: true, reconnection: false, timeout: 10000 });
    this.socket = socket;
    socket.onAny((name, text) => {
      if (socket !== this.socket) return;
      let data;
      try { data = JSON.parse(text); } catch { return; }
      this._on(name, data);
    });
    socket.on('connect_error', () => this._again(socket));
    socket.on('disconnect', (reason) => {
      if (reason === 'io client disconnect') return;
      this.sink.event(this, 'lost');
      this._again(socket);
    });
  }

  // Gone: to the next process after the client's first reconnection delay (1 s +- 50 %).
  _again(socket) {
    if (socket !== this.socket || this.stopped) return;
    this.socket = null;
    socket.close();
    this._clear();
    this.inSession = false;
    this.at = (this.at + 1) % this.urls.length;
    this._after(this.rng.real(0.5, 1.5), () => this.connect());
  }

  stop() {
    this.stopped = true;
    this._clear();
    if (this.socket) this.socket.close();
  }

  _after(seconds, fn) {
    const t = setTimeout(() => { this.timers.delete(t); fn(); }, seconds * 1000);
    this.timers.add(t);
  }

  _clear() { for (const t of this.timers) clearTimeout(t); this.timers.clear(); }

  send(name, fields = {}) {
    if (this.socket && this.socket.connected) this.socket.emit(name, JSON.stringify({ playerId: this.id, ...fields }));
  }

  // A bot game has its own names of some events.
  ai(name) { return this.partnerIsBot ? `${name}AI` : name; }

  _later(range, name, fields) { this._after(this.rng.real(...range), () => this.send(name, fields)); }

  _leaveAndSearch() {
    this.inSession = false;
    this._after(this.rng.real(1, 3), () => {
      this.send(this.partnerIsBot ? 'exitFromGameAI' : 'exitFromGame');
      this._after(0.5, () => this.send('findNewPartener'));
    });
  }

  // Both members of a pair name a move alike: who moved, who watched, their how-manieth meeting,
  // the session of that meeting, and the how-manieth update by the mover in it.
  _moveKey(mover, watcher, k) { return `${mover}|${watcher}|${this.meetings.get(this.partner) || 0}|${this.session}|${k}`; }

  _on(name, d) {
    this.sink.event(this, name);
    switch (name) {
      case 'playerNotFoundAction':
        if (d.status) { this.partnerIsBot = true; this.partner = null; this._later([1, 3], 'PlayWithAI', { BotPlayerName: d.BotPlayerName }); }
        break;
      case 'playerFoundAction':
        this.partner = d.playerData.playerId;
        this.partnerIsBot = false;
        this.meetings.set(this.partner, (this.meetings.get(this.partner) || 0) + 1);
        this.session = 0;
        break;
      case 'gameStartPlayerDataAction':
        this.inSession = true;
        this.session += 1;
        this.updates = new Map();
        this.board = Array(9).fill(null);
        break;
      case 'newQuestionInYesNoGameAction': {
        this.pressed = false;
        const plan = bot.yesOrNoPlan(this.rng, d.question, DURATIONS.yesOrNoQuestionTime);
        if (plan) this._after(plan.delay, () => this.send('checkYesOrNoGameAnswer', { answer: plan.answer }));
        if (this.partner && this.rng.chance(0.15)) this._later([1, 6], 'sendChatMessage', { message: 'nice one' });
        break;
      }
      case 'timerForNextQuestionBTNAction':
        if (!this.pressed) { this.pressed = true; this._later(bot.BOT.pressDelay, 'nextQuestionButtonPressYesNoGame'); }
        break;
      case 'yourTikoraSymbolAction':
        this.board = Array(9).fill(null);
        break;
      case 'updateBoardAction': {
        if (this.board) this.board[d.index] = d.symbol;
        if (!this.partner) break;
        const k = (this.updates.get(d.playerId) || 0) + 1;
        this.updates.set(d.playerId, k);
        if (d.playerId === this.partner) this.sink.seen(this._moveKey(this.partner, this.id, k), now());
        break;
      }
      case 'turnAction':
        if (d.playerData.playerId !== this.id) break;
        this._after(bot.tikoraDelay(this.rng), () => {
          const index = bot.tikoraMove(this.rng, this.board, d.playerData.symbol);
          if (index === null) return;
          if (this.partner) this.sink.move(this._moveKey(this.id, this.partner, (this.updates.get(this.id) || 0) + 1), now());
          this.send(this.ai('checkMoveTikoraGame'), { index });
        });
        break;
      case 'newQuestionForGuessTheEmojiGameAction': {
        const plan = bot.emojiPlan(this.rng, d.question.answer, DURATIONS.emojiQuestionTime);
        if (plan) this._after(plan.delay, () => this.send(this.ai('checkGuessTheEmojiGameAnswer'), { answer: d.question.answer }));
        break;
      }
      case 'yesOrNoQuestionRoundOverAction':
      case 'TikoraGameRoundOverAction':
        this._later(bot.BOT.pressDelay, 'nextGamePlayStartButtonPress');
        break;
      case 'GuessTheEmojiQuestionRoundOverAction':
        this._later(bot.BOT.pressDelay, this.ai('showFinalResultScreen'));
        break;
      case 'GameOverAction':
        this.sessions += 1;
        this.inSession = false;
        if (!this.partnerIsBot && this.rng.chance(0.3)) this._later([2, 4], 'playAgainRequestSent');
        else this._leaveAndSearch();
        break;
      case 'playerExitRoomAction':
        if (d.playerId !== this.id) this._later([1, 3], 'findNewPartener');
        break;
      case 'playAgainRequestRecivedAction':
        if (d.playerId !== this.id) this._later([1, 3], this.rng.chance(0.7) ? 'playAgainRequestAccept' : 'playAgainRequestReject');
        break;
      case 'playAgainRequestRejectedAction':
      case 'playerDissconnectedAction':
      case 'opponentPlayerLeftAction':
        this._leaveAndSearch();
        break;
      case 'playAgainRequestTimerAction':
        if (d.playAgainRequestTimer === 0) this._leaveAndSearch();
        break;
      default:
        break;
    }
  }
}

module.exports = { Member, now };
