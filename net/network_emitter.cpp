/*
 * Translates hub publications into outgoing socket messages. OnEnable binds one handler to each
 * channel; apart from LinkToNetworkManager, each handler starts a message with NewMessage, adds
 * its own keys if it has some and passes it to Send, which picks the event name and emits or drops
 * it. LinkToNetworkManager has to run first, since it is what sets the socket. Player id, language
 * and bot flag are read from StaticData at the time of the call, so nothing about the player is
 * kept here.
 */
#include "net/network_emitter.h"

#include "core/constants.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "core/wire_names.h"
#include "net/network_manager.h"
#include "platform/scene/log.h"

namespace vg {

using C = EmitEventsConstants;

void NetworkEmitter::OnEnable() {
  auto& n = NetworkActionManager::Get();
  Subscribe<&NetworkEmitter::LinkToNetworkManager>(n.OnSuccessfulConnectionToServer);
  Subscribe<&NetworkEmitter::OnGameSelectionByPlayer>(n.OnPlayerGameSelection);
  Subscribe<&NetworkEmitter::OnYesNoAnswerSelected>(n.OnSelectingYesOrNoAnswer);
  Subscribe<&NetworkEmitter::OnExitFromGameplayRound>(n.OnExitFromGameRound);
  Subscribe<&NetworkEmitter::OnInitiateFindingNewPartner>(n.OnFindingNewPartner);
  Subscribe<&NetworkEmitter::OnPlayNowWithAI>(n.OnPlayWithAISelection);
  Subscribe<&NetworkEmitter::OnSendChatTextMessage>(n.OnSendChatMessageString);
  Subscribe<&NetworkEmitter::OnSendChatEmojiIndex>(n.OnSendChatEmojiIndex);
  Subscribe<&NetworkEmitter::OnPressNextQuestionBtn>(n.OnNextQuestionBtnPress);
  Subscribe<&NetworkEmitter::OnTikoraBoxClick>(n.OnClickTikoraBoxGame);
  Subscribe<&NetworkEmitter::OnPauseGameTimerOnChat>(n.OnTimerPauseInGame);
  Subscribe<&NetworkEmitter::OnResumeGameTimerOnChat>(n.OnTimerResumeInGame);
  Subscribe<&NetworkEmitter::OnResultRoundOverNextRoundBtnClick>(n.OnNextRoundStartButtonClick);
  Subscribe<&NetworkEmitter::OnPlayAgainRequestSent>(n.OnSendingPlayAgainResquest);
  Subscribe<&NetworkEmitter::OnPlayAgainRequestAccepted>(n.OnAcceptingPlayAgainResquest);
  Subscribe<&NetworkEmitter::OnPlayAgainRequestRejected>(n.OnRejectingPlayAgainResquest);
  Subscribe<&NetworkEmitter::OnEmojiGameCheckEnteredAnswer>(n.OnCheckingInputAnswerEmojiGame);
  Subscribe<&NetworkEmitter::OnResultRoundOverShowGameResultBtnClick>(
      n.OnShowGameResultButtonClick);
}

void NetworkEmitter::LinkToNetworkManager() {
  // Runs after each successful connection, so a replaced socket is picked up here; without a
  // manager the previous one stays.
  if (networkManager) socket = networkManager->socketManager;
}

NetworkEmitter::Message NetworkEmitter::NewMessage() {
  // The id goes in before the handler's own keys, which keeps it first in the text. Without a user
  // record the key is still written, with an empty value.
  Message m;
  m.AddText("playerId",
            StaticData::userDataStaticObject ? StaticData::userDataStaticObject->User_Id : "");
  return m;
}

// Events without a bot variant leave botEvent empty and keep their name in bot play too: leaving a
// round then goes out as EXIT_FROM_GAME_ROUND_AI, while the next-round button stays
// NEXT_GAMEROUND_START_BTN_PRESS.
void NetworkEmitter::Send(std::string_view event, const Message& message,
                          std::string_view botEvent) {
  // Decided at the moment of sending: the bot flag may change between two presses.
  const std::string_view name =
      StaticData::isPlayingWithBot && !botEvent.empty() ? botEvent : event;
  // Built before the connection check because the warning about a dropped message shows it as
  // well.
  const std::string text = message.Text();
  // Both tests are needed: the socket is null before the first link and may be set but
  // disconnected later. Nothing is queued, so a press made while offline is not sent after a
  // reconnect.
  if (!socket || !socket->IsConnected()) {
    log::Warn("NetworkEmitter", "not connected; dropped " + std::string(name) + " " + text);
    return;
  }
  log::TraceIf(isLogsEnable, "NetworkEmitter", std::string(name) + " " + text);
  socket->Emit(name, text);
}

void NetworkEmitter::OnGameSelectionByPlayer(const std::string& gameName) {
  Message m = NewMessage();
  m.AddText("selectedGameName", gameName);
  Send(C::PLAYER_GAME_SELECT, m);
}

void NetworkEmitter::OnYesNoAnswerSelected(bool yes) {
  Message m = NewMessage();
  // The answer travels as a word in the player's selected language, not as a boolean; without a
  // user record the language is English.
  const auto language = StaticData::userDataStaticObject
                            ? StaticData::userDataStaticObject->selectedLanguage
                            : EnumSelectedLanguage::English;
  m.AddText("answer", std::string(YesOrNoWord(yes, language)));
  Send(C::CHECK_YES_OR_NO_ANSWER, m);
}

void NetworkEmitter::OnExitFromGameplayRound() {
  Send(C::EXIT_FROM_GAME_ROUND, NewMessage(), C::EXIT_FROM_GAME_ROUND_AI);
}

void NetworkEmitter::OnInitiateFindingNewPartner() {
  Send(C::FINDING_NEW_PARTNER, NewMessage());
}

void NetworkEmitter::OnPlayNowWithAI(const std::string& botName) {
  Message m = NewMessage();
  m.AddText("BotPlayerName", botName);
  Send(C::PLAY_WITH_AI, m);
}

void NetworkEmitter::OnSendChatTextMessage(const std::string& text) {
  Message m = NewMessage();
  m.AddText("message", text);
  Send(C::SEND_CHAT_MESSAGE, m);
}

// Shares the event with text messages; the key, "emojiIndex" instead of "message", is what tells
// the two apart.
void NetworkEmitter::OnSendChatEmojiIndex(std::int32_t index) {
  Message m = NewMessage();
  m.AddInt("emojiIndex", index);
  Send(C::SEND_CHAT_MESSAGE, m);
}

void NetworkEmitter::OnPressNextQuestionBtn() {
  Send(C::NEXT_QUESTION_BTN_PRESS_YES_NO, NewMessage());
}

// With own id "u1", a click on box 4 sends playerId "u1" and then index 4 as a number, under the
// normal or the bot name.
void NetworkEmitter::OnTikoraBoxClick(std::int32_t index) {
  Message m = NewMessage();
  m.AddInt("index", index);
  Send(C::CHECK_MOVE_TIKORA_GAME_BOX_CLICK, m, C::CHECK_MOVE_TIKORA_GAME_BOX_CLICK_AI);
}

// Pause and resume are two separate events without a state key, so the event name alone tells them
// apart.
void NetworkEmitter::OnPauseGameTimerOnChat() {
  Send(C::TIME_PAUSE_IN_GAME, NewMessage());
}

void NetworkEmitter::OnResumeGameTimerOnChat() {
  Send(C::TIME_RESUME_IN_GAME, NewMessage());
}

void NetworkEmitter::OnResultRoundOverNextRoundBtnClick() {
  Send(C::NEXT_GAMEROUND_START_BTN_PRESS, NewMessage());
}

// The request, its acceptance and its rejection carry only the player id; which of the three it is
// lies in the event name.
void NetworkEmitter::OnPlayAgainRequestSent() {
  Send(C::PLAY_AGAIN_REQUEST_SENT, NewMessage());
}

void NetworkEmitter::OnPlayAgainRequestAccepted() {
  Send(C::PLAY_AGAIN_REQUEST_ACCEPT, NewMessage());
}

void NetworkEmitter::OnPlayAgainRequestRejected() {
  Send(C::PLAY_AGAIN_REQUEST_REJECT, NewMessage());
}

// Uses the same "answer" key as the yes-or-no game, but under its own event, which has a bot
// variant while the yes-or-no check has none.
void NetworkEmitter::OnEmojiGameCheckEnteredAnswer(const std::string& answer) {
  Message m = NewMessage();
  m.AddText("answer", answer);
  Send(C::CHECK_GUESS_THE_EMOJI_GAME_ANSWER, m, C::CHECK_GUESS_THE_EMOJI_GAME_ANSWER_AI);
}

void NetworkEmitter::OnResultRoundOverShowGameResultBtnClick() {
  Send(C::SHOW_GAME_RESULT_BTN_PRESS, NewMessage(), C::SHOW_GAME_RESULT_BTN_PRESS_AI);
}

}  // namespace vg
