#pragma once
// The SocketConnection of the desktop build: our Socket.IO client on the main loop's io_context.
#include "net/socket_connection.h"
#include "platform/socketio/socket_io.h"

namespace vg {

// Connections on `io` (polled once a frame by the main loop) with these TLS options.
SocketConnectionFactory SocketIoConnectionFactory(boost::asio::io_context& io,
                                                  SocketIoOptions options);

}  // namespace vg
