#pragma once
// NetworkManager: asks the host app for the handshake when the scene has loaded, opens the
// Socket.IO connection with the session's query, and owns it for the life of the scene.
#include <memory>
#include <string>

#include "core/enums.h"
#include "net/socket_connection.h"
#include "platform/scene/component.h"

namespace vg {

class NetworkManager : public Component {
 public:
  // Component settings.
  bool isLogsEnable = false;
  SocketConnectionFactory connectionFactory;
  float handshakeRetrySeconds = 2;  // an empty handshake is asked for again this often
  // Without a connection this long after connecting started, or after the connection was lost,
  // the player is shown that the server cannot be reached, while the connection goes on retrying.
  // A loss after the intake is told at once.
  float unreachableNoticeSeconds = 10;

  // State, read by the listener and the emitter.
  std::shared_ptr<SocketConnection> socketManager;  // also the socket of its default namespace
  SocketConnection* socket() const { return socketManager.get(); }
  std::string playerUserID;
  std::string opponentUserID;
  std::string playerToken;  // the member's token from the handshake ("token"); empty without one
  std::string gameTypeAndPlayerData;

  void ConnectServer(EnumGameType gameType, const std::string& playerId,
                     const std::string& opponentId);
  static QueryParameters ConnectQuery(EnumGameType gameType, const std::string& playerId,
                                      const std::string& opponentId);

  // Channel handlers.
  void ManageReconnectingSocket();
  void ManageDisconnectingSocket();
  std::string ReturnOpwnPlayerCustomID();
  std::string ReturnOwnPlayerAuthToken();

 protected:
  void OnEnable() override;

 private:
  void OnSceneLoaded();
  Routine GettingUserCustomIDFromNativeAndroid();
  void ReadHandshake();
  void OnConnect();
  void OnDisconnect();
  void OnError(const SocketError& error);
  // While the connection is away: the notice that the game is interrupted at once (when told to),
  // the server-disconnected panel once the notice time has passed; each kept shown over whatever
  // opens meanwhile, until the connection is back or closed on purpose.
  Routine NoticeUnreachableServer(std::weak_ptr<SocketConnection> connection, bool tellAtOnce);
  void StartUnreachableNotice(bool tellAtOnce);

  bool unreachableReported_ = false;  // the stderr line of this outage is written
  bool unreachableShown_ = false;     // the server-disconnected panel is ours to hide
  bool refusedShown_ = false;         // so is the connection-refused panel
  bool closedOnPurpose_ = false;      // closed by request: no outage to tell of
  RoutineId unreachableNotice_ = 0;
};

}  // namespace vg
