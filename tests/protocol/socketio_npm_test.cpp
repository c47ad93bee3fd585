// Our Socket.IO client against the npm socket.io 4 server (sio_server.js) on loopback.
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include <memory>

#include "platform/json/json.h"
#include "platform/socketio/socket_io.h"
#include "tests/protocol/peer.h"
#include "tests/protocol/recorder.h"

namespace vg::test {
namespace {

// The argument this system's events carry, with what needs escaping: quotes, backslashes, line
// breaks, Devanagari with a combining mark, an emoji outside the BMP.
const std::string TRICKY =
    "{\"playerId\":\"u7\",\"answer\":\"हाँ\",\"say\":\"\\\"hi\\\" \\\\ c:\\\\dir\\nnext\","
    "\"emoji\":\"😀\"}";

class NpmServer : public ::testing::Test {
 protected:
  // Opens a manager on the server and waits for the connect; names are the events recorded.
  std::unique_ptr<SocketIoManager> Connect(const std::vector<std::string>& names,
                                           SocketQuery query = {}) {
    auto manager = std::make_unique<SocketIoManager>(io, server.Url(), std::move(query));
    recorder.Attach(manager->Socket(), names);
    manager->Open();
    EXPECT_TRUE(RunUntil(io, [&] { return recorder.connects == 1; })) << "no connect";
    return manager;
  }

  boost::asio::io_context io;
  NodeServer server;
  SocketRecorder recorder;
};

TEST_F(NpmServer, QueryValuesArriveIntactInOrder) {
  auto manager = Connect(
      {"handshakeQuery"},
      {{"gametype", "gamechallenge"}, {"userid", "p 1&role=admin"}, {"opponentid", "हाँ=😀?"}});
  const std::optional<std::string> printed = server.peer.WaitFor("CONNECTION ");
  ASSERT_TRUE(printed);
  EXPECT_EQ(*printed,
            R"({"gametype":"gamechallenge","userid":"p 1&role=admin","opponentid":"हाँ=😀?"})");

  ASSERT_TRUE(manager->Socket().Emit("whatQuery", ""));
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.Count("handshakeQuery") == 1; }));
  const JsonNode query = JsonNode::Parse(FirstArgText(recorder.events["handshakeQuery"][0]));
  EXPECT_EQ(query.Count(), 3u) << "no parameter split at & or =";
  EXPECT_EQ(query["userid"].Text(), "p 1&role=admin");
  EXPECT_FALSE(query.Has("role"));
}

TEST_F(NpmServer, EventsBothWaysKeepEveryCharacter) {
  auto manager = Connect({"echo", "userConnect", "UserConnect"});
  SocketIoSocket& socket = manager->Socket();
  EXPECT_FALSE(socket.Id().empty());

  ASSERT_TRUE(socket.Emit("echo", TRICKY));
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.Count("echo") == 1; }));
  ASSERT_EQ(recorder.events["echo"][0].size(), 1u);
  EXPECT_EQ(FirstArgText(recorder.events["echo"][0]), TRICKY);
  EXPECT_EQ(JsonNode::Parse(FirstArgText(recorder.events["echo"][0]))["answer"].Text(), "हाँ");

  // Server-made arguments of every JSON kind reach the handler unchanged, in order.
  const nlohmann::json args = {TRICKY, 42, 2.5, true, nullptr, {{"k", "नहीं"}}, {1, "२"}};
  ASSERT_TRUE(socket.Emit("emitToClient", Order("userConnect", args)));
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.Count("userConnect") == 1; }));
  EXPECT_EQ(nlohmann::json(recorder.events["userConnect"][0]), args);
  EXPECT_EQ(recorder.Count("UserConnect"), 0u) << "names match case-sensitively";
  EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(NpmServer, HandlersAreReplacedNotStacked) {
  auto manager = Connect({});
  SocketIoSocket& socket = manager->Socket();
  std::vector<std::string> calls;
  socket.On("echo", [&](const SocketArgs&) { calls.push_back("first"); });
  socket.On("echo", [&](const SocketArgs&) { calls.push_back("second"); });
  socket.Emit("echo", "1");
  ASSERT_TRUE(RunUntil(io, [&] { return !calls.empty(); }));
  RunFor(io, 100ms);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});

  // A handler that replaces itself while running finishes safely; the new one takes the next.
  socket.On("echo", [&](const SocketArgs&) {
    socket.On("echo", [&](const SocketArgs&) { calls.push_back("replacement"); });
    calls.push_back("self-replacing");
  });
  socket.Emit("echo", "2");
  socket.Emit("echo", "3");
  ASSERT_TRUE(RunUntil(io, [&] { return calls.size() == 3; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "self-replacing", "replacement"}));

  socket.Off("echo");
  socket.Emit("echo", "4");
  RunFor(io, 150ms);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(NpmServer, UndecodableFramesAreDroppedAndTheConnectionLivesOn) {
  auto manager = Connect({"echo", "broken"});
  SocketIoSocket& socket = manager->Socket();
  for (const char* frame : {"42[\"broken\",", "9garbage", "42{\"not\":\"an array\"}", "",
                            "451-[\"broken\",{\"_placeholder\":true,\"num\":0}]"})
    ASSERT_TRUE(socket.Emit("rawFrame", frame));
  socket.Emit("echo", "still here");
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.Count("echo") == 1; }));
  EXPECT_EQ(FirstArgText(recorder.events["echo"][0]), "still here");
  EXPECT_EQ(recorder.Count("broken"), 0u);
  EXPECT_TRUE(recorder.disconnects.empty());
  EXPECT_TRUE(socket.Connected());
}

