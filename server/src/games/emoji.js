'use strict';
// Glyphara (emoji) round: a row of emoji pictures hides a word or phrase. The client checks the
// letters itself and reports only a right answer; the server confirms it, scores it and tells
// both players. A question ends when both have answered or its time is up.

const { OUT, LANGUAGE_HINDI } = require('../wire');
const bot = require('../bot');
const { emojiPicturePath } = require('../assets');

const POINTS = 10;

const normalise = (text) => text.trim().replace(/\s+/g, ' ').toUpperCase();

class EmojiRound {
  constructor(session) {
    this.s = session;
    this.d = session.d;
    this.questions = session.ctx.questionDecks.draw(session.rng, 'emoji', session.ctx.content.emoji,
      session.sides.map((s) => s.id), this.d.emojiQuestions);
    this.index = -1;
    this.q = null;
  }

  start() {
    this.s.timers.after(this.d.roundIntro, () => this._ask(0));
  }

  /** The answer a side plays with: Hindi players get the Hindi word in Latin letters. */
  _answerFor(side, question) {
    return side.profile.language === LANGUAGE_HINDI ? question.answerHindi : question.answerEnglish;
  }

  _ask(index) {
    this.index = index;
    const question = this.questions[index];
    this.q = { question, open: true, answered: [], timers: [] };
    for (const side of this.s.sides) {
      this.s.emitTo(side, OUT.EM_QUESTION, {
        status: true,
        currentQuestion: index + 1,
        totalQuestion: this.questions.length,
        question: { id: question.id, image: question.images.map(emojiPicturePath), answer: this._answerFor(side, question) },
      });
    }
    this.q.timers.push(this.s.timers.countdown(this.d.emojiQuestionTime, {
      last: 0,
      onTick: (n) => this.s.emitAll(OUT.QUESTION_TIMER, { questionTimer: n }),
      onDone: () => this._close(),
    }));
    for (const side of this.s.sides) {
      if (!side.isBot) continue;
      const plan = bot.emojiPlan(this.s.rng, question.answerEnglish, this.d.emojiQuestionTime);
      if (plan) this.q.timers.push(this.s.timers.after(plan.delay, () => this._answer(side, question.answerEnglish)));
    }
  }

  _answer(side, text) {
    const q = this.q;
    if (!q || !q.open) return 'the question is over';
    if (q.answered.includes(side.id)) return 'already answered';
    const given = normalise(text);
    if (given !== q.question.answerEnglish && given !== q.question.answerHindi) return `"${text}" is not the answer`;
    q.answered.push(side.id);
    this.s.award(side, POINTS);
    const score = this.s.score(side);
    this.s.emitAll(OUT.EM_ANSWER, {
      status: true,
      playerId: side.id,
      correctAnswerCount: score.roundCorrect,
      gamePoints: score.gamePoints,
      playerEmojiAnswerCount: q.answered.length,
    });
    if (q.answered.length === this.s.sides.length) this._close();
    return true;
  }

  _close() {
    const q = this.q;
    if (!q.open) return;
    q.open = false;
    for (const t of q.timers) t.cancel();
    q.timers = [];
    if (this.index + 1 >= this.questions.length) {
      q.timers.push(this.s.timers.after(this.d.lastQuestionHold, () => this.s.roundOver()));
      return;
    }
    q.timers.push(this.s.timers.countdown(this.d.emojiPause, {
      last: 1,
      onTick: (n) => this.s.emitAll(OUT.EM_DELAY, { delayBetweenTwoEmojiQuestionTimer: n }),
      onDone: () => this._ask(this.index + 1),
    }));
  }

  handle(side, event, data) {
    if (event === 'checkGuessTheEmojiGameAnswer') {
      if (typeof data.answer !== 'string') return '"answer" is not a text';
      return this._answer(side, data.answer);
    }
    return 'not an event of the emoji game';
  }
}

module.exports = { EmojiRound, normalise };
