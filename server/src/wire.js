'use strict';
// The wire format: event names and the one-JSON-text argument that every event carries.

const GAME = Object.freeze({
  YES_OR_NO: 'yesOrNoGame',
  TIKORA: 'tikora',
  EMOJI: 'guess the emoji',
});
const GAMES = Object.freeze([GAME.YES_OR_NO, GAME.TIKORA, GAME.EMOJI]);

const LANGUAGE_HINDI = 'हिंदी';
const LANGUAGE_ENGLISH = 'English';

// Events the server sends.
const OUT = Object.freeze({
  USER_CONNECT: 'userConnect',
  GAME_SELECTION_DONE: 'gameSelectionDoneAction',
  PLAYER_DISCONNECTED: 'playerDissconnectedAction',
  SEARCH_TIMER: 'partnerSearchingTimerAction',
  PLAYER_FOUND: 'playerFoundAction',
  PLAYER_NOT_FOUND: 'playerNotFoundAction',
  GAME_START_DATA: 'gameStartPlayerDataAction',
  COUNTER_START: 'counterStartAction',
  COUNTER_OVER: 'counterOverGameStartAction',
  DELAY_BETWEEN_GAMES: 'delayBetweenTwoGameAction', // known to the module, which ignores it; never sent
  PLAYER_EXIT_ROOM: 'playerExitRoomAction',
  WAIT_FOR_PARTNER_NEXT_ROUND: 'playerWaitToPartnerPressBTNAction',
  NEXT_GAME: 'nextGameWillPlayedAction',
  GAME_OVER: 'GameOverAction',
  PLAY_AGAIN_RECEIVED: 'playAgainRequestRecivedAction',
  PLAY_AGAIN_ACCEPTED: 'playAgainRequestAcceptedAction',
  PLAY_AGAIN_REJECTED: 'playAgainRequestRejectedAction',
  PLAY_AGAIN_TIMER: 'playAgainRequestTimerAction',
  OPPONENT_LEFT: 'opponentPlayerLeftAction',
  YN_QUESTION: 'newQuestionInYesNoGameAction',
  QUESTION_TIMER: 'questionTimerAction',
  YN_ANSWER: 'answerAction',
  YN_BOTH_WRONG: 'bothPlayerAnswerGivenAction',
  YN_DELAY: 'delayBetweenTwoQuestionAction',
  YN_NEXT_BUTTON_TIMER: 'timerForNextQuestionBTNAction',
  YN_ROUND_OVER: 'yesOrNoQuestionRoundOverAction',
  YN_WAITING_FOR_PARTNER: 'waitingForPartnerToPressBtnYesNoGameAction',
  YN_EXTRA_WAIT_TIMER: 'timerForNextQuestionWaitingBTNAction',
  TK_SYMBOL: 'yourTikoraSymbolAction',
  TK_UPDATE_BOARD: 'updateBoardAction',
  TK_TURN: 'turnAction',
  TK_TIMER: 'tikoraTimerAction',
  TK_MATCH_OVER: 'gameRoundOverAction',
  TK_DELAY: 'delayBetweenTwoRoundAction',
  TK_ROUND_OVER: 'TikoraGameRoundOverAction',
  EM_QUESTION: 'newQuestionForGuessTheEmojiGameAction',
  EM_ANSWER: 'emojiAnswerAction',
  EM_DELAY: 'delayBetweenTwoEmojiQuestionAction',
  EM_ROUND_OVER: 'GuessTheEmojiQuestionRoundOverAction',
  CHAT_RECEIVE: 'reciveChatMessage',
  GAME_PAUSE: 'gamePauseAction',
  GAME_RESUME: 'gameResumeAction',
});

// Events the server accepts. `bot` says which kind of game an event name belongs to:
// true for the bot variants, false for the names that have a bot variant, absent otherwise.
// Both exit names are taken in every kind of game: leaving is never refused.
const IN = Object.freeze({
  playerGameSelect: {},
  checkYesOrNoGameAnswer: {},
  exitFromGame: {},
  exitFromGameAI: {},
  findNewPartener: {},
  PlayWithAI: {},
  sendChatMessage: {},
  nextQuestionButtonPressYesNoGame: {},
  checkMoveTikoraGame: { bot: false },
  checkMoveTikoraGameAI: { bot: true },
  timerPauseInGame: {},
  timerResumeInGame: {},
  nextGamePlayStartButtonPress: {},
  playAgainRequestSent: {},
  playAgainRequestAccept: {},
  playAgainRequestReject: {},
  checkGuessTheEmojiGameAnswer: { bot: false },
  checkGuessTheEmojiGameAnswerAI: { bot: true },
  showFinalResultScreen: { bot: false },
  showFinalResultScreenAI: { bot: true },
});

/** The bot variant and the plain name share one handler; this gives the plain name. */
function baseName(event) {
  return event.endsWith('AI') && event !== 'PlayWithAI' ? event.slice(0, -2) : event;
}

/**
 * Reads the argument list of a client event: exactly one text holding a JSON object.
 * Returns { data } or { error } with a reason for the log.
 */
function parsePayload(args) {
  if (args.length < 1) return { error: 'no argument' };
  const [first] = args;
  if (typeof first !== 'string') return { error: `argument is a ${typeof first}, not a JSON text` };
  if (first.length > 64 * 1024) return { error: 'argument longer than 64 KiB' };
  let data;
  try {
    data = JSON.parse(first);
  } catch {
    return { error: 'argument is not JSON' };
  }
  if (data === null || typeof data !== 'object' || Array.isArray(data)) {
    return { error: 'argument is not a JSON object' };
  }
  return { data };
}

/** Serialises a payload the way every server event carries it. */
function emit(socket, event, payload) {
  if (socket && socket.connected) socket.emit(event, JSON.stringify(payload));
}

/**
 * A client's value as a log line may show it: texts cut short, containers only named. A client
 * chooses the value, so it is never serialised whole (a deep one overflows the stack of
 * JSON.stringify, a long one floods the log).
 */
function brief(value) {
  if (typeof value === 'string') return JSON.stringify(value.length > 80 ? `${value.slice(0, 80)}…` : value);
  if (value === null) return 'null';
  if (Array.isArray(value)) return `an array of ${value.length}`;
  if (typeof value === 'object') return 'an object';
  return String(value);
}

const isText = (v) => typeof v === 'string';
const isIndex = (v, min, max) => Number.isInteger(v) && v >= min && v <= max;

module.exports = {
  GAME, GAMES, LANGUAGE_HINDI, LANGUAGE_ENGLISH, OUT, IN, baseName, parsePayload, emit, brief, isText, isIndex,
};