TEST_F(NpmServer, ServerSentDisconnectDoesNotReconnect) {
  auto manager = Connect({});
  ASSERT_TRUE(server.peer.WaitFor("CONNECTION "));
  manager->Socket().Emit("disconnectMe", "");
  ASSERT_TRUE(RunUntil(io, [&] { return !recorder.disconnects.empty(); }));
  EXPECT_EQ(recorder.disconnects, std::vector<std::string>{"io server disconnect"});
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_FALSE(manager->Socket().Emit("echo", "x")) << "nothing is sent once disconnected";
  // Longer than the longest first reconnection delay (1.5 s): nobody comes back.
  RunFor(io, 2000ms);
  EXPECT_EQ(recorder.connects, 1);
  EXPECT_FALSE(server.peer.WaitFor("CONNECTION ", 100ms));
}

// A connect error for a namespace already joined ends the connection as the server decided; the
// app must hear of it, or it waits on a socket that is gone.
TEST_F(NpmServer, AConnectErrorWhileConnectedIsAServerDisconnect) {
  auto manager = Connect({});
  ASSERT_TRUE(manager->Socket().Emit("rawFrame", R"(44{"message":"kicked"})"));
  ASSERT_TRUE(RunUntil(io, [&] { return !recorder.disconnects.empty(); }));
  EXPECT_EQ(recorder.disconnects, std::vector<std::string>{"io server disconnect"});
  ASSERT_EQ(recorder.errors.size(), 1u);
  EXPECT_EQ(recorder.errors[0].message, "kicked");
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_FALSE(manager->Socket().Connected());
  RunFor(io, 2000ms);
  EXPECT_EQ(recorder.connects, 1) << "no reconnection after the server's word";
}

// Credentials travel in the connect packet's auth payload, as the socket.io server reads them, on
// every connect of the manager, reconnections included; without them the payload is empty.
TEST(NpmServerAuth, TheAuthPayloadReachesTheServerOnEveryConnect) {
  boost::asio::io_context io;
  NodeServer server;
  SocketRecorder recorder;
  SocketIoOptions options;
  options.auth = {{"token", "e.y.J\"हाँ"}};
  SocketIoManager manager(io, server.Url(), {{"userid", "u1"}}, options);
  recorder.Attach(manager.Socket(), {});
  manager.Open();
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.connects == 1; }));
  EXPECT_EQ(server.peer.WaitFor("AUTH "), R"({"token":"e.y.J\"हाँ"})");
  EXPECT_EQ(server.peer.WaitFor("CONNECTION "), R"({"userid":"u1"})") << "not in the URL";
  ASSERT_TRUE(manager.Socket().Emit("rawFrame", "1"));  // an Engine.IO close: a transport loss
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.connects == 2; }));
  EXPECT_EQ(server.peer.WaitFor("AUTH "), R"({"token":"e.y.J\"हाँ"})");

  SocketIoManager bare(io, server.Url());
  bare.Open();
  ASSERT_TRUE(RunUntil(io, [&] { return bare.Socket().Connected(); }));
  EXPECT_EQ(server.peer.WaitFor("AUTH "), "{}");
}

