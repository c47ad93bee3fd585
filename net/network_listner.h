#pragma once
// NetworkListner: on every successful connection, registers one handler per server event on the
// connection's socket; each handler re-publishes the event's argument list, unchanged, on the
// event's channel of NetworkActionManager, when that channel has a handler.
#include <array>
#include <memory>
#include <string_view>

#include "core/hub_channel.h"
#include "core/network_action_manager.h"
#include "net/socket_connection.h"
#include "platform/scene/component.h"

namespace vg {

class NetworkManager;

struct ServerEventRoute {
  std::string_view event;  // the name on the wire
  HubChannel<NetworkActionManager::ServerEvent> NetworkActionManager::*channel;
  std::string_view listenerMethod;  // named in traces
};

// The 42 server events in registration order.
extern const std::array<ServerEventRoute, 42> SERVER_EVENT_ROUTES;

class NetworkListner : public Component {
 public:
  bool isLogsEnable = false;
  NetworkManager* networkManager = nullptr;
  std::shared_ptr<SocketConnection> socket;

  void LinkToNetworkManager();
  // Until "userConnect" has given the own player, every other event is dropped with a warning.
  void RegisterAllListners();

 protected:
  void OnEnable() override;

 private:
  static bool OwnPlayerKnown();
};

}  // namespace vg
