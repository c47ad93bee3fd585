#pragma once
// The error record the Socket.IO client reports: a code and a message.
#include <string>

namespace vg {

enum class SocketIoErrorCode {
  Internal,                 // the client's own failure: resolve, connect, TLS, time-out, ...
  ExceptionInEventHandler,  // a handler threw; the client caught it and goes on
  TransportUnknown,         // the server's Engine.IO refusals, by their codes 0 to 4
  SessionIdUnknown,
  BadHandshakeMethod,
  BadRequest,
  Forbidden,
  Custom,  // the server refused the namespace connect (its own message)
};

struct SocketIoError {
  SocketIoErrorCode code = SocketIoErrorCode::Internal;
  std::string message;
};

}  // namespace vg
