'use strict';
// Yes-or-No round: both players answer the same questions; an answer scores when it is the one
// the question expects. Per question: the question and its timer, the verdicts, the both-wrong
// line, a pause, then the Next Question phase in which both must press (or the time runs out).

const { OUT } = require('../wire');
const bot = require('../bot');

const POINTS = 10;
const YES = new Set(['Yes', 'yes', 'हाँ']);
const NO = new Set(['No', 'no', 'नहीं']);

function questionPayload(q) {
  return {
    id: q.id,
    questionEnglish: q.questionEnglish,
    EnglishAnswer: q.EnglishAnswer,
    commentsEnglish: q.commentsEnglish,
    questionHindi: q.questionHindi,
    HindiAnswer: q.HindiAnswer,
    commentsHindi: q.commentsHindi,
  };
}

class YesOrNoRound {
  constructor(session) {
    this.s = session;
    this.d = session.d;
    this.questions = session.ctx.questionDecks.draw(session.rng, 'yesOrNo', session.ctx.content.yesOrNo,
      session.sides.map((s) => s.id), this.d.yesOrNoQuestions);
    this.index = -1;
    this.q = null;
  }

  start() {
    this.s.timers.after(this.d.roundIntro, () => this._ask(0));
  }

  _ask(index) {
    this.index = index;
    const question = this.questions[index];
    this.q = {
      question,
      phase: 'open',
      verdicts: new Map(),   // side id -> answerAction payload, frozen when judged
      seen: new Map(this.s.sides.map((s) => [s.id, new Set()])), // viewer -> verdicts sent to them
      pressed: new Set(),
      timers: [],
    };
    this.s.emitAll(OUT.YN_QUESTION, {
      status: true,
      question: questionPayload(question),
      currentQuestion: index + 1,
      totalQuestion: this.questions.length,
    });
    this.q.timers.push(this.s.timers.countdown(this.d.yesOrNoQuestionTime, {
      last: 0,
      onTick: (n) => this.s.emitAll(OUT.QUESTION_TIMER, { questionTimer: n }),
      onDone: () => this._decide(),
    }));
    for (const side of this.s.sides) {
      if (!side.isBot) continue;
      const plan = bot.yesOrNoPlan(this.s.rng, question, this.d.yesOrNoQuestionTime);
      if (plan) this.q.timers.push(this.s.timers.after(plan.delay, () => this._answer(side, plan.answer)));
    }
  }

  _cancelTimers() {
    for (const t of this.q.timers) t.cancel();
    this.q.timers = [];
  }

  _answer(side, answer) {
    const q = this.q;
    if (!q || q.phase !== 'open') return 'the question is over';
    if (q.verdicts.has(side.id)) return 'already answered';
    const saidYes = YES.has(answer);
    if (!saidYes && !NO.has(answer)) return `"${answer}" is not a yes or a no`;
    const right = saidYes === (q.question.EnglishAnswer === 'Yes');
    if (right) this.s.award(side, POINTS);
    const score = this.s.score(side);
    q.verdicts.set(side.id, {
      status: right,
      answer: right,
      playerId: side.id,
      selectedOption: answer,
      correctAnswerCount: score.roundCorrect,
      gamePoints: score.gamePoints,
      botAnswer: side.isBot,
    });
    // A player sees their own verdict at once and the partner's only after answering, so that
    // the partner's verdict never gives the answer away.
    this._reveal(side, side);
    if (q.verdicts.has(this.s.other(side).id)) this._revealAll();
    if (this.s.sides.every((s) => q.verdicts.has(s.id))) this._decide();
    return true;
  }

  _reveal(viewer, about) {
    const seen = this.q.seen.get(viewer.id);
    if (seen.has(about.id) || !this.q.verdicts.has(about.id)) return;
    seen.add(about.id);
    this.s.emitTo(viewer, OUT.YN_ANSWER, this.q.verdicts.get(about.id));
  }

  _revealAll() {
    for (const viewer of this.s.sides) for (const about of this.s.sides) this._reveal(viewer, about);
  }

  _decide() {
    const q = this.q;
    if (q.phase !== 'open') return;
    q.phase = 'decided';
    this._cancelTimers();
    this._revealAll();
    const nobodyRight = !this.s.sides.some((s) => q.verdicts.get(s.id) && q.verdicts.get(s.id).status);
    this.s.emitAll(OUT.YN_BOTH_WRONG, { status: nobodyRight });
    if (this.index + 1 >= this.questions.length) {
      q.timers.push(this.s.timers.after(this.d.lastQuestionHold, () => this.s.roundOver()));
      return;
    }
    q.timers.push(this.s.timers.countdown(this.d.yesOrNoPause, {
      last: 1,
      onTick: (n) => this.s.emitAll(OUT.YN_DELAY, { delayBetweenTwoQuestionTimer: n }),
      onDone: () => this._nextQuestionPhase(),
    }));
  }

  _nextQuestionPhase() {
    const q = this.q;
    q.phase = 'next';
    const waitingSides = () => this.s.sides.filter((s) => !q.pressed.has(s.id));
    q.timers.push(this.s.timers.countdown(this.d.nextQuestionButton, {
      last: 0,
      onTick: (n) => {
        for (const side of waitingSides()) this.s.emitTo(side, OUT.YN_NEXT_BUTTON_TIMER, { timerForNextQuestionBTNTimer: n });
      },
      onDone: () => {
        q.phase = 'extra';
        // Whoever had not pressed now sees the reminder counting down to the new question; a
        // press during the extra wait does not bring the question sooner, so their count goes on.
        const reminded = waitingSides();
        q.timers.push(this.s.timers.countdown(this.d.nextQuestionExtraWait, {
          last: 0,
          onTick: (n) => {
            for (const side of reminded) this.s.emitTo(side, OUT.YN_EXTRA_WAIT_TIMER, { timerForNextQuestionWaitingBTNTimer: n });
          },
          onDone: () => this._advance(),
        }));
      },
    }));
    for (const side of this.s.sides) {
      if (side.isBot) q.timers.push(this.s.timers.after(bot.pressDelay(this.s.rng), () => this._press(side)));
    }
  }

  _press(side) {
    const q = this.q;
    if (!q || (q.phase !== 'next' && q.phase !== 'extra')) return 'the Next Question phase has not begun';
    if (q.pressed.has(side.id)) return 'already pressed';
    q.pressed.add(side.id);
    if (this.s.sides.every((s) => q.pressed.has(s.id))) this._advance();
    else this.s.emitTo(side, OUT.YN_WAITING_FOR_PARTNER, { status: true });
    return true;
  }

  _advance() {
    if (this.q.phase === 'done') return;
    this.q.phase = 'done';
    this._cancelTimers();
    this._ask(this.index + 1);
  }

  /** Client events of this round; returns true, or why the event was not taken. */
  handle(side, event, data) {
    if (event === 'checkYesOrNoGameAnswer') {
      if (typeof data.answer !== 'string') return '"answer" is not a text';
      return this._answer(side, data.answer);
    }
    if (event === 'nextQuestionButtonPressYesNoGame') return this._press(side);
    return 'not an event of the Yes-or-No game';
  }
}

module.exports = { YesOrNoRound, YES, NO };