// A refusal by the server's middleware is one error with its message, and no retrying.
TEST(NpmServerAuth, ARefusedConnectIsOneErrorAndNoRetry) {
  boost::asio::io_context io;
  NodeServer server({"--require-token", "good"});
  SocketRecorder recorder;
  SocketIoOptions options;
  options.auth = {{"token", "bad"}};
  SocketIoManager manager(io, server.Url(), {}, options);
  recorder.Attach(manager.Socket(), {});
  manager.Open();
  ASSERT_TRUE(RunUntil(io, [&] { return !recorder.errors.empty(); }));
  EXPECT_EQ(recorder.errors[0].code, SocketIoErrorCode::Custom);
  EXPECT_EQ(recorder.errors[0].message, "not signed in: bad token");
  EXPECT_FALSE(manager.IsOpen());
  RunFor(io, 2000ms);  // beyond the first reconnection delay
  EXPECT_EQ(recorder.errors.size(), 1u);
  EXPECT_EQ(recorder.connects, 0);
  EXPECT_TRUE(recorder.disconnects.empty()) << "never connected, so never disconnected";
  ASSERT_TRUE(server.peer.WaitFor("AUTH "));
  EXPECT_FALSE(server.peer.WaitFor("AUTH ", 100ms)) << "one attempt only";

  options.auth = {{"token", "good"}};
  SocketIoManager good(io, server.Url(), {}, options);
  good.Open();
  EXPECT_TRUE(RunUntil(io, [&] { return good.Socket().Connected(); }));
}

TEST_F(NpmServer, ClosingTwiceOrBeforeConnectingIsHarmless) {
  SocketIoManager never(io, server.Url());
  never.Close();  // never opened
  never.Socket().Disconnect();

  SocketIoManager early(io, server.Url());
  SocketRecorder earlyRecorder;
  earlyRecorder.Attach(early.Socket(), {});
  early.Open();
  early.Close();  // before the connect
  early.Close();
  EXPECT_FALSE(early.Socket().Emit("echo", "x"));

  auto manager = Connect({});
  manager->Close();
  manager->Close();
  manager->Socket().Disconnect();
  RunFor(io, 1800ms);  // past a first reconnection delay, had one been scheduled
  EXPECT_EQ(recorder.disconnects, std::vector<std::string>{"io client disconnect"});
  EXPECT_EQ(recorder.connects, 1);
  EXPECT_EQ(earlyRecorder.connects, 0);
  EXPECT_TRUE(earlyRecorder.disconnects.empty());

  // Reopening after a manual close connects again on the same socket.
  manager->Open();
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.connects == 2; }));
}

TEST_F(NpmServer, DestroyingWithOperationsInFlightIsSafe) {
  // Mid-connect, at every step the loop may be at.
  for (int polls = 0; polls < 12; ++polls) {
    auto manager = std::make_unique<SocketIoManager>(io, server.Url());
    int calls = 0;
    manager->Socket().OnConnect([&] { ++calls; });
    manager->Open();
    for (int i = 0; i < polls; ++i) {
      io.restart();
      io.run_one_for(20ms);
    }
    const int before = calls;
    manager.reset();
    RunFor(io, 20ms);
    EXPECT_EQ(calls, before) << "no handler runs once the manager is gone";
  }
  // From inside its own handlers, with writes queued.
  auto manager = Connect({});
  manager->Socket().On("echo", [&](const SocketArgs&) {
    manager->Socket().Emit("echo", "queued behind the close");
    manager.reset();
  });
  manager->Socket().Emit("echo", "1");
  ASSERT_TRUE(RunUntil(io, [&] { return manager == nullptr; }));
  RunFor(io, 200ms);

  auto closing = std::make_unique<SocketIoManager>(io, server.Url());
  closing->Socket().OnConnect([&] { closing->Close(); });
  closing->Socket().OnDisconnect([&](std::string_view) { closing.reset(); });
  closing->Open();
  ASSERT_TRUE(RunUntil(io, [&] { return closing == nullptr; }));
  RunFor(io, 100ms);
}

