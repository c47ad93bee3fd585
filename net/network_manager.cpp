#include "net/network_manager.h"

#include <optional>
#include <utility>

#include "core/action_manager.h"
#include "core/constants.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "platform/json/json.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"

namespace vg {
namespace {
constexpr std::string_view TAG = "NetworkManager";
}  // namespace

void NetworkManager::OnEnable() {
  auto& net = NetworkActionManager::Get();
  Subscribe<&NetworkManager::ManageReconnectingSocket>(net.ReconnectSocketManually);
  Subscribe<&NetworkManager::ManageDisconnectingSocket>(net.DisconnectSocketManually);
  Subscribe<&NetworkManager::ReturnOpwnPlayerCustomID>(
      ActionManager::Get().GetOwnPlayerCustomIDToSetStaticData);
  Subscribe<&NetworkManager::ReturnOwnPlayerAuthToken>(ActionManager::Get().GetOwnPlayerAuthToken);
  Subscribe<&NetworkManager::OnSceneLoaded>(GetScene().sceneLoaded);
}

void NetworkManager::OnSceneLoaded() {
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::LoadingPanel);
  StartRoutine(GettingUserCustomIDFromNativeAndroid());
}

Routine NetworkManager::GettingUserCustomIDFromNativeAndroid() {
  auto& net = NetworkActionManager::Get();
  gameTypeAndPlayerData = net.CallNativeAndroidToGetCustomID.AskOr(std::string{});
  // The host may not know the player yet: keep the loading cover and ask again now and then.
  while (gameTypeAndPlayerData.empty()) {
    log::TraceIf(isLogsEnable, TAG, "empty handshake; asking the host again");
    co_await WaitSeconds{handshakeRetrySeconds};
    gameTypeAndPlayerData = net.CallNativeAndroidToGetCustomID.AskOr(std::string{});
  }
  ReadHandshake();
  ConnectServer(StaticData::gameType, playerUserID, opponentUserID);
}

void NetworkManager::ReadHandshake() {
  // A text that is not JSON reads as an object without keys; every value is read as text. The
  // host's developer still needs to hear that nothing of it could be used.
  const std::optional<nlohmann::json> parsed = TryParseJson(gameTypeAndPlayerData);
  if (!parsed || !parsed->is_object())
    log::Warn(TAG, std::string("the handshake from the host app is ") +
                       (parsed ? "JSON but not an object" : "not JSON") +
                       "; read as an object without keys: " + gameTypeAndPlayerData.substr(0, 200));
  const JsonNode handshake =
      JsonNode::Of(parsed && parsed->is_object() ? std::move(*parsed) : nlohmann::json::object());
  const std::string gametype = handshake["gametype"].ValueAsText();
  if (gametype == ToString(EnumGameType::matchfinding))
    ActionManager::Get().SetGameType.Publish(EnumGameType::matchfinding);
  else if (gametype == ToString(EnumGameType::gamechallenge))
    ActionManager::Get().SetGameType.Publish(EnumGameType::gamechallenge);
  opponentUserID = handshake["opponentId"].ValueAsText();
  playerUserID = handshake["playerId"].ValueAsText();
  playerToken = handshake["token"].ValueAsText();
}

QueryParameters NetworkManager::ConnectQuery(EnumGameType gameType, const std::string& playerId,
                                             const std::string& opponentId) {
  QueryParameters query{{"gametype", std::string(ToString(gameType))}, {"userid", playerId}};
  if (gameType == EnumGameType::gamechallenge && !opponentId.empty())
    query.emplace_back("opponentid", opponentId);
  return query;
}

void NetworkManager::ConnectServer(EnumGameType gameType, const std::string& playerId,
                                   const std::string& opponentId) {
  if (!connectionFactory) {
    log::Warn(TAG, "no connection factory configured");
    return;
  }
  auto connection = connectionFactory(NetworkConstants::SocketEndpoint(),
                                      ConnectQuery(gameType, playerId, opponentId), playerToken);
  if (!connection) return;
  // A replaced connection may still report late; only the current one speaks for the module.
  std::weak_ptr<SocketConnection> weak = connection;
  auto isCurrent = [this, weak] { return !weak.expired() && weak.lock() == socketManager; };
  connection->SetOnConnect([this, isCurrent] {
    if (isCurrent()) OnConnect();
  });
  connection->SetOnDisconnect([this, isCurrent] {
    if (isCurrent()) OnDisconnect();
  });
  connection->SetOnError([this, isCurrent](const SocketError& e) {
    if (isCurrent()) OnError(e);
  });
  // Callers close the old connection first; should one still be open, two live connections
  // would both reconnect by themselves, so it is closed here.
  if (socketManager) socketManager->Close();
  socketManager = std::move(connection);
  closedOnPurpose_ = false;
  log::TraceIf(isLogsEnable, TAG, "connecting as userid=" + playerId);
  socketManager->Open();
  StartUnreachableNotice(false);
}

void NetworkManager::StartUnreachableNotice(bool tellAtOnce) {
  StopRoutine(unreachableNotice_);
  unreachableNotice_ = StartRoutine(NoticeUnreachableServer(socketManager, tellAtOnce));
}

