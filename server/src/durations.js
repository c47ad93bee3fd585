'use strict';
// Every length of time the server uses, in game seconds (scaled by --speed).

const DURATIONS = Object.freeze({
  searchTick: 1,            // "partnerSearchingTimerAction" period
  minSearchBeforePair: 3,   // two searchers are paired no sooner than this after the later one began
  anyPartnerAfter: 8,       // until then only two whose interests suit each other are paired
  botAfter: 15,             // default of --bot-after
  challengeWait: 30,        // how long a challenge waits for the named partner
  pairReveal: 3,            // "playerFoundAction" -> "gameStartPlayerDataAction"
  botAccepted: 0.5,         // "PlayWithAI" -> "gameStartPlayerDataAction"
  greeting: 1,              // "gameStartPlayerDataAction" -> first "counterStartAction"
  startCountdown: 5,        // "counterStartAction" 5..1, then "counterOverGameStartAction"
  roundIntro: 1,            // the gameplay screen opens -> first question or turn
  yesOrNoQuestions: 5,
  yesOrNoQuestionTime: 15,  // "questionTimerAction" 15..0
  yesOrNoPause: 3,          // "delayBetweenTwoQuestionAction" 3..1
  nextQuestionButton: 10,   // "timerForNextQuestionBTNAction" 10..0
  nextQuestionExtraWait: 5, // "timerForNextQuestionWaitingBTNAction" 5..0, then the question comes anyway
  lastQuestionHold: 3,      // last verdict -> round over
  tikoraMatches: 3,
  tikoraTurnTime: 10,       // "tikoraTimerAction" 10..0, then the server plays the turn
  tikoraResultHold: 2,      // match over -> first "delayBetweenTwoRoundAction"
  tikoraMatchPause: 5,      // "delayBetweenTwoRoundAction" 5..1
  tikoraLastHold: 6,        // third match over -> round over; the client shows that result 3.5 s in
  emojiQuestions: 5,
  emojiQuestionTime: 40,
  emojiPause: 3,            // "delayBetweenTwoEmojiQuestionAction" 3..1
  nextRoundWait: 60,        // longest wait for both "Next Round" presses
  resultWait: 60,           // longest wait for both "Show Result" presses
  playAgainTime: 15,        // "playAgainRequestTimerAction" 15..0
  playAgainStart: 1,        // accepted -> the new session's "gameStartPlayerDataAction"
  chatPauseBudget: 30,      // pause time of one member per round, all their chat pauses together
});

module.exports = { DURATIONS };