TEST_F(NpmServer, AThrowingHandlerIsReportedAndTheConnectionGoesOn) {
  auto manager = Connect({"echo"});
  manager->Socket().On("boom",
                       [](const SocketArgs&) { throw std::runtime_error("handler broke"); });
  manager->Socket().Emit("emitToClient", Order("boom", nlohmann::json::array()));
  manager->Socket().Emit("echo", "after");
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.Count("echo") == 1; }));
  ASSERT_EQ(recorder.errors.size(), 1u);
  EXPECT_EQ(recorder.errors[0].code, SocketIoErrorCode::ExceptionInEventHandler);
  EXPECT_EQ(recorder.errors[0].message, "handler broke");
  EXPECT_TRUE(manager->Socket().Connected());
}

TEST(NpmServerRestart, KilledServerComesBackAndEachEventIsHandledOnce) {
  boost::asio::io_context io;
  auto server = std::make_unique<NodeServer>(std::vector<std::string>{"--greet"});
  const int port = server->port;
  SocketIoManager manager(io, server->Url());
  SocketRecorder recorder;
  recorder.Attach(manager.Socket(), {"welcome", "ping me"});
  manager.Open();
  ASSERT_TRUE(
      RunUntil(io, [&] { return recorder.connects == 1 && recorder.Count("welcome") == 1; }));
  const std::string firstId = manager.Socket().Id();

  server->peer.Kill();
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.disconnects.size() == 1; }));
  EXPECT_EQ(recorder.disconnects[0], "transport close");
  RunFor(io, 300ms);  // an attempt or two may fail while nobody listens
  server = std::make_unique<NodeServer>(std::vector<std::string>{"--greet"}, port);

  // Backoff 1 s then 2 s, each at most +50 %: well inside the bound.
  ASSERT_TRUE(RunUntil(
      io, [&] { return recorder.connects == 2; }, 15s));
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.Count("welcome") == 2; }));
  EXPECT_NE(manager.Socket().Id(), firstId);
  manager.Socket().Emit("emitToClient", Order("ping me", {"x"}));
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.Count("ping me") == 1; }));
  RunFor(io, 200ms);
  EXPECT_EQ(recorder.Count("ping me"), 1u);
  EXPECT_EQ(recorder.Count("welcome"), 2u);
}

TEST(NpmServerRestart, AttemptsBeforeTheServerIsUpFailWithErrorsThenConnect) {
  boost::asio::io_context io;
  int port;
  {
    // A port nobody listens on, for now.
    boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    port = probe.local_endpoint().port();
  }
  SocketIoManager manager(io, "ws://127.0.0.1:" + std::to_string(port));
  SocketRecorder recorder;
  recorder.Attach(manager.Socket(), {});
  manager.Open();
  ASSERT_TRUE(RunUntil(io, [&] { return !recorder.errors.empty(); }));
  EXPECT_EQ(recorder.errors[0].code, SocketIoErrorCode::Internal);
  EXPECT_NE(recorder.errors[0].message.find("connect"), std::string::npos)
      << recorder.errors[0].message;
  NodeServer server({}, port);
  ASSERT_TRUE(RunUntil(
      io, [&] { return recorder.connects == 1; }, 15s));
  EXPECT_TRUE(recorder.disconnects.empty()) << "a failed attempt is no disconnect";
}

TEST(NpmServerHeartbeat, SilentServerIsDetectedWithinPingIntervalPlusTimeout) {
  boost::asio::io_context io;
  NodeServer server({"--ping-interval", "300", "--ping-timeout", "200"});
  SocketIoManager manager(io, server.Url());
  SocketRecorder recorder;
  recorder.Attach(manager.Socket(), {});
  manager.Open();
  ASSERT_TRUE(RunUntil(io, [&] { return recorder.connects == 1; }));
  // Several ping rounds: the server drops a client that does not answer within 200 ms.
  RunFor(io, 1200ms);
  ASSERT_TRUE(recorder.disconnects.empty()) << recorder.disconnects[0];

  manager.Socket().Emit("freeze", "");
  const auto frozen = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunUntil(
      io, [&] { return !recorder.disconnects.empty(); }, 3s));
  const auto detected = std::chrono::steady_clock::now() - frozen;
  EXPECT_EQ(recorder.disconnects[0], "ping timeout");
  EXPECT_LE(detected, 600ms);
  // And it comes back by itself.
  ASSERT_TRUE(RunUntil(
      io, [&] { return recorder.connects == 2; }, 10s));
}

}  // namespace
}  // namespace vg::test
