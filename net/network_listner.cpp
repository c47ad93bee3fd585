/*
 * Takes in the server's events, filters them and publishes the accepted ones on the hub.
 * SERVER_EVENT_ROUTES gives each event its channel, trace name, stage and, for some, the path to a
 * player id. After a successful connection LinkToNetworkManager takes the socket and
 * RegisterAllListners hangs one callback per route on it. On arrival the callback asks WhyIgnored,
 * and an empty reason lets the arguments through unchanged. The open screens and the player
 * records in StaticData decide at that moment, so the same event can pass at one time and be
 * ignored at another.
 */
#include "net/network_listner.h"

#include <span>

#include "core/action_manager.h"
#include "core/constants.h"
#include "core/static_data.h"
#include "net/network_manager.h"
#include "platform/json/json.h"
#include "platform/scene/log.h"

namespace vg {

using E = RegisterEventsConstants;
using N = NetworkActionManager;

namespace {
// Short names for the table. ANY is written out only in rows that also give a player id path,
// because the path is the field after the stage; it sets no condition on the screen.
constexpr EventStage ANY = EventStage::Any;
constexpr EventStage PAIR_GREETING = EventStage::PairGreeting;
constexpr EventStage SESSION = EventStage::Session;
constexpr EventStage GAME_OVER = EventStage::GameOver;
}  // namespace

// The size must follow the rows: a row too many does not compile, and one too few would leave a
// default route at the end that registration still walks. A path with a dot, such as
// "playerData.playerId", leads into a nested object.
const std::array<ServerEventRoute, 42> SERVER_EVENT_ROUTES = {{
    {E::USER_CONNECT, &N::UserConnectData, "OnUserConnect"},
    {E::GAME_SELECTION_DONE, &N::GameSelectionDoneAction, "OnGameSelectedByPlayerDone", ANY,
     "playerId"},
    {E::MATCHED_PLAYER_DISCONNECTED, &N::OnMatchedPlayerDisconnected,
     "OnMatchedPartnerDisconnected"},
    {E::PARTNER_SEARCHING_TIMER, &N::PartnerFindingTimerAction, "PartnerSearchingTimerEvent"},
    {E::MATCHING_PARTNER_PLAYER_FOUND, &N::MatchingPlayerFound, "PlayerFoundEvent"},
    {E::PAIR_MATCH_START_DATA, &N::PlayersPairDataAction, "GameStartDataEvent", PAIR_GREETING},
    {E::GAME_ROUND_COUNTER_START, &N::GameRoundCounterStartAction, "CounterStartEvent",
     PAIR_GREETING},
    {E::GAME_ROUND_COUNTER_OVER, &N::OnGameRoundTimerOverAction, "GameRoundCounterOver",
     PAIR_GREETING},
    {E::DELAY_TIME_BETWEEN_GAMEPLAY_ROUNDS, &N::OnDelayBetweenGameplayRounds,
     "DelayBetweenGameplayRound", SESSION},
    {E::PLAYER_EXIT_GAME_ROUND_ROOM, &N::OnPlayerExitFromGameRoundRoom,
     "PlayerExitFromGameplayRound", ANY, "playerId"},
    {E::PLAYER_WAIT_FOR_PARTNER_TO_PRESS_NEXTROUND_BTN, &N::OnWaitingForOpponentToClickNextRoundBtn,
     "OnWaitingForPlayerToClickNextRoundBtn", SESSION},
    {E::NEXT_GAME_WILL_BE_PLAYED_ACTION, &N::OnNextGameToBePlayed, "GettingNextGameToBePlayed",
     SESSION},
    {E::GAME_OVER_ACTION, &N::OnGameOverResult, "GetGameOverResult", SESSION},
    {E::PLAY_AGAIN_REQUEST_RECEIVED, &N::OnPlayAgainRequestReceived, "OnPlayAgainRequestReceived",
     GAME_OVER, "playerId"},
    {E::PLAY_AGAIN_REQUEST_ACCEPTED, &N::OnPlayAgainRequestAccepted, "OnPlayAgainRequestAccepted",
     GAME_OVER},
    {E::PLAY_AGAIN_REQUEST_REJECTED, &N::OnPlayAgainRequestDeclined, "OnPlayAgainRequestRejected",
     GAME_OVER, "playerId"},
    {E::PLAY_AGAIN_REQUEST_TIMER, &N::OnPlayAgainRequestTimer, "OnPlayAgainRequestTimer",
     GAME_OVER},
    {E::PLAY_AGAIN_REQUEST_PLAYER_LEFT, &N::OnPlayAgainRequestPlayerLeft,
     "OnPlayAgainRequestPlayerLeft", GAME_OVER},
    {E::NEW_QUESTION_YES_OR_NO, &N::OnNewQuestionYesNoGameAction, "NewQuestionYesNoEvent", SESSION},
    {E::YES_OR_NO_AND_EMOJI_QUESTION_TIMER, &N::OnSetCurrentQuestionOrTurnTimerAction,
     "QuestionTimerEvent", SESSION},
    {E::ANSWER_ACTION, &N::OnAnswerResponseAction, "AnswerEvent", SESSION, "playerId"},
    {E::BOTH_PLAYERS_INCORRECT_ANSWER, &N::OnBothPlayersIncorrectAnswer, "BothPlayerAnsEvent",
     SESSION},
    {E::TIME_DELAY_BETWEEN_QUESTIONS, &N::OnAddingDelayBetweenQuestions, "QueDelayEvent", SESSION},
    {E::TIME_FOR_NEXT_QUESTION_BUTTON, &N::OnNextQuestionButtonTimer, "OnNextQuestionBtnTimer",
     SESSION},
    {E::YES_OR_NO_GAMEPLAY_ROUND_OVER, &N::OnYesNoGameplayRoundOver, "YesNoGameplayRoundOver",
     SESSION},
    {E::WAITING_RESPONSE_NEXT_QUESTION_BTN_PRESS, &N::OnWaitingNextQuestioBtnPress,
     "OnWaitingAfterNextQuestionBtnPress", SESSION},
    {E::EXTRA_WAITING_TIME_NEXT_QUESTION_BTN_PRESS, &N::OnExtraWaitingTimeNextQuestionBtnPress,
     "OnAddedWaitingNextQuestionBtnPress", SESSION},
    {E::ONLINE_PLAYER_NOT_FOUND, &N::OnMatchingPlayerNotFoundForGameplay,
     "OnPlayerNotFoundForGame"},
    {E::TIKORA_GAME_SYMBOL_ACTION, &N::OnTikoraAssignGameplaySymbol, "OnTikoraSymbolForGameplay",
     SESSION},
    {E::TIKORA_UPDATE_BOARD_ACTION, &N::OnTikoraUpdateBoardReceivingAction,
     "OnTikoraUpdateBoardActionReceived", SESSION},
    {E::TIKORA_TURN_ACTION, &N::OnTikoraChangeTurnAction, "OnTikoraChangeTurnActionReceived",
     SESSION, "playerData.playerId"},
    {E::TIKORA_TIMER_TURN_ACTION, &N::OnTikoraTimerTurnAction, "OnTikoraReceiveTimerTurnAction",
     SESSION},
    {E::TIKORA_MATCH_ROUND_OVER_ACTION, &N::OnTikoraMatchRoundOverAction,
     "OnTikoraMatchRoundOverAction", SESSION},
    {E::TIKORA_DELAY_BTW_MATCHES_ACTION, &N::OnTikoraDelayBtWMatchRoundsAction,
     "OnTikoraDelayBtwMatchRoundsAction", SESSION},
    {E::TIKORA_GAMEPLAY_BOTH_ROUND_OVER_ACTION, &N::OnTikoraGameplayBothRoundOverAction,
     "OnTikoraGamePlayRoundsOverAction", SESSION},
    {E::EMOJI_GUESS_EMOJI_NEW_QUESTION_ACTION, &N::OnEmojiReceiveNewQuestionGuessEmoji,
     "OnEmojiNewQuestionGuessEmoji", SESSION},
    {E::EMOJI_GAME_ENTERED_ANSWER_ACTION, &N::OnEmojiReceiveEnteredAnswerResponse,
     "OnEmojiEnteredAnswerResponseReceived", SESSION, "playerId"},
    {E::EMOJI_GAME_DELAY_BTW_TWO_EMOJI_QUESTION_ACTION, &N::OnEmojiGameReceiveDelayBtwQuestion,
     "OnEmojiGameDelayBtwQuestion", SESSION},
    {E::EMOJI_GAME_ROUND_OVER_ACTION, &N::OnEmojiGameplayRoundOverAction,
     "OnEmojiGameRoundOverAction", SESSION},
    {E::RECEIVE_CHAT_MESSAGE, &N::OnReceivingChatMessage, "OnChatMessageReceived", SESSION,
     "chatData.playerId"},
    {E::CHAT_GAME_PAUSE_ACTION, &N::OnGamePauseOnChat, "OnGamePauseOnChat", SESSION},
    {E::CHAT_GAME_RESUME_ACTION, &N::OnGameResumeAfterChat, "OnGameResumeAfterChat", SESSION},
}};

void NetworkListner::OnEnable() {
  // Only this subscription follows activation; the socket handlers are registered per connection.
  Subscribe<&NetworkListner::LinkToNetworkManager>(
      NetworkActionManager::Get().OnSuccessfulConnectionToServer);
}

void NetworkListner::LinkToNetworkManager() {
  if (!networkManager) return;
  // Has to be set before the registration, which works on this member and returns at once when it
  // is null.
  socket = networkManager->socketManager;
  RegisterAllListners();
}

// A missing record and a record with an empty id both count as unknown.
bool NetworkListner::OwnPlayerKnown() {
  return StaticData::userDataStaticObject && !StaticData::userDataStaticObject->User_Id.empty();
}

namespace {

// What a stage demands: one of the panels must be shown, and an empty span demands nothing. The
// name only completes the "outside ..." reason in the log.
struct StageScreens {
  const char* name;
  std::span<const UIPanelEnum> panels;
};

StageScreens ScreensOf(EventStage stage) {
  // The arrays are static because the returned span only points at them; plain locals would be
  // gone once the function returns.
  static constexpr UIPanelEnum PAIRING[] = {UIPanelEnum::PairMatchingPanel};
  // Either panel will do, so the events of a session also pass while the result of a round is
  // shown.
  static constexpr UIPanelEnum ROUNDS[] = {UIPanelEnum::GamePlayPanel,
                                           UIPanelEnum::ResultGameplayRoundOverPanel};
  static constexpr UIPanelEnum OVER[] = {UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel};
  switch (stage) {
    case EventStage::PairGreeting:
      return {"the pair's greeting", PAIRING};
    case EventStage::Session:
      return {"a session", ROUNDS};
    case EventStage::GameOver:
      return {"the game over against a person", OVER};
    case EventStage::Any:
      break;
  }
  return {"", {}};
}

// The own player or the opponent, named by an id that is not empty: a record that was never
// filled names nobody.
bool NamesAPlayer(const std::string& id) {
  // Without this test an empty id would equal the empty id of an unfilled record and be accepted.
  if (id.empty()) return false;
  // Only the current kind of opponent counts: in bot play the id of a human partner is refused,
  // and against a person the bot's id is.
  const std::string& opponent =
      StaticData::isPlayingWithBot ? StaticData::Bot().botUser_Id : StaticData::Partner().User_Id;
  return id == StaticData::Own().User_Id || id == opponent;
}

}  // namespace

// Returns the reason to ignore an event, or an empty string to accept it. The checks run in order:
// own player known, fitting screen open, id naming one of the two players. The first that fails
// supplies the reason, so a chat message that arrives too early is reported as "before the own
// player is known" whatever screen is open.
std::string NetworkListner::WhyIgnored(const ServerEventRoute& route, const SocketArgs& args) {
  // Exempt from all checks, or it could not get through while the own player is still unknown.
  if (route.event == E::USER_CONNECT) return {};
  // Every other event is about a session of the own player, and every id compared with the own
  // one would match an empty id.
  if (!OwnPlayerKnown()) return "before the own player is known";
  const StageScreens screens = ScreensOf(route.stage);
  // A stage without panels starts out as fulfilled; otherwise a single shown panel is enough. If
  // nobody answers the question, the panel counts as hidden and the event is ignored.
  bool onScreen = screens.panels.empty();
  for (UIPanelEnum panel : screens.panels)
    onScreen = onScreen || ActionManager::Get().CheckIfUIPanelIsEnabled.AskOr(false, panel);
  if (!onScreen) return std::string("outside ") + screens.name;
  if (route.playerIdPath.empty()) return {};
  // The id is looked up in the first argument only, read as JSON.
  JsonNode id = JsonNode::Parse(FirstArgText(args));
  // Goes one key deeper per pass. For "chatData.playerId" the dot is at 8, so the first pass
  // enters "chatData" and leaves "playerId"; the second finds no dot, takes the whole rest as the
  // key and empties the path, which ends the loop.
  for (std::string_view path = route.playerIdPath; !path.empty();) {
    const std::size_t dot = path.find('.');
    id = id[path.substr(0, dot)];
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  }
  // The quoted id is cut to 80 characters, so a long value from the server cannot flood the log.
  if (!NamesAPlayer(id.Text()))
    return "naming neither player (\"" + id.Text().substr(0, 80) + "\")";
  return {};
}

void NetworkListner::RegisterAllListners() {
  if (!socket) return;
  // Registration replaces by name, so a socket that reconnected by itself and reports a second
  // connect still handles each event once.
  for (const ServerEventRoute& route : SERVER_EVENT_ROUTES) {
    // Holding the route by reference works because the table lives as long as the program. The
    // captured this requires the component to outlive the callbacks on the socket.
    socket->On(route.event, [this, &route](const SocketArgs& args) {
      // The table stores a pointer to a hub member, which is resolved to the actual channel here
      // when the event arrives.
      auto& channel = NetworkActionManager::Get().*route.channel;
      // Traced before the filter, so an ignored event leaves its listener name in the trace as
      // well as the warning.
      log::TraceIf(isLogsEnable, "NetworkListner", route.listenerMethod);
      if (const std::string why = WhyIgnored(route, args); !why.empty()) {
        log::Warn("NetworkListner", std::string(route.event) + " " + why + "; ignored");
        return;
      }
      // An accepted event without a subscriber is dropped; it is not kept for a handler that
      // subscribes later.
      if (channel.HasHandlers()) channel.Publish(args);
    });
  }
}

}  // namespace vg
