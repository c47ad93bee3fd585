'use strict';
// Tikora round: three matches on a 3x3 board. X always moves first; the symbols are drawn for
// the first match and swap for each next one. A turn not played in time is played by the server
// with a random free box, so every match ends within nine turns.

const { OUT, isIndex, brief } = require('../wire');
const bot = require('../bot');

const POINTS = 10;

function findLine(board, symbol) {
  return bot.LINES.find((line) => line.every((i) => board[i] === symbol)) || null;
}

class TikoraRound {
  constructor(session) {
    this.s = session;
    this.d = session.d;
    this.match = 0;
    this.firstX = session.rng.pick(session.sides);
    this.m = null;
  }

  start() { this._startMatch(1); }

  _symbolOf(side) { return this.m.x === side ? 'X' : 'O'; }

  _startMatch(n) {
    this.match = n;
    const x = n % 2 === 1 ? this.firstX : this.s.other(this.firstX);
    this.m = { x, board: Array(9).fill(null), turn: x, over: false, timers: [] };
    for (const side of this.s.sides) this.s.score(side).symbol = this._symbolOf(side);
    this.s.emitAll(OUT.TK_SYMBOL, {
      status: true,
      tikoraRound: n,
      playerData: this.s.sides.map((side) => this.s.entry(side, { symbol: this._symbolOf(side) })),
    });
    this.m.timers.push(this.s.timers.after(this.d.roundIntro, () => this._turn()));
  }

  _cancelTimers() {
    for (const t of this.m.timers) t.cancel();
    this.m.timers = [];
  }

  _turn() {
    const m = this.m;
    const side = m.turn;
    this.s.emitAll(OUT.TK_TURN, { status: true, playerData: { playerId: side.id, symbol: this._symbolOf(side) } });
    m.timers.push(this.s.timers.countdown(this.d.tikoraTurnTime, {
      last: 0,
      onTick: (n) => this.s.emitAll(OUT.TK_TIMER, { tikoraTimer: n }),
      onDone: () => {
        const free = m.board.map((v, i) => (v === null ? i : -1)).filter((i) => i >= 0);
        this.s.log.info(`room ${this.s.room.id}: ${side.id} let the turn time run out; playing a random box`);
        this._place(side, this.s.rng.pick(free));
      },
    }));
    if (side.isBot) {
      m.timers.push(this.s.timers.after(bot.tikoraDelay(this.s.rng), () => {
        this._place(side, bot.tikoraMove(this.s.rng, m.board, this._symbolOf(side)));
      }));
    }
  }

  _move(side, index) {
    const m = this.m;
    if (!m || m.over) return 'no match is being played';
    if (m.turn !== side) return 'not this player\'s turn';
    if (!isIndex(index, 0, 8)) return `"index" ${brief(index)} is not a box 0-8`;
    if (m.board[index] !== null) return `box ${index} is taken`;
    this._place(side, index);
    return true;
  }

  _place(side, index) {
    const m = this.m;
    this._cancelTimers();
    const symbol = this._symbolOf(side);
    m.board[index] = symbol;
    this.s.emitAll(OUT.TK_UPDATE_BOARD, { status: true, index, symbol, playerId: side.id });
    const line = findLine(m.board, symbol);
    if (line) return this._matchOver(side, line);
    if (m.board.every((v) => v !== null)) return this._matchOver(null, null);
    m.turn = this.s.other(side);
    return this._turn();
  }

  _matchOver(winner, line) {
    const m = this.m;
    m.over = true;
    if (winner) {
      this.s.award(winner, POINTS);
      const score = this.s.score(winner);
      this.s.emitAll(OUT.TK_MATCH_OVER, {
        status: true,
        message: 'Game Win......',
        Winner: line,
        playerData: {
          playerId: winner.id,
          gamePoints: score.gamePoints,
          tikoraGamePoints: score.tikoraGamePoints,
          lastPlayedGame: 'tikora',
          symbol: this._symbolOf(winner),
        },
      });
    } else {
      this.s.emitAll(OUT.TK_MATCH_OVER, { status: false, message: 'Game Draw......', Winner: [], playerData: {} });
    }
    if (this.match >= this.d.tikoraMatches) {
      m.timers.push(this.s.timers.after(this.d.tikoraLastHold, () => this.s.roundOver()));
      return;
    }
    m.timers.push(this.s.timers.after(this.d.tikoraResultHold, () => {
      m.timers.push(this.s.timers.countdown(this.d.tikoraMatchPause, {
        last: 1,
        onTick: (n) => this.s.emitAll(OUT.TK_DELAY, { delayBetweenTwoRoundTimer: n }),
        onDone: () => this._startMatch(this.match + 1),
      }));
    }));
  }

  handle(side, event, data) {
    if (event === 'checkMoveTikoraGame') return this._move(side, data.index);
    return 'not an event of the board game';
  }
}

module.exports = { TikoraRound, findLine };
