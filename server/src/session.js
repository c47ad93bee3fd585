'use strict';
// One session of a pair: the start countdown, three rounds (each mini-game once), the round
// results, the game over and the play-again handshake that can start the next session.

const { GAME, GAMES, OUT } = require('./wire');
const bot = require('./bot');
const { YesOrNoRound } = require('./games/yes_or_no');
const { TikoraRound } = require('./games/tikora');
const { EmojiRound } = require('./games/emoji');

const ROUNDS = { [GAME.YES_OR_NO]: YesOrNoRound, [GAME.TIKORA]: TikoraRound, [GAME.EMOJI]: EmojiRound };
const ROUND_OVER_EVENT = { [GAME.YES_OR_NO]: OUT.YN_ROUND_OVER, [GAME.TIKORA]: OUT.TK_ROUND_OVER, [GAME.EMOJI]: OUT.EM_ROUND_OVER };
const POINTS_KEY = { [GAME.YES_OR_NO]: 'yesOrNoGamePoints', [GAME.TIKORA]: 'tikoraGamePoints', [GAME.EMOJI]: 'emojiGamePoints' };

/**
 * The order of the three games: the first from the players' choices (one choice wins, two
 * different choices are decided by chance, none gives a random game), the other two shuffled.
 */
function gameOrder(rng, choices) {
  const chosen = choices.filter((c) => GAMES.includes(c));
  const first = chosen.length ? rng.pick(chosen) : rng.pick(GAMES);
  return [first, ...rng.shuffle(GAMES.filter((g) => g !== first))];
}

class Session {
  /** @param room the pair's room (sides, timers, emit, context) */
  constructor(room) {
    this.room = room;
    this.sides = room.sides;
    this.timers = room.timers;
    this.ctx = room.ctx;
    this.rng = room.ctx.rng;
    this.d = room.ctx.durations;
    this.log = room.ctx.log;
    this.phase = 'new';
    this.scores = new Map(this.sides.map((s) => [s.id, {
      gamePoints: 0, yesOrNoGamePoints: 0, tikoraGamePoints: 0, emojiGamePoints: 0, roundCorrect: 0, lastPlayedGame: '', symbol: '',
    }]));
    this.order = [];
    this.roundIndex = -1;
    this.round = null;
    this.waitTimer = null;
    this.pressed = new Set();
    this.playAgain = null;
    this.invited = new Set(); // who has asked to play again after this game over: once each
  }

  get game() { return this.order[this.roundIndex]; }
  other(side) { return this.sides[0] === side ? this.sides[1] : this.sides[0]; }
  score(side) { return this.scores.get(side.id); }
  emitAll(event, payload) { this.room.emitAll(event, payload); }
  emitTo(side, event, payload) { this.room.emitTo(side, event, payload); }

  /** Adds points won in the current round's game. */
  award(side, points) {
    const s = this.score(side);
    s[POINTS_KEY[this.game]] += points;
    s.gamePoints += points;
    s.roundCorrect += 1;
  }

  /** One player's entry of the player-data lists. */
  entry(side, extra = {}) {
    const s = this.score(side);
    const e = {
      playerId: side.id,
      playerIsBot: side.isBot,
      gamePoints: s.gamePoints,
      correctAnswerCount: s.roundCorrect,
      yesOrNoGamePoints: s.yesOrNoGamePoints,
      emojiGamePoints: s.emojiGamePoints,
      tikoraGamePoints: s.tikoraGamePoints,
      lastPlayedGame: s.lastPlayedGame,
    };
    if (side.isBot) e.BotPlayerGender = side.profile.gender;
    return Object.assign(e, extra);
  }

  start(choices = []) {
    this.phase = 'starting';
    this.order = gameOrder(this.rng, choices);
    this.log.info(`room ${this.room.id}: session starts, games ${this.order.join(', ')}`);
    this.ctx.metrics.sessionStarted(this.room.isBot);
    this.emitAll(OUT.GAME_START_DATA, { status: true, playerData: this.sides.map((s) => this.entry(s)) });
    this.timers.after(this.d.greeting, () => {
      this.timers.countdown(this.d.startCountdown, {
        last: 1,
        onTick: (n) => this.emitAll(OUT.COUNTER_START, { gameStart: n, StartFirstGame: this.order[0] }),
        onDone: () => {
          this.emitAll(OUT.COUNTER_OVER, { status: true });
          this._startRound(0);
        },
      });
    });
  }

