/*
 * Adapts the Socket.IO client's manager and its socket to the SocketConnection interface, so
 * callers never touch the client's own types. The factory captures the io_context and base
 * options, and each call builds a separate, unopened connection from them. Calls go down to the
 * manager or its socket, while events come back through the registered handlers, with errors
 * translated on the way.
 */
#include "net/socket_io_connection.h"

#include <memory>

namespace vg {
namespace {

SocketErrorCode ToErrorCode(SocketIoErrorCode code) {
  switch (code) {
    case SocketIoErrorCode::Internal:
      return SocketErrorCode::Internal;
    case SocketIoErrorCode::ExceptionInEventHandler:
      return SocketErrorCode::ExceptionInEventHandler;
    case SocketIoErrorCode::TransportUnknown:
      return SocketErrorCode::TransportUnknown;
    case SocketIoErrorCode::SessionIdUnknown:
      return SocketErrorCode::SessionIdUnknown;
    case SocketIoErrorCode::BadHandshakeMethod:
      return SocketErrorCode::BadHandshakeMethod;
    case SocketIoErrorCode::BadRequest:
      return SocketErrorCode::BadRequest;
    case SocketIoErrorCode::Forbidden:
      return SocketErrorCode::Forbidden;
    case SocketIoErrorCode::Custom:
      return SocketErrorCode::Custom;
  }
  // Reached only by a value outside the enumerators; without a default label, the compiler can
  // warn when a new code has no case.
  return SocketErrorCode::Internal;
}

class SocketIoConnection final : public SocketConnection {
 public:
  SocketIoConnection(boost::asio::io_context& io, const std::string& endpoint,
                     const QueryParameters& query, SocketIoOptions options)
      : manager_(io, endpoint, SocketQuery(query.begin(), query.end()), std::move(options)) {}

  void Open() override { manager_.Open(); }
  void Close() override { manager_.Close(); }
  bool IsConnected() const override { return manager_.Socket().Connected(); }
  void SetOnConnect(std::function<void()> h) override { manager_.Socket().OnConnect(std::move(h)); }
  void SetOnDisconnect(std::function<void()> h) override {
    // The client passes a reason text that the interface has no place for, so it is dropped here;
    // an empty handler is skipped, since calling one would throw.
    manager_.Socket().OnDisconnect([h = std::move(h)](std::string_view) {
      if (h) h();
    });
  }
  void SetOnError(std::function<void(const SocketError&)> h) override {
    manager_.Socket().OnError([h = std::move(h)](const SocketIoError& e) {
      if (h) h(SocketError{ToErrorCode(e.code), e.message});
    });
  }
  void On(std::string_view event, EventHandler handler) override {
    manager_.Socket().On(event, std::move(handler));
  }
  void Emit(std::string_view event, const std::string& text) override {
    manager_.Socket().Emit(event, text);
  }

 private:
  mutable SocketIoManager manager_;  // its Socket() accessor is not const
};

}  // namespace

SocketConnectionFactory SocketIoConnectionFactory(boost::asio::io_context& io,
                                                  SocketIoOptions options) {
  // `io` is held by reference and must outlive the factory and its connections.
  return [&io, options](const std::string& endpoint, const QueryParameters& query,
                        const std::string& token) {
    // Copied per call, so one connection's token never reaches the next; an empty token leaves the
    // auth of the base options as it was.
    SocketIoOptions withAuth = options;
    if (!token.empty()) withAuth.auth = {{"token", token}};
    return std::make_shared<SocketIoConnection>(io, endpoint, query, std::move(withAuth));
  };
}

}  // namespace vg
