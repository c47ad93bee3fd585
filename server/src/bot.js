'use strict';
// The bot that stands in when nobody is found. It plays through the same entry points as a
// person; this module only decides what it does and how long it "thinks" first. It is meant to
// feel like a fair opponent: it answers after human-like pauses, is often but not always right,
// and plays the board game sensibly without being perfect.

const LINES = [
  [0, 1, 2], [3, 4, 5], [6, 7, 8],
  [0, 3, 6], [1, 4, 7], [2, 5, 8],
  [0, 4, 8], [2, 4, 6],
];

const BOT = Object.freeze({
  yesOrNoRight: 0.65,        // chance of answering a Yes-or-No question as expected
  yesOrNoDelay: [2, 7],      // seconds before answering
  yesOrNoNoAnswer: 0.05,     // chance of letting the question time run out
  pressDelay: [1, 3],        // Next Question / Next Round
  tikoraDelay: [1, 2.5],     // before placing a symbol
  tikoraBlunder: 0.25,       // chance of a random move instead of the sensible one
  emojiSolve: 0.6,           // chance of guessing an emoji question at all
  emojiDelayPerLetter: [0.8, 1.8],
  emojiDelayBase: [4, 8],
});

/** Picks a persona whose gender the player is interested in. */
function chooseBot(rng, bots, interest) {
  const fitting = bots.filter((b) => b.gender === interest);
  return rng.pick(fitting.length ? fitting : bots);
}

function yesOrNoPlan(rng, question, questionTime) {
  if (rng.chance(BOT.yesOrNoNoAnswer)) return null;
  const right = rng.chance(BOT.yesOrNoRight);
  const expectedYes = question.EnglishAnswer === 'Yes';
  const delay = Math.min(rng.real(...BOT.yesOrNoDelay), Math.max(0.5, questionTime - 1));
  return { delay, answer: (right ? expectedYes : !expectedYes) ? 'Yes' : 'No' };
}

function pressDelay(rng) { return rng.real(...BOT.pressDelay); }

function winningMove(board, symbol) {
  for (const line of LINES) {
    const mine = line.filter((i) => board[i] === symbol).length;
    const free = line.filter((i) => board[i] === null);
    if (mine === 2 && free.length === 1) return free[0];
  }
  return null;
}

/** A sensible move: win, else block, else centre, else a corner, else any free box. */
function tikoraMove(rng, board, symbol) {
  const free = board.map((v, i) => (v === null ? i : -1)).filter((i) => i >= 0);
  if (free.length === 0) return null;
  if (rng.chance(BOT.tikoraBlunder)) return rng.pick(free);
  const other = symbol === 'X' ? 'O' : 'X';
  const win = winningMove(board, symbol);
  if (win !== null) return win;
  const block = winningMove(board, other);
  if (block !== null) return block;
  if (board[4] === null) return 4;
  const corners = [0, 2, 6, 8].filter((i) => board[i] === null);
  if (corners.length) return rng.pick(corners);
  return rng.pick(free);
}

function tikoraDelay(rng) { return rng.real(...BOT.tikoraDelay); }

/** When (if at all) the bot guesses an emoji question, in seconds from the question. */
function emojiPlan(rng, answer, questionTime) {
  if (!rng.chance(BOT.emojiSolve)) return null;
  const letters = answer.replace(/ /g, '').length;
  const delay = rng.real(...BOT.emojiDelayBase) + letters * rng.real(...BOT.emojiDelayPerLetter);
  return delay < questionTime - 1 ? { delay } : null;
}

module.exports = { BOT, LINES, chooseBot, yesOrNoPlan, pressDelay, tikoraMove, tikoraDelay, emojiPlan, winningMove };
