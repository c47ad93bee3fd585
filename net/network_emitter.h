#pragma once
// NetworkEmitter: turns each publication on a client-message channel into one Socket.IO event on
// the socket of the last successful connection. The argument is the text of a JSON object that
// starts with "playerId"; events with a bot variant go under it while playing against the bot.
// A message published while no socket is connected is dropped with a trace.
#include <memory>
#include <string>
#include <string_view>

#include "net/socket_connection.h"
#include "platform/json/json.h"
#include "platform/scene/component.h"

namespace vg {

class NetworkManager;

class NetworkEmitter : public Component {
 public:
  bool isLogsEnable = false;
  NetworkManager* networkManager = nullptr;
  std::shared_ptr<SocketConnection> socket;

  void LinkToNetworkManager();

  void OnGameSelectionByPlayer(const std::string& gameName);
  void OnYesNoAnswerSelected(bool yes);
  void OnExitFromGameplayRound();
  void OnInitiateFindingNewPartner();
  void OnPlayNowWithAI(const std::string& botName);
  void OnSendChatTextMessage(const std::string& text);
  void OnSendChatEmojiIndex(std::int32_t index);
  void OnPressNextQuestionBtn();
  void OnTikoraBoxClick(std::int32_t index);
  void OnPauseGameTimerOnChat();
  void OnResumeGameTimerOnChat();
  void OnResultRoundOverNextRoundBtnClick();
  void OnPlayAgainRequestSent();
  void OnPlayAgainRequestAccepted();
  void OnPlayAgainRequestRejected();
  void OnEmojiGameCheckEnteredAnswer(const std::string& answer);
  void OnResultRoundOverShowGameResultBtnClick();

 protected:
  void OnEnable() override;

 private:
  using Message = JsonObjectWriter;
  // {"playerId": <own server id>}, ready for further keys in order.
  static Message NewMessage();
  // Sends under botEvent instead of event while playing against the bot, when it has one.
  void Send(std::string_view event, const Message& message, std::string_view botEvent = {});
};

}  // namespace vg
