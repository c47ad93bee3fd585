/*
 * Joins the network code and the game code through typed channels on one shared object, so that
 * neither side needs a pointer to the other. A server event goes from the listener through its
 * channel to the game code that subscribed, and a client message goes the opposite way to the
 * emitter. Each channel adds itself to the object's own list while it is constructed, so the order
 * of the declarations below is also the order of that list. A reader of Channels() can therefore
 * walk the whole hub without naming a member.
 */
#pragma once
// NetworkActionManager: the hub of network traffic. One member per channel, in table order:
//
// [SECTION] Control              5 channels: socket control and the host app
// [SECTION] Server events        42 channels, each the raw argument list of one server event; they
//                                start empty and the listener publishes only when one has a handler
// [SECTION] Client messages      17 channels, each turned into one Socket.IO message by the emitter
#include <cstdint>
#include <string>

#include "core/hub_channel.h"
#include "platform/socketio/socket_args.h"

namespace vg {

struct NetworkActionManager {
  NetworkActionManager() = default;
  // The list entries hold the addresses of this object's channels. A copy would carry entries that
  // still point into the original, so copying is ruled out here as it is in HubChannel.
  NetworkActionManager(const NetworkActionManager&) = delete;
  NetworkActionManager& operator=(const NetworkActionManager&) = delete;

  // The hub is built on the first call, whichever code makes it, so channels exist before anyone
  // can subscribe or publish through Get(). Later calls return the same object.
  static NetworkActionManager& Get() {
    static NetworkActionManager hub;
    return hub;
  }
  // Entries follow the declarations: index 0 is OnSuccessfulConnectionToServer, index 5 is
  // UserConnectData, the first server event, and index 47 is OnPlayerGameSelection, the first
  // client message. Moving a declaration moves its entry.
  const HubChannelList& Channels() const { return channels_; }

  using ServerEvent = void(const SocketArgs&);

 private:
  // Must stay declared before the channels. Members are constructed in declaration order and each
  // channel's constructor pushes into this list, so a channel placed above it would write to a
  // vector that does not exist yet.
  HubChannelList channels_;

 public:
  // [SECTION] Control
  VG_HUB_CHANNEL(OnSuccessfulConnectionToServer, void(), DoNothing);
  // The macro turns the member's name into the listed text, so renaming a channel also changes the
  // name that readers of Channels() see.
  VG_HUB_CHANNEL(DisconnectSocketManually, void(), DoNothing);
  VG_HUB_CHANNEL(ReconnectSocketManually, void(), DoNothing);
  // The one channel here that returns a value. A do-nothing handler would have no id to give, so
  // none is installed and the asker has to reckon with nobody answering.
  VG_HUB_CHANNEL(CallNativeAndroidToGetCustomID, std::string(), None);
  VG_HUB_CHANNEL(CallToInitiateGameToNativeAndroid, void(), DoNothing);

