'use strict';
// The keys and types of every server event, as the module reads them. Every event a test client
// receives is checked against this table, so a test that plays a game checks every payload.

const s = 'string';
const i = 'integer';
const n = 'number';
const b = 'boolean';
const arrayOf = (item) => ({ arrayOf: item });

const pointsEntry = {
  playerId: s, playerIsBot: b, gamePoints: i, correctAnswerCount: i,
  yesOrNoGamePoints: i, emojiGamePoints: i, tikoraGamePoints: i, lastPlayedGame: s,
};
const roundOver = { status: b, playerData: arrayOf({ ...pointsEntry, currentPlayingGame: s }) };

const EVENTS = {
  userConnect: {
    user: arrayOf({
      user_id: s, profile_photo: s, gender: s, interest: s, user_status: s, player_name_en: s, player_name_hi: s,
      age: i, city_name_en: s, city_name_hi: s, language: s, total_played_game: i, total_win_game: i,
    }),
  },
  gameSelectionDoneAction: { playerId: s, selectedGameName: s },
  playerDissconnectedAction: { status: b },
  partnerSearchingTimerAction: { timer: n },
  playerFoundAction: {
    playerData: {
      playerId: s, playerName: s, playerNameHindi: s, playerGender: s, playerOppositionGender: s, profile_pic: s,
      age: i, city_name: s, city_name_hindi: s, language: s, total_played_game: i, total_win_game: i, userLike: b, ex_partner: b,
    },
  },
  playerNotFoundAction: { status: b, BotPlayerName: s, BotPlayerGender: s },
  gameStartPlayerDataAction: { status: b, playerData: arrayOf(pointsEntry) },
  counterStartAction: { gameStart: n, StartFirstGame: s },
  counterOverGameStartAction: { status: b },
  playerExitRoomAction: { status: b, playerId: s },
  playerWaitToPartnerPressBTNAction: { status: b },
  nextGameWillPlayedAction: { StartNextGame: s },
  GameOverAction: {
    status: b,
    playerData: arrayOf({ playerId: s, gamePoints: i, yesOrNoGamePoints: i, tikoraGamePoints: i, emojiGamePoints: i, lastPlayedGame: s }),
    BothPlayerTotalPlayed: i,
    historyPlayer1: { playerId: s, won: i },
    historyPlayer2: { playerId: s, won: i },
  },
  playAgainRequestRecivedAction: { status: b, playerId: s },
  playAgainRequestAcceptedAction: { status: b },
  playAgainRequestRejectedAction: { status: b, playerId: s },
  playAgainRequestTimerAction: { playAgainRequestTimer: i },
  opponentPlayerLeftAction: { status: b },
  newQuestionInYesNoGameAction: {
    status: b,
    question: { id: i, questionEnglish: s, EnglishAnswer: s, commentsEnglish: s, questionHindi: s, HindiAnswer: s, commentsHindi: s },
    currentQuestion: i,
    totalQuestion: i,
  },
  questionTimerAction: { questionTimer: n },
  answerAction: { status: b, answer: b, playerId: s, selectedOption: s, correctAnswerCount: i, gamePoints: i, botAnswer: b },
  bothPlayerAnswerGivenAction: { status: b },
  delayBetweenTwoQuestionAction: { delayBetweenTwoQuestionTimer: i },
  timerForNextQuestionBTNAction: { timerForNextQuestionBTNTimer: i },
  yesOrNoQuestionRoundOverAction: roundOver,
  waitingForPartnerToPressBtnYesNoGameAction: { status: b },
  timerForNextQuestionWaitingBTNAction: { timerForNextQuestionWaitingBTNTimer: i },
  yourTikoraSymbolAction: { playerData: arrayOf({ ...pointsEntry, symbol: s }), tikoraRound: i },
  updateBoardAction: { status: b, index: i, symbol: s },
  turnAction: { playerData: { playerId: s, symbol: s } },
  tikoraTimerAction: { tikoraTimer: n },
  gameRoundOverAction: { status: b, message: s, Winner: arrayOf(i), playerData: 'object' },
  delayBetweenTwoRoundAction: { delayBetweenTwoRoundTimer: i },
  TikoraGameRoundOverAction: { status: b, playerData: arrayOf({ ...pointsEntry, currentPlayingGame: s, symbol: s }) },
  newQuestionForGuessTheEmojiGameAction: {
    status: b, currentQuestion: i, totalQuestion: i, question: { id: i, image: arrayOf(s), answer: s },
  },
  emojiAnswerAction: { status: b, playerId: s, correctAnswerCount: i, gamePoints: i, playerEmojiAnswerCount: i },
  delayBetweenTwoEmojiQuestionAction: { delayBetweenTwoEmojiQuestionTimer: i },
  GuessTheEmojiQuestionRoundOverAction: roundOver,
  reciveChatMessage: { chatData: { playerId: s } },
  gamePauseAction: { status: b },
  gameResumeAction: { status: b },
};

function typeOk(value, type) {
  switch (type) {
    case 'string': return typeof value === 'string';
    case 'number': return typeof value === 'number' && Number.isFinite(value);
    case 'integer': return Number.isInteger(value);
    case 'boolean': return typeof value === 'boolean';
    case 'object': return value !== null && typeof value === 'object' && !Array.isArray(value);
    default: return false;
  }
}

/** Problems of one value against a schema, as texts naming the key path. */
function check(value, schema, where = '') {
  if (typeof schema === 'string') return typeOk(value, schema) ? [] : [`${where || 'value'}: expected ${schema}, got ${JSON.stringify(value)}`];
  if (schema.arrayOf) {
    if (!Array.isArray(value)) return [`${where}: expected an array`];
    return value.flatMap((v, k) => check(v, schema.arrayOf, `${where}[${k}]`));
  }
  if (!typeOk(value, 'object')) return [`${where || 'payload'}: expected an object`];
  return Object.entries(schema).flatMap(([key, sub]) => (key in value ? check(value[key], sub, where ? `${where}.${key}` : key) : [`${where ? `${where}.` : ''}${key}: missing`]));
}

module.exports = { EVENTS, check };
