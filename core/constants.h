/*
 * Gathers the texts and numbers that must agree between the game screens, the network code and the
 * server. Everything is a static member, so no object is ever made. The numbers, game names and
 * event names are fixed at compile time, as views onto string literals that live as long as the
 * program and may be stored freely. Only the three network strings can change at run time; the
 * endpoint functions join the server base with a path on each call, so a change reaches the next
 * call but not a string already returned.
 */
#pragma once
// [SECTION] Constants                 numbers and texts shared by the game screens
// [SECTION] NetworkConstants          endpoints, built from the game server base URL
// [SECTION] RegisterEventsConstants   the 42 server event names, in registration order
// [SECTION] EmitEventsConstants       the client event names, bot variants included
//
// Event names are matched letter for letter, misspellings included.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vg {

// [SECTION] Constants
struct Constants {
  // Matches the three playable values of EnumGameplay (YesOrNo, Emoji, Tikora; DefaultNone is not
  // counted). Nothing ties the two together, so a new game there needs this number raised by hand.
  static constexpr std::int32_t TOTAL_CATEGORIES_OF_GAMES_IN_GAME_APP = 3;
  static constexpr std::int32_t EMOJI_TOTAL_NO_OF_HINTS = 3;
  static constexpr std::int32_t LENGTH_OFPLAYER_FIRST_NAME = 10;

  // The three game names follow no common style: camel case, one lower-case word, and words with
  // spaces. A string_view compares byte by byte, so "Tikora" or "guessTheEmoji" would not match.
  static constexpr std::string_view STRING_YES_OR_NO_GAME = "yesOrNoGame";
  static constexpr std::string_view STRING_TIKORA_GAME = "tikora";
  static constexpr std::string_view STRING_EMOJI_GAME = "guess the emoji";

  static constexpr std::string_view STRING_FOR_X_SYMBOL = "X";
  // Five code points but 15 bytes in UTF-8: size() on the Hindi texts counts bytes, not letters.
  static constexpr std::string_view STRING_LANGUAGE_HINDI = "हिंदी";

  // Yes and no each come capitalised, in lower case and in Hindi. Devanagari has no letter case,
  // so Hindi needs one form only.
  static constexpr std::string_view STRING_FOR_IN_YES_OR_NO_U = "Yes";
  static constexpr std::string_view STRING_FOR_IN_YES_OR_NO_L = "yes";
  // Spelt with the candrabindu sign (ँ). The common spelling with the dot (ं) looks nearly the
  // same but compares unequal.
  static constexpr std::string_view STRING_FOR_IN_YES_OR_NO_HINDI = "हाँ";
  static constexpr std::string_view STRING_FOR_NO_IN_YES_OR_NO_U = "No";
  static constexpr std::string_view STRING_FOR_NO_IN_YES_OR_NO_L = "no";
  static constexpr std::string_view STRING_FOR_NO_IN_YES_OR_NO_HINDI = "नहीं";
};

// [SECTION] NetworkConstants
// The build settings: the game server base URL (Socket.IO and the two HTTPS endpoints), the
// picture storage base URL (ends with '/'; every received picture path is appended to it as it is)
// and the host the connectivity monitor pings. Set once at start-up from the command line.
struct NetworkConstants {
  // Must not end with '/', since each endpoint function adds its own; otherwise the path would
  // start with "//". These are plain strings without a lock, so writing one while another thread
  // reads it is a data race. They are inline so that all source files including this header share
  // one copy.
  static inline std::string GAME_SERVER_BASE_URL = "http://127.0.0.1:3000";
  // Not derived from the server base: changing that one leaves this as it was. Without the final
  // '/', "pictures" and "a.png" would join as "picturesa.png".
  static inline std::string PROFILE_PIC_BASE_URL = "http://127.0.0.1:3000/pictures/";
  // A bare host, without scheme, port or path, and also set separately from the server base.
  static inline std::string PING_HOST = "127.0.0.1";

  // Returns a new string, so keep the string itself: a string_view of the result dangles once the
  // full expression ends. Unlike the two below, this path ends with '/'.
  static std::string SocketEndpoint() { return GAME_SERVER_BASE_URL + "/socket.io/"; }
  static std::string LikeProfileEndpoint() { return GAME_SERVER_BASE_URL + "/player_like_profile"; }
  static std::string ProfileDataEndpoint() { return GAME_SERVER_BASE_URL + "/player_profile_data"; }
};

