#include "net/network_manager.h"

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
  // A text that is not JSON reads as an object without keys; every value is read as text.
  const JsonNode handshake = JsonNode::Parse(gameTypeAndPlayerData);
  const std::string gametype = handshake["gametype"].ValueAsText();
  if (gametype == ToString(EnumGameType::matchfinding))
    ActionManager::Get().SetGameType.Publish(EnumGameType::matchfinding);
  else if (gametype == ToString(EnumGameType::gamechallenge))
    ActionManager::Get().SetGameType.Publish(EnumGameType::gamechallenge);
  opponentUserID = handshake["opponentId"].ValueAsText();
  playerUserID = handshake["playerId"].ValueAsText();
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
                                      ConnectQuery(gameType, playerId, opponentId));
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
  log::TraceIf(isLogsEnable, TAG, "connecting as userid=" + playerId);
  socketManager->Open();
}

void NetworkManager::OnConnect() {
  log::TraceIf(isLogsEnable, TAG, "-> OnConnect");
  auto& channel = NetworkActionManager::Get().OnSuccessfulConnectionToServer;
  if (channel.HasHandlers()) channel.Publish();
}

void NetworkManager::OnDisconnect() {
  log::TraceIf(isLogsEnable, TAG, "-> OnDisconnect");
  ActionManager::Get().OnSocketDisconnectResetGameData.Publish();
}

void NetworkManager::OnError(const SocketError& error) {
  switch (error.code) {
    case SocketErrorCode::Internal:
      log::TraceIf(isLogsEnable, TAG, "Internal error! Message: " + error.message);
      break;
    case SocketErrorCode::ExceptionInEventHandler:
      log::TraceIf(isLogsEnable, TAG, "Exception in an event handler!");
      break;
    default:
      log::TraceIf(isLogsEnable, TAG, "Server error! Message: " + error.message);
      break;
  }
}

void NetworkManager::ManageDisconnectingSocket() {
  if (socketManager) socketManager->Close();
}

void NetworkManager::ManageReconnectingSocket() {
  if (playerUserID.empty() && StaticData::userDataStaticObject)
    playerUserID = StaticData::userDataStaticObject->User_Custom_Id;
  ConnectServer(StaticData::gameType, playerUserID, std::string{});
}

std::string NetworkManager::ReturnOpwnPlayerCustomID() {
  return playerUserID;
}

}  // namespace vg
