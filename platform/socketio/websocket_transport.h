#pragma once
// One WebSocket connection (ws or wss) on Beast, for the Socket.IO manager: resolve, connect, TLS
// handshake, WebSocket handshake, then text frames both ways. A manager makes a new transport
// for every connection attempt.
//
// Lifetime: the transport is shared with its own pending Beast operations, so it stays alive
// until the last one has completed, whatever happens to its owner. It talks back through a weak
// listener, and not at all once Close has been called, so an owner may drop or close it at any
// moment, from inside one of its callbacks too.
#include <memory>
#include <string>
#include <string_view>

#include "platform/socketio/endpoint.h"
#include "platform/socketio/socket_io_error.h"

namespace boost::asio {
class io_context;
}

namespace vg {

// The owner's side. Every call runs inside io_context::poll (or run) of the transport's context.
class WebSocketListener {
 public:
  virtual ~WebSocketListener() = default;
  // The WebSocket handshake is complete; frames may be sent.
  virtual void OnTransportOpen() = 0;
  // One text frame.
  virtual void OnTransportText(std::string_view frame) = 0;
  // The attempt failed before opening, or an open connection broke. `reason` is "transport close"
  // when the peer closed or went away, "transport error" otherwise. Called at most once.
  virtual void OnTransportFailed(const SocketIoError& error, std::string_view reason) = 0;
};

struct WebSocketSettings {
  std::string caFile;  // extra trust anchors (PEM) for wss; the system's are always trusted
};

class WebSocketTransport {
 public:
  virtual ~WebSocketTransport() = default;
  static std::shared_ptr<WebSocketTransport> Create(boost::asio::io_context& io,
                                                    const SocketEndpoint& endpoint,
                                                    std::string target,
                                                    const WebSocketSettings& settings,
                                                    std::weak_ptr<WebSocketListener> listener);
  virtual void Start() = 0;
  // Queues a text frame; dropped unless open.
  virtual void Send(std::string frame) = 0;
  // Sends what is queued, then the WebSocket close, within a few seconds at most; before the
  // connection is open it abandons the attempt. No listener call follows. Idempotent.
  virtual void Close() = 0;
};

}  // namespace vg