  _startRound(index) {
    this.phase = 'round';
    this.roundIndex = index;
    for (const s of this.scores.values()) { s.roundCorrect = 0; s.symbol = ''; }
    this.room.newRound();
    const Round = ROUNDS[this.game];
    this.round = new Round(this);
    this.round.start();
  }

  /**
   * Called by the round when its last question or match is over. The result is announced once
   * it is stored, so that what the players saw is never lost; a store that fails is logged and
   * the game goes on.
   */
  roundOver() {
    const game = this.game;
    this.round = null;
    this.phase = 'storing';
    for (const s of this.scores.values()) s.lastPlayedGame = game;
    const [a, b] = this.sides;
    const pointsOf = (side) => (game === GAME.TIKORA ? this.score(side).tikoraGamePoints : this.score(side).roundCorrect);
    const winnerOf = (pa, pb) => (pa === pb ? null : (pa > pb ? a.id : b.id));
    // The third round's write also counts the session, in the same transaction.
    const session = this.roundIndex < 2 ? undefined : { winner: winnerOf(this.score(a).gamePoints, this.score(b).gamePoints) };
    this.ctx.store.recordRound(a.id, b.id, game, winnerOf(pointsOf(a), pointsOf(b)), session)
      .catch((err) => this.log.error(`room ${this.room.id}: the ${game} round could not be stored: ${err.message}`))
      .then(() => { if (this._current()) this._announceRound(game); });
  }

  // After a wait for the store: the room may have closed meanwhile.
  _current() { return !this.room.closed && this.room.session === this; }

  _announceRound(game) {
    this.emitAll(ROUND_OVER_EVENT[game], {
      status: true,
      playerData: this.sides.map((s) => this.entry(s, {
        currentPlayingGame: game,
        ...(game === GAME.TIKORA ? { symbol: this.score(s).symbol } : {}),
      })),
    });
    this.pressed = new Set();
    if (this.roundIndex < 2) {
      this.phase = 'roundResult';
      this.waitTimer = this.timers.after(this.d.nextRoundWait, () => {
        this.log.info(`room ${this.room.id}: not everyone pressed Next Round; starting the next round anyway`);
        this._nextRound();
      });
    } else {
      this.phase = 'final';
      this.waitTimer = this.timers.after(this.d.resultWait, () => {
        this.log.info(`room ${this.room.id}: not everyone asked for the result; sending it anyway`);
        this._gameOver();
      });
    }
    // The bot presses Next Round like a person would; it never keeps anyone from the result.
    for (const side of this.sides) {
      if (!side.isBot) continue;
      if (this.phase === 'final') this.pressed.add(side.id);
      else this.timers.after(bot.pressDelay(this.rng), () => this._press(side));
    }
  }

  _press(side) {
    if (this.pressed.has(side.id)) return;
    this.pressed.add(side.id);
    const waiting = this.sides.some((s) => !this.pressed.has(s.id));
    if (this.phase === 'roundResult') {
      if (waiting) this.emitTo(side, OUT.WAIT_FOR_PARTNER_NEXT_ROUND, { status: true });
      else this._nextRound();
    } else if (this.phase === 'final' && !waiting) {
      this._gameOver();
    }
  }

  _nextRound() {
    if (this.phase !== 'roundResult') return;
    if (this.waitTimer) this.waitTimer.cancel();
    const next = this.order[this.roundIndex + 1];
    this.emitAll(OUT.NEXT_GAME, { status: true, StartNextGame: next });
    this._startRound(this.roundIndex + 1);
  }

  _gameOver() {
    if (this.phase !== 'final') return;
    if (this.waitTimer) this.waitTimer.cancel();
    this.phase = 'over';
    const [a, b] = this.sides;
    this.ctx.store.pair(a.id, b.id)
      .catch((err) => { this.log.error(`room ${this.room.id}: the pair's history could not be read: ${err.message}`); return null; })
      .then((pair) => { if (this._current()) this._announceGameOver(pair); });
  }

