#include "net/network_listner.h"

#include "core/constants.h"
#include "core/static_data.h"
#include "net/network_manager.h"
#include "platform/scene/log.h"

namespace vg {

using E = RegisterEventsConstants;
using N = NetworkActionManager;

const std::array<ServerEventRoute, 42> SERVER_EVENT_ROUTES = {{
    {E::USER_CONNECT, &N::UserConnectData, "OnUserConnect"},
    {E::GAME_SELECTION_DONE, &N::GameSelectionDoneAction, "OnGameSelectedByPlayerDone"},
    {E::MATCHED_PLAYER_DISCONNECTED, &N::OnMatchedPlayerDisconnected,
     "OnMatchedPartnerDisconnected"},
    {E::PARTNER_SEARCHING_TIMER, &N::PartnerFindingTimerAction, "PartnerSearchingTimerEvent"},
    {E::MATCHING_PARTNER_PLAYER_FOUND, &N::MatchingPlayerFound, "PlayerFoundEvent"},
    {E::PAIR_MATCH_START_DATA, &N::PlayersPairDataAction, "GameStartDataEvent"},
    {E::GAME_ROUND_COUNTER_START, &N::GameRoundCounterStartAction, "CounterStartEvent"},
    {E::GAME_ROUND_COUNTER_OVER, &N::OnGameRoundTimerOverAction, "GameRoundCounterOver"},
    {E::DELAY_TIME_BETWEEN_GAMEPLAY_ROUNDS, &N::OnDelayBetweenGameplayRounds,
     "DelayBetweenGameplayRound"},
    {E::PLAYER_EXIT_GAME_ROUND_ROOM, &N::OnPlayerExitFromGameRoundRoom,
     "PlayerExitFromGameplayRound"},
    {E::PLAYER_WAIT_FOR_PARTNER_TO_PRESS_NEXTROUND_BTN, &N::OnWaitingForOpponentToClickNextRoundBtn,
     "OnWaitingForPlayerToClickNextRoundBtn"},
    {E::NEXT_GAME_WILL_BE_PLAYED_ACTION, &N::OnNextGameToBePlayed, "GettingNextGameToBePlayed"},
    {E::GAME_OVER_ACTION, &N::OnGameOverResult, "GetGameOverResult"},
    {E::PLAY_AGAIN_REQUEST_RECEIVED, &N::OnPlayAgainRequestReceived, "OnPlayAgainRequestReceived"},
    {E::PLAY_AGAIN_REQUEST_ACCEPTED, &N::OnPlayAgainRequestAccepted, "OnPlayAgainRequestAccepted"},
    {E::PLAY_AGAIN_REQUEST_REJECTED, &N::OnPlayAgainRequestDeclined, "OnPlayAgainRequestRejected"},
    {E::PLAY_AGAIN_REQUEST_TIMER, &N::OnPlayAgainRequestTimer, "OnPlayAgainRequestTimer"},
    {E::PLAY_AGAIN_REQUEST_PLAYER_LEFT, &N::OnPlayAgainRequestPlayerLeft,
     "OnPlayAgainRequestPlayerLeft"},
    {E::NEW_QUESTION_YES_OR_NO, &N::OnNewQuestionYesNoGameAction, "NewQuestionYesNoEvent"},
    {E::YES_OR_NO_AND_EMOJI_QUESTION_TIMER, &N::OnSetCurrentQuestionOrTurnTimerAction,
     "QuestionTimerEvent"},
    {E::ANSWER_ACTION, &N::OnAnswerResponseAction, "AnswerEvent"},
    {E::BOTH_PLAYERS_INCORRECT_ANSWER, &N::OnBothPlayersIncorrectAnswer, "BothPlayerAnsEvent"},
    {E::TIME_DELAY_BETWEEN_QUESTIONS, &N::OnAddingDelayBetweenQuestions, "QueDelayEvent"},
    {E::TIME_FOR_NEXT_QUESTION_BUTTON, &N::OnNextQuestionButtonTimer, "OnNextQuestionBtnTimer"},
    {E::YES_OR_NO_GAMEPLAY_ROUND_OVER, &N::OnYesNoGameplayRoundOver, "YesNoGameplayRoundOver"},
    {E::WAITING_RESPONSE_NEXT_QUESTION_BTN_PRESS, &N::OnWaitingNextQuestioBtnPress,
     "OnWaitingAfterNextQuestionBtnPress"},
    {E::EXTRA_WAITING_TIME_NEXT_QUESTION_BTN_PRESS, &N::OnExtraWaitingTimeNextQuestionBtnPress,
     "OnAddedWaitingNextQuestionBtnPress"},
    {E::ONLINE_PLAYER_NOT_FOUND, &N::OnMatchingPlayerNotFoundForGameplay,
     "OnPlayerNotFoundForGame"},
    {E::TIKORA_GAME_SYMBOL_ACTION, &N::OnTikoraAssignGameplaySymbol, "OnTikoraSymbolForGameplay"},
    {E::TIKORA_UPDATE_BOARD_ACTION, &N::OnTikoraUpdateBoardReceivingAction,
     "OnTikoraUpdateBoardActionReceived"},
    {E::TIKORA_TURN_ACTION, &N::OnTikoraChangeTurnAction, "OnTikoraChangeTurnActionReceived"},
    {E::TIKORA_TIMER_TURN_ACTION, &N::OnTikoraTimerTurnAction, "OnTikoraReceiveTimerTurnAction"},
    {E::TIKORA_MATCH_ROUND_OVER_ACTION, &N::OnTikoraMatchRoundOverAction,
     "OnTikoraMatchRoundOverAction"},
    {E::TIKORA_DELAY_BTW_MATCHES_ACTION, &N::OnTikoraDelayBtWMatchRoundsAction,
     "OnTikoraDelayBtwMatchRoundsAction"},
    {E::TIKORA_GAMEPLAY_BOTH_ROUND_OVER_ACTION, &N::OnTikoraGameplayBothRoundOverAction,
     "OnTikoraGamePlayRoundsOverAction"},
    {E::EMOJI_GUESS_EMOJI_NEW_QUESTION_ACTION, &N::OnEmojiReceiveNewQuestionGuessEmoji,
     "OnEmojiNewQuestionGuessEmoji"},
    {E::EMOJI_GAME_ENTERED_ANSWER_ACTION, &N::OnEmojiReceiveEnteredAnswerResponse,
     "OnEmojiEnteredAnswerResponseReceived"},
    {E::EMOJI_GAME_DELAY_BTW_TWO_EMOJI_QUESTION_ACTION, &N::OnEmojiGameReceiveDelayBtwQuestion,
     "OnEmojiGameDelayBtwQuestion"},
    {E::EMOJI_GAME_ROUND_OVER_ACTION, &N::OnEmojiGameplayRoundOverAction,
     "OnEmojiGameRoundOverAction"},
    {E::RECEIVE_CHAT_MESSAGE, &N::OnReceivingChatMessage, "OnChatMessageReceived"},
    {E::CHAT_GAME_PAUSE_ACTION, &N::OnGamePauseOnChat, "OnGamePauseOnChat"},
    {E::CHAT_GAME_RESUME_ACTION, &N::OnGameResumeAfterChat, "OnGameResumeAfterChat"},
}};

void NetworkListner::OnEnable() {
  // Only this subscription follows activation; the socket handlers are registered per connection.
  Subscribe<&NetworkListner::LinkToNetworkManager>(
      NetworkActionManager::Get().OnSuccessfulConnectionToServer);
}

void NetworkListner::LinkToNetworkManager() {
  if (!networkManager) return;
  socket = networkManager->socketManager;
  RegisterAllListners();
}

bool NetworkListner::OwnPlayerKnown() {
  return StaticData::userDataStaticObject && !StaticData::userDataStaticObject->User_Id.empty();
}

void NetworkListner::RegisterAllListners() {
  if (!socket) return;
  // Registration replaces by name, so a socket that reconnected by itself and reports a second
  // connect still handles each event once.
  for (const ServerEventRoute& route : SERVER_EVENT_ROUTES) {
    socket->On(route.event, [this, &route](const SocketArgs& args) {
      auto& channel = NetworkActionManager::Get().*route.channel;
      log::TraceIf(isLogsEnable, "NetworkListner", std::string(route.listenerMethod));
      if (!OwnPlayerKnown() && route.event != E::USER_CONNECT) {
        // Every other event is about a session of the own player, and every id compared with
        // the own one would match an empty id.
        log::Warn("NetworkListner",
                  std::string(route.event) + " before the own player is known; ignored");
        return;
      }
      if (channel.HasHandlers()) channel.Publish(args);
    });
  }
}

}  // namespace vg