  // [SECTION] Server events
  VG_HUB_CHANNEL(UserConnectData, ServerEvent, None);
  VG_HUB_CHANNEL(GameSelectionDoneAction, ServerEvent, None);
  VG_HUB_CHANNEL(PartnerFindingTimerAction, ServerEvent, None);
  VG_HUB_CHANNEL(MatchingPlayerFound, ServerEvent, None);
  VG_HUB_CHANNEL(GameRoundCounterStartAction, ServerEvent, None);
  VG_HUB_CHANNEL(PlayersPairDataAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnGameRoundTimerOverAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnMatchedPlayerDisconnected, ServerEvent, None);
  VG_HUB_CHANNEL(OnDelayBetweenGameplayRounds, ServerEvent, None);
  VG_HUB_CHANNEL(OnWaitingForOpponentToClickNextRoundBtn, ServerEvent, None);
  VG_HUB_CHANNEL(OnNextGameToBePlayed, ServerEvent, None);
  VG_HUB_CHANNEL(OnGameOverResult, ServerEvent, None);
  VG_HUB_CHANNEL(OnPlayAgainRequestReceived, ServerEvent, None);
  VG_HUB_CHANNEL(OnPlayAgainRequestAccepted, ServerEvent, None);
  VG_HUB_CHANNEL(OnPlayAgainRequestDeclined, ServerEvent, None);
  VG_HUB_CHANNEL(OnPlayAgainRequestTimer, ServerEvent, None);
  VG_HUB_CHANNEL(OnPlayAgainRequestPlayerLeft, ServerEvent, None);
  // ChatManager reads the first argument as JSON and takes the message from its "chatData" object.
  VG_HUB_CHANNEL(OnReceivingChatMessage, ServerEvent, None);
  VG_HUB_CHANNEL(OnGamePauseOnChat, ServerEvent, None);
  VG_HUB_CHANNEL(OnGameResumeAfterChat, ServerEvent, None);
  VG_HUB_CHANNEL(OnNewQuestionYesNoGameAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnSetCurrentQuestionOrTurnTimerAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnAnswerResponseAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnBothPlayersIncorrectAnswer, ServerEvent, None);
  VG_HUB_CHANNEL(OnYesNoGameplayRoundOver, ServerEvent, None);
  VG_HUB_CHANNEL(OnPlayerExitFromGameRoundRoom, ServerEvent, None);
  VG_HUB_CHANNEL(OnMatchingPlayerNotFoundForGameplay, ServerEvent, None);
  VG_HUB_CHANNEL(OnAddingDelayBetweenQuestions, ServerEvent, None);
  VG_HUB_CHANNEL(OnNextQuestionButtonTimer, ServerEvent, None);
  VG_HUB_CHANNEL(OnWaitingNextQuestioBtnPress, ServerEvent, None);
  VG_HUB_CHANNEL(OnExtraWaitingTimeNextQuestionBtnPress, ServerEvent, None);
  VG_HUB_CHANNEL(OnTikoraAssignGameplaySymbol, ServerEvent, None);
  VG_HUB_CHANNEL(OnTikoraChangeTurnAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnTikoraTimerTurnAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnTikoraUpdateBoardReceivingAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnTikoraMatchRoundOverAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnTikoraDelayBtWMatchRoundsAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnTikoraGameplayBothRoundOverAction, ServerEvent, None);
  VG_HUB_CHANNEL(OnEmojiReceiveNewQuestionGuessEmoji, ServerEvent, None);
  VG_HUB_CHANNEL(OnEmojiReceiveEnteredAnswerResponse, ServerEvent, None);
  VG_HUB_CHANNEL(OnEmojiGameReceiveDelayBtwQuestion, ServerEvent, None);
  VG_HUB_CHANNEL(OnEmojiGameplayRoundOverAction, ServerEvent, None);

  // [SECTION] Client messages
  VG_HUB_CHANNEL(OnPlayerGameSelection, void(const std::string&), DoNothing);  // game wire name
  VG_HUB_CHANNEL(OnSelectingYesOrNoAnswer, void(bool), DoNothing);             // true = yes
  VG_HUB_CHANNEL(OnExitFromGameRound, void(), DoNothing);
  VG_HUB_CHANNEL(OnFindingNewPartner, void(), DoNothing);
  VG_HUB_CHANNEL(OnPlayWithAISelection, void(const std::string&), DoNothing);  // bot name
  VG_HUB_CHANNEL(OnSendChatMessageString, void(const std::string&), DoNothing);
  // The number is the sticker's position in the sender's sticker list, counted from 0.
  VG_HUB_CHANNEL(OnSendChatEmojiIndex, void(std::int32_t), DoNothing);
  VG_HUB_CHANNEL(OnNextQuestionBtnPress, void(), DoNothing);
  VG_HUB_CHANNEL(OnClickTikoraBoxGame, void(std::int32_t), DoNothing);  // box index
  // ChatManager can publish this several times before a single OnTimerResumeInGame, for instance
  // when the player switches from one picker to the other, so pauses and resumes do not come in
  // pairs.
  VG_HUB_CHANNEL(OnTimerPauseInGame, void(), DoNothing);
  VG_HUB_CHANNEL(OnTimerResumeInGame, void(), DoNothing);
  VG_HUB_CHANNEL(OnNextRoundStartButtonClick, void(), DoNothing);
  VG_HUB_CHANNEL(OnSendingPlayAgainResquest, void(), DoNothing);
  VG_HUB_CHANNEL(OnAcceptingPlayAgainResquest, void(), DoNothing);
  VG_HUB_CHANNEL(OnRejectingPlayAgainResquest, void(), DoNothing);
  VG_HUB_CHANNEL(OnCheckingInputAnswerEmojiGame, void(const std::string&), DoNothing);  // answer
  VG_HUB_CHANNEL(OnShowGameResultButtonClick, void(), DoNothing);
};

}  // namespace vg
