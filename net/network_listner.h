#pragma once
// NetworkListner: on every successful connection, registers one handler per server event on the
// connection's socket; each handler re-publishes the event's argument list, unchanged, on the
// event's channel of NetworkActionManager, when that channel has a handler.
//
// It is also the one door of server events into the module. An event that belongs to a part of
// the session that is not on screen (a round's event after the game over, an invitation during a
// round) is the leftover of a session that is over, or of one that never was; an event about a
// player that names neither the own player nor the opponent is about nobody here. Both are
// ignored with a warning, here, so that no consumer has to tell them apart.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/hub_channel.h"
#include "core/network_action_manager.h"
#include "net/socket_connection.h"
#include "platform/scene/component.h"

namespace vg {

class NetworkManager;

// The part of a session an event belongs to, by the screens that show it.
enum class EventStage {
  Any,           // from the own player's intake on
  PairGreeting,  // the pair greeted and counted down to round 1: the pairing screen
  Session,       // the rounds and their results: the gameplay and round-result screens
  GameOver,      // the play-again handshake: the game-over screen against a person
};

struct ServerEventRoute {
  std::string_view event;  // the name on the wire
  HubChannel<NetworkActionManager::ServerEvent> NetworkActionManager::*channel;
  std::string_view listenerMethod;  // named in traces
  EventStage stage = EventStage::Any;
  // Where the payload names the player the event is about ("playerData.playerId"); empty when
  // it names none.
  std::string_view playerIdPath = {};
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
  // Why the event is not for the module now; empty when it is.
  static std::string WhyIgnored(const ServerEventRoute& route, const SocketArgs& args);

 protected:
  void OnEnable() override;

 private:
  static bool OwnPlayerKnown();
};

}  // namespace vg
