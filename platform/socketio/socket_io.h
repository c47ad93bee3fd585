#pragma once
// Our Socket.IO client: Engine.IO 4 / Socket.IO 5 over WebSocket (ws or wss), on Boost.Beast.
//
// No threads. The client runs on an io_context that the main loop polls once a frame
// (PollNetwork); every handler below runs inside that poll call, never from inside a method of
// this API. The io_context must outlive every manager made on it.
//
//   SocketIoManager manager(io, "ws://127.0.0.1:3000", {{"gametype", "matchfinding"}});
//   manager.Socket().OnConnect([] { ... });
//   manager.Socket().On("userConnect", [](const SocketArgs& args) { ... });
//   manager.Open();
//   ... each frame: PollNetwork(io);
//   manager.Socket().Emit("playerGameSelect", R"({"playerId":"u7"})");
//
// Connection: "<endpoint>?EIO=4&transport=websocket&<query>", the endpoint's path defaulting to
// "/socket.io/". Heartbeat: every ping is answered; a server silent for pingInterval +
// pingTimeout is taken for dead. After a transport loss, a ping time-out or a failed attempt the
// manager reconnects by itself, on the same socket with the same handlers, after 1, 2, 4, then
// 5 s (each +-50 %); a server-sent disconnect, a refused namespace connect and Close end it.
// Credentials go in the namespace connect (SocketIoOptions::auth), never in the URL, so they stay
// out of proxies' and servers' access logs.
// wss verifies the peer against the system's trust anchors and the CA file of the options, checks
// the host name and sends SNI; there is no way to turn that off.
//
// Handlers may call anything here, Close included, and may destroy the manager; a handler that
// throws is reported as an error and the connection goes on.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/socketio/endpoint.h"
#include "platform/socketio/socket_args.h"
#include "platform/socketio/socket_io_error.h"

namespace boost::asio {
class io_context;
}

namespace vg {

class SocketIoState;

struct SocketIoOptions {
  std::string caFile;  // PEM trust anchors added to the system's, for test servers
  // The auth payload of every namespace connect, reconnections included: an object such as
  // {"token":"..."}, or null for none.
  nlohmann::json auth = nullptr;
  // From the start of an attempt to the namespace connect; then the attempt counts as failed.
  std::chrono::milliseconds connectTimeout{20000};
};

// The socket of the default namespace "/". Owned by its manager.
class SocketIoSocket {
 public:
  // The reason is one of "io server disconnect", "io client disconnect", "ping timeout",
  // "transport close", "transport error".
  using DisconnectHandler = std::function<void(std::string_view reason)>;
  using ErrorHandler = std::function<void(const SocketIoError&)>;
  using EventHandler = std::function<void(const SocketArgs&)>;

  void OnConnect(std::function<void()> handler);          // after every (re)connection
  void OnDisconnect(DisconnectHandler handler);           // once per connection that was up
  void OnError(ErrorHandler handler);                     // failed attempts, refusals, throws
  void On(std::string_view event, EventHandler handler);  // replaces the event's handler
  void Off(std::string_view event);

  // Sends the event with one text argument. False, with a warning, when not connected: nothing
  // is queued for later.
  bool Emit(std::string_view event, std::string_view text);
  // Leaves the namespace and closes the manager: the same as SocketIoManager::Close.
  void Disconnect();

  bool Connected() const;
  std::string Id() const;  // the namespace session id; empty when not connected

 private:
  friend class SocketIoManager;
  explicit SocketIoSocket(std::shared_ptr<SocketIoState> state) : state_(std::move(state)) {}
  std::shared_ptr<SocketIoState> state_;
};

// A manager for one endpoint and its default-namespace socket.
class SocketIoManager {
 public:
  // A bad endpoint URL is reported as an error at Open.
  SocketIoManager(boost::asio::io_context& io, std::string_view endpoint, SocketQuery query = {},
                  SocketIoOptions options = {});
  // Closes without calling any handler; operations in flight finish harmlessly on their own.
  ~SocketIoManager();
  SocketIoManager(const SocketIoManager&) = delete;
  SocketIoManager& operator=(const SocketIoManager&) = delete;

  // Starts connecting; nothing when already open.
  void Open();
  // Says goodbye to the server when connected, stops reconnecting, calls the disconnect handler
  // ("io client disconnect") when the socket was connected. Harmless when closed or never opened.
  void Close();
  bool IsOpen() const;  // between Open and Close (or an end the server decided)

  SocketIoSocket& Socket() { return socket_; }

 private:
  std::shared_ptr<SocketIoState> state_;
  SocketIoSocket socket_;
};

// Runs the network handlers that are ready, without waiting: one call a frame. It stops once the
// budget is spent, leaving the rest to the next frame, so that a server sending a flood of events
// cannot hold the frame loop (input, drawing, automation) for the length of the flood.
void PollNetwork(boost::asio::io_context& io,
                 std::chrono::milliseconds budget = std::chrono::milliseconds(8));

}  // namespace vg