  _announceGameOver(pair) {
    const [a, b] = this.sides;
    this.emitAll(OUT.GAME_OVER, {
      status: true,
      playerData: this.sides.map((s) => this.entry(s)),
      BothPlayerTotalPlayed: pair ? pair.played : 0,
      historyPlayer1: { playerId: a.id, won: pair ? pair.won[a.id] || 0 : 0 },
      historyPlayer2: { playerId: b.id, won: pair ? pair.won[b.id] || 0 : 0 },
    });
    this.log.info(`room ${this.room.id}: game over`);
    this.ctx.metrics.sessionFinished();
    this.room.markOver(true);
  }

  // ---- play again ---------------------------------------------------------------------------

  _playAgainRequest(side) {
    if (this.room.isBot) return this._ignore(side, 'playAgainRequestSent', 'there is no play again against the bot');
    if (this.playAgain) {
      if (this.playAgain.from !== side.id) return this._playAgainAccept(side);
      return this._ignore(side, 'playAgainRequestSent', 'request already pending');
    }
    // One invitation each per game over: a refused one is not asked again and again.
    if (this.invited.has(side.id)) return this._ignore(side, 'playAgainRequestSent', 'this member has invited once after this game over');
    if (this.ctx.draining) return this._ignore(side, 'playAgainRequestSent', 'the server is stopping: no new sessions here');
    this.invited.add(side.id);
    this.playAgain = { from: side.id, countdown: null };
    this.emitAll(OUT.PLAY_AGAIN_RECEIVED, { status: true, playerId: side.id });
    this.playAgain.countdown = this.timers.countdown(this.d.playAgainTime, {
      last: 0,
      onTick: (n) => this.emitAll(OUT.PLAY_AGAIN_TIMER, { playAgainRequestTimer: n }),
      onDone: () => {
        this.log.info(`room ${this.room.id}: play-again request timed out`);
        this.playAgain = null;
      },
    });
    return true;
  }

  _playAgainAccept(side) {
    if (!this.playAgain || this.playAgain.from === side.id) return this._ignore(side, 'playAgainRequestAccept', 'no request from the partner');
    this.playAgain.countdown.cancel();
    this.playAgain = null;
    this.emitAll(OUT.PLAY_AGAIN_ACCEPTED, { status: true });
    this.room.startNextSession();
    return true;
  }

  _playAgainReject(side) {
    if (!this.playAgain || this.playAgain.from === side.id) return this._ignore(side, 'playAgainRequestReject', 'no request from the partner');
    this.playAgain.countdown.cancel();
    this.playAgain = null;
    this.emitAll(OUT.PLAY_AGAIN_REJECTED, { status: false, playerId: side.id });
    return true;
  }

  get playAgainPending() { return Boolean(this.playAgain); }

  // ---- input ---------------------------------------------------------------------------------

  _ignore(side, event, why) {
    this.log.warn(`room ${this.room.id}: ${event} from ${side.id} ignored: ${why}`);
    return false;
  }

  /** Routes one client event of a player of this session. */
  handle(side, event, data) {
    switch (event) {
      case 'nextGamePlayStartButtonPress':
        if (this.phase !== 'roundResult') return this._ignore(side, event, `not between rounds (${this.phase})`);
        this._press(side);
        return true;
      case 'showFinalResultScreen':
        if (this.phase !== 'final') return this._ignore(side, event, `the third round is not over (${this.phase})`);
        this._press(side);
        return true;
      case 'playAgainRequestSent':
        if (this.phase !== 'over') return this._ignore(side, event, 'the session is not over');
        return this._playAgainRequest(side);
      case 'playAgainRequestAccept':
        if (this.phase !== 'over') return this._ignore(side, event, 'the session is not over');
        return this._playAgainAccept(side);
      case 'playAgainRequestReject':
        if (this.phase !== 'over') return this._ignore(side, event, 'the session is not over');
        return this._playAgainReject(side);
      default:
        if (this.phase === 'round' && this.round) {
          const why = this.round.handle(side, event, data);
          if (why === true) return true;
          return this._ignore(side, event, why || 'not expected now');
        }
        return this._ignore(side, event, `no round is running (${this.phase})`);
    }
  }
}

module.exports = { Session, gameOrder };