Routine NetworkManager::NoticeUnreachableServer(std::weak_ptr<SocketConnection> connection,
                                                bool tellAtOnce) {
  const double panelAt = GetScene().Time() + unreachableNoticeSeconds;
  auto& a = ActionManager::Get();
  auto shown = [&a](UIPanelEnum panel) { return a.CheckIfUIPanelIsEnabled.AskOr(false, panel); };
  for (;;) {
    const auto current = connection.lock();
    // A refusal is the status already, and nothing is being retried.
    if (!current || current != socketManager || current->IsConnected() || closedOnPurpose_ ||
        refusedShown_)
      co_return;
    // Shown again over a screen shown alone since (the own exit, taken without the server).
    const bool panelDue = GetScene().Time() >= panelAt;
    if (panelDue) {
      if (shown(UIPanelEnum::ConnectionLostNotice))
        a.OnDisableOneUIPanel.Publish(UIPanelEnum::ConnectionLostNotice);
      if (!shown(UIPanelEnum::ServerDisconnected)) {
        unreachableShown_ = true;
        a.OnEnableOneUIPanel.Publish(UIPanelEnum::ServerDisconnected);
      }
    } else if (tellAtOnce && !shown(UIPanelEnum::ConnectionLostNotice)) {
      a.OnEnableOneUIPanel.Publish(UIPanelEnum::ConnectionLostNotice);
    }
    co_await NextFrame{};
  }
}

void NetworkManager::OnConnect() {
  log::TraceIf(isLogsEnable, TAG, "-> OnConnect");
  unreachableReported_ = false;
  StopRoutine(std::exchange(unreachableNotice_, 0));
  auto& a = ActionManager::Get();
  if (a.CheckIfUIPanelIsEnabled.AskOr(false, UIPanelEnum::ConnectionLostNotice))
    a.OnDisableOneUIPanel.Publish(UIPanelEnum::ConnectionLostNotice);
  if (std::exchange(unreachableShown_, false))
    a.OnDisableOneUIPanel.Publish(UIPanelEnum::ServerDisconnected);
  if (std::exchange(refusedShown_, false))
    a.OnDisableOneUIPanel.Publish(UIPanelEnum::ConnectionRefusedPanel);
  auto& channel = NetworkActionManager::Get().OnSuccessfulConnectionToServer;
  if (channel.HasHandlers()) channel.Publish();
}

void NetworkManager::OnDisconnect() {
  log::TraceIf(isLogsEnable, TAG, "-> OnDisconnect");
  ActionManager::Get().OnSocketDisconnectResetGameData.Publish();
  if (closedOnPurpose_) return;
  // After the intake whatever is on screen can no longer go on: said at once. A new search
  // follows the connection's return.
  StartUnreachableNotice(StaticData::userDataStaticObject &&
                         !StaticData::userDataStaticObject->User_Id.empty());
}

void NetworkManager::OnError(const SocketError& error) {
  switch (error.code) {
    case SocketErrorCode::Internal:
      log::TraceIf(isLogsEnable, TAG, "Internal error! Message: " + error.message);
      // A failed attempt: without a word, a wrong address or a server that is down looks like a
      // hang. Said once an outage; the retries that follow are traced only.
      if (!socketManager->IsConnected() && !std::exchange(unreachableReported_, true))
        log::Warn(TAG, "cannot reach the game server at " + NetworkConstants::GAME_SERVER_BASE_URL +
                           ": " + error.message + "; retrying");
      break;
    case SocketErrorCode::ExceptionInEventHandler:
      log::TraceIf(isLogsEnable, TAG, "Exception in an event handler!");
      break;
    case SocketErrorCode::Custom:
      // The server refused the namespace connect (a token it does not take, or it takes no one
      // now). The client does not try again by itself, so the player must be told: a status,
      // not a retry loop. The server's reason goes to the host's developer.
      log::TraceIf(isLogsEnable, TAG, "Server error! Message: " + error.message);
      log::Warn(TAG, "the game server refused the connection: " + error.message);
      refusedShown_ = true;
      // Thrown out after joining, the loss told a moment ago is this refusal.
      StopRoutine(std::exchange(unreachableNotice_, 0));
      if (ActionManager::Get().CheckIfUIPanelIsEnabled.AskOr(false,
                                                             UIPanelEnum::ConnectionLostNotice))
        ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::ConnectionLostNotice);
      ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::ConnectionRefusedPanel);
      break;
    default:
      log::TraceIf(isLogsEnable, TAG, "Server error! Message: " + error.message);
      break;
  }
}

void NetworkManager::ManageDisconnectingSocket() {
  if (!socketManager) return;
  closedOnPurpose_ = true;
  socketManager->Close();
}

void NetworkManager::ManageReconnectingSocket() {
  if (playerUserID.empty() && StaticData::userDataStaticObject)
    playerUserID = StaticData::userDataStaticObject->User_Custom_Id;
  ConnectServer(StaticData::gameType, playerUserID, std::string{});
}

std::string NetworkManager::ReturnOpwnPlayerCustomID() {
  return playerUserID;
}

std::string NetworkManager::ReturnOwnPlayerAuthToken() {
  return playerToken;
}

}  // namespace vg
