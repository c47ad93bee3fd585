#pragma once
// What the connection manager, the listener and the emitter need of one Socket.IO connection: the
// manager of an endpoint and its default-namespace socket, seen as one object. The desktop build
// backs it with our Socket.IO client; scenario tests back it with an in-memory one.
//
// Every callback runs on the main loop. A connection reconnects by itself after a transport loss
// and then reports connect again on the same object.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/socketio/socket_args.h"

namespace vg {

// The error record of the Socket.IO client: a code and a message.
enum class SocketErrorCode {
  Internal,
  ExceptionInEventHandler,
  TransportUnknown,
  SessionIdUnknown,
  BadHandshakeMethod,
  BadRequest,
  Forbidden,
  Custom,
};

struct SocketError {
  SocketErrorCode code = SocketErrorCode::Internal;
  std::string message;
};

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

class SocketConnection {
 public:
  using EventHandler = std::function<void(const SocketArgs&)>;
  virtual ~SocketConnection() = default;

  // Starts connecting (manager open).
  virtual void Open() = 0;
  // Disconnects the socket, then closes the manager; harmless when already closed or never open.
  virtual void Close() = 0;
  virtual bool IsConnected() const = 0;

  virtual void SetOnConnect(std::function<void()> handler) = 0;
  virtual void SetOnDisconnect(std::function<void()> handler) = 0;
  virtual void SetOnError(std::function<void(const SocketError&)> handler) = 0;
  // Registers the handler of a named event, replacing an earlier one of the same name.
  virtual void On(std::string_view event, EventHandler handler) = 0;
  // Sends the event with one text argument.
  virtual void Emit(std::string_view event, const std::string& text) = 0;
};

// Makes a new, unopened connection to endpoint ("<base>/socket.io/") with these query parameters;
// a token (the member's, from the host app; empty for none) goes in the auth payload of the
// namespace connect as {"token": ...}.
using SocketConnectionFactory = std::function<std::shared_ptr<SocketConnection>(
    const std::string& endpoint, const QueryParameters& query, const std::string& token)>;

}  // namespace vg