// [SECTION] RegisterEventsConstants
struct RegisterEventsConstants {
  static constexpr std::string_view USER_CONNECT = "userConnect";
  static constexpr std::string_view GAME_SELECTION_DONE = "gameSelectionDoneAction";
  static constexpr std::string_view MATCHED_PLAYER_DISCONNECTED = "playerDissconnectedAction";
  static constexpr std::string_view PARTNER_SEARCHING_TIMER = "partnerSearchingTimerAction";
  static constexpr std::string_view MATCHING_PARTNER_PLAYER_FOUND = "playerFoundAction";
  static constexpr std::string_view PAIR_MATCH_START_DATA = "gameStartPlayerDataAction";
  static constexpr std::string_view GAME_ROUND_COUNTER_START = "counterStartAction";
  static constexpr std::string_view GAME_ROUND_COUNTER_OVER = "counterOverGameStartAction";
  // Four names begin with "delayBetweenTwo" and go on with Game, Question, Round or EmojiQuestion,
  // so a prefix is not enough to tell them apart.
  static constexpr std::string_view DELAY_TIME_BETWEEN_GAMEPLAY_ROUNDS =
      "delayBetweenTwoGameAction";
  static constexpr std::string_view PLAYER_EXIT_GAME_ROUND_ROOM = "playerExitRoomAction";
  static constexpr std::string_view PLAYER_WAIT_FOR_PARTNER_TO_PRESS_NEXTROUND_BTN =
      "playerWaitToPartnerPressBTNAction";
  static constexpr std::string_view NEXT_GAME_WILL_BE_PLAYED_ACTION = "nextGameWillPlayedAction";
  // Starts with a capital, unlike its neighbours; "gameOverAction" would not match.
  static constexpr std::string_view GAME_OVER_ACTION = "GameOverAction";
  // The constant is spelt correctly but its text is not ("Recived"), so search by the text when
  // following a packet.
  static constexpr std::string_view PLAY_AGAIN_REQUEST_RECEIVED = "playAgainRequestRecivedAction";
  static constexpr std::string_view PLAY_AGAIN_REQUEST_ACCEPTED = "playAgainRequestAcceptedAction";
  static constexpr std::string_view PLAY_AGAIN_REQUEST_REJECTED = "playAgainRequestRejectedAction";
  static constexpr std::string_view PLAY_AGAIN_REQUEST_TIMER = "playAgainRequestTimerAction";
  static constexpr std::string_view PLAY_AGAIN_REQUEST_PLAYER_LEFT = "opponentPlayerLeftAction";
  static constexpr std::string_view NEW_QUESTION_YES_OR_NO = "newQuestionInYesNoGameAction";
  static constexpr std::string_view YES_OR_NO_AND_EMOJI_QUESTION_TIMER = "questionTimerAction";
  static constexpr std::string_view ANSWER_ACTION = "answerAction";
  static constexpr std::string_view BOTH_PLAYERS_INCORRECT_ANSWER = "bothPlayerAnswerGivenAction";
  static constexpr std::string_view TIME_DELAY_BETWEEN_QUESTIONS = "delayBetweenTwoQuestionAction";
  static constexpr std::string_view TIME_FOR_NEXT_QUESTION_BUTTON = "timerForNextQuestionBTNAction";
  static constexpr std::string_view YES_OR_NO_GAMEPLAY_ROUND_OVER =
      "yesOrNoQuestionRoundOverAction";
  static constexpr std::string_view WAITING_RESPONSE_NEXT_QUESTION_BTN_PRESS =
      "waitingForPartnerToPressBtnYesNoGameAction";
  // Differs from timerForNextQuestionBTNAction only by "Waiting" in the middle.
  static constexpr std::string_view EXTRA_WAITING_TIME_NEXT_QUESTION_BTN_PRESS =
      "timerForNextQuestionWaitingBTNAction";
  static constexpr std::string_view ONLINE_PLAYER_NOT_FOUND = "playerNotFoundAction";
  static constexpr std::string_view TIKORA_GAME_SYMBOL_ACTION = "yourTikoraSymbolAction";
  static constexpr std::string_view TIKORA_UPDATE_BOARD_ACTION = "updateBoardAction";
  static constexpr std::string_view TIKORA_TURN_ACTION = "turnAction";
  static constexpr std::string_view TIKORA_TIMER_TURN_ACTION = "tikoraTimerAction";
  static constexpr std::string_view TIKORA_MATCH_ROUND_OVER_ACTION = "gameRoundOverAction";
  static constexpr std::string_view TIKORA_DELAY_BTW_MATCHES_ACTION = "delayBetweenTwoRoundAction";
  // Its ending differs from gameRoundOverAction above only in the case of one letter, so compare
  // whole names and keep the case.
  static constexpr std::string_view TIKORA_GAMEPLAY_BOTH_ROUND_OVER_ACTION =
      "TikoraGameRoundOverAction";
  static constexpr std::string_view EMOJI_GUESS_EMOJI_NEW_QUESTION_ACTION =
      "newQuestionForGuessTheEmojiGameAction";
  static constexpr std::string_view EMOJI_GAME_ENTERED_ANSWER_ACTION = "emojiAnswerAction";
  static constexpr std::string_view EMOJI_GAME_DELAY_BTW_TWO_EMOJI_QUESTION_ACTION =
      "delayBetweenTwoEmojiQuestionAction";
  static constexpr std::string_view EMOJI_GAME_ROUND_OVER_ACTION =
      "GuessTheEmojiQuestionRoundOverAction";
  static constexpr std::string_view RECEIVE_CHAT_MESSAGE = "reciveChatMessage";
  // The received pause and resume names; the client's own are timerPauseInGame and
  // timerResumeInGame, and the two pairs are not interchangeable.
  static constexpr std::string_view CHAT_GAME_PAUSE_ACTION = "gamePauseAction";
  static constexpr std::string_view CHAT_GAME_RESUME_ACTION = "gameResumeAction";
};

