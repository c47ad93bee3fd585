// Our Socket.IO client against python-socketio (aiohttp), an implementation independent of the
// npm one: connect, events both ways, a server-sent disconnect.
#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "platform/socketio/socket_io.h"
#include "tests/protocol/peer.h"
#include "tests/protocol/recorder.h"

namespace vg::test {
namespace {

// Runs one client through a whole session against a Python server process: connect, echo, a
// relayed event, then a disconnect by the server. The server's output lines give the port and the
// handshake query it decoded, while the recorder collects what reaches the client. The steps share
// one io_context and must keep their order, as each wait counts events since the start.
TEST(PythonServer, ConnectEventsBothWaysAndDisconnect) {
  // Debian's interpreter, which has python3-socketio; a python3 earlier on PATH may not.
  Peer server({"/usr/bin/python3", SourcePath("tests/protocol/sio_server.py"), "--port", "0"});
  const std::optional<std::string> port = server.WaitFor("PORT ");
  ASSERT_TRUE(port) << "python-socketio server did not start";

  boost::asio::io_context io;
  // The value holds an ampersand, an equals sign and a space, so a query built without
  // percent-encoding would reach the server split or altered.
  SocketIoManager manager(io, "ws://127.0.0.1:" + *port, {{"userid", "a&b=c d"}});
  SocketRecorder recorder;
  // Attached before Open, so that no connect or early event is missed.
  recorder.Attach(manager.Socket(), {"echo", "gameStartAction"});
  manager.Open();
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.connects == 1; }));
  const std::optional<std::string> query = server.WaitFor("CONNECTION ");
  ASSERT_TRUE(query);
  EXPECT_EQ(JsonNode::Parse(*query)["userid"].Text(), "a&b=c d");

  // JSON inside a string, with escaped quotes, a backslash, Devanagari and an emoji outside the
  // basic plane: it must come back unchanged.
  const std::string text = "{\"answer\":\"नहीं\",\"q\":\"\\\"x\\\"\\\\\\n\",\"e\":\"🎉\"}";
  manager.Socket().Emit("echo", text);
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.Count("echo") == 1; }));
  EXPECT_EQ(FirstArgText(recorder.events["echo"][0]), text);

  // Three arguments of different types, a string, a number and an object, must arrive as one list
  // in this order.
  const nlohmann::json args = {text, 7, {{"k", "हाँ"}}};
  manager.Socket().Emit("emitToClient", Order("gameStartAction", args));
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.Count("gameStartAction") == 1; }));
  EXPECT_EQ(nlohmann::json(recorder.events["gameStartAction"][0]), args);

  manager.Socket().Emit("disconnectMe", "");
  ASSERT_TRUE(RunUntil(io, [&] { return !recorder.disconnects.empty(); }));
  EXPECT_EQ(recorder.disconnects, std::vector<std::string>{"io server disconnect"});
  // Keeps the loop running, so that a reconnect set on a timer within this time would raise the
  // count to 2.
  RunFor(io, 1700ms);
  EXPECT_EQ(recorder.connects, 1) << "no reconnection after the server's disconnect";
  EXPECT_TRUE(recorder.errors.empty());
}

}  // namespace
}  // namespace vg::test