// [SECTION] EmitEventsConstants
struct EmitEventsConstants {
  static constexpr std::string_view PLAYER_GAME_SELECT = "playerGameSelect";
  static constexpr std::string_view CHECK_YES_OR_NO_ANSWER = "checkYesOrNoGameAnswer";
  static constexpr std::string_view EXIT_FROM_GAME_ROUND = "exitFromGame";
  // Four names have a twin whose text is the same plus "AI": this one, the Tikora move, the emoji
  // answer and the final result. The yes-or-no answer has none, so the suffix cannot be added to
  // just any name.
  static constexpr std::string_view EXIT_FROM_GAME_ROUND_AI = "exitFromGameAI";
  static constexpr std::string_view FINDING_NEW_PARTNER = "findNewPartener";
  // Not the twin of another name, although it ends in "AI", and it begins with a capital.
  static constexpr std::string_view PLAY_WITH_AI = "PlayWithAI";
  static constexpr std::string_view SEND_CHAT_MESSAGE = "sendChatMessage";
  static constexpr std::string_view NEXT_QUESTION_BTN_PRESS_YES_NO =
      "nextQuestionButtonPressYesNoGame";
  static constexpr std::string_view CHECK_MOVE_TIKORA_GAME_BOX_CLICK = "checkMoveTikoraGame";
  static constexpr std::string_view CHECK_MOVE_TIKORA_GAME_BOX_CLICK_AI = "checkMoveTikoraGameAI";
  static constexpr std::string_view TIME_PAUSE_IN_GAME = "timerPauseInGame";
  static constexpr std::string_view TIME_RESUME_IN_GAME = "timerResumeInGame";
  static constexpr std::string_view NEXT_GAMEROUND_START_BTN_PRESS = "nextGamePlayStartButtonPress";
  static constexpr std::string_view PLAY_AGAIN_REQUEST_SENT = "playAgainRequestSent";
  static constexpr std::string_view PLAY_AGAIN_REQUEST_ACCEPT = "playAgainRequestAccept";
  static constexpr std::string_view PLAY_AGAIN_REQUEST_REJECT = "playAgainRequestReject";
  static constexpr std::string_view CHECK_GUESS_THE_EMOJI_GAME_ANSWER =
      "checkGuessTheEmojiGameAnswer";
  static constexpr std::string_view CHECK_GUESS_THE_EMOJI_GAME_ANSWER_AI =
      "checkGuessTheEmojiGameAnswerAI";
  static constexpr std::string_view SHOW_GAME_RESULT_BTN_PRESS = "showFinalResultScreen";
  static constexpr std::string_view SHOW_GAME_RESULT_BTN_PRESS_AI = "showFinalResultScreenAI";
};

}  // namespace vg
