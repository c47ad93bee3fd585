// Our client against a WebSocket server scripted byte by byte: frames many to a segment and one
// cut into bytes, pings, broken frames and both ways of closing, and the socket options it sets.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>

#include "platform/socketio/socket_io.h"
#include "tests/platform/socketio/scripted_server.h"
#include "tests/protocol/peer.h"

namespace vg {
namespace {

using namespace std::chrono_literals;
using test::Connection;
using test::FIN;
using test::ScriptedServer;
using test::ServerFrame;

const std::string OPEN =
    ServerFrame(FIN | 1, R"(0{"sid":"s","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
const std::string CONNECTED = ServerFrame(FIN | 1, R"(40{"sid":"a"})");

// What the server saw, written on its thread and read once the client is done.
struct Seen {
  std::mutex lock;
  std::vector<std::string> frames;  // "<opcode>:<payload>"
  std::atomic<bool> ended = false;
  std::atomic<int> clientPort = 0;
  void Add(const test::ClientFrame& f) {
    std::lock_guard<std::mutex> guard(lock);
    frames.push_back(std::to_string(f.opcode) + ":" + f.payload);
  }
  std::size_t Count() {
    std::lock_guard<std::mutex> guard(lock);
    return frames.size();
  }
};

struct Client {
  explicit Client(const std::string& url) : manager(io, url) {
    manager.Socket().OnConnect([this] { ++connects; });
    manager.Socket().OnDisconnect([this](std::string_view why) { reasons.emplace_back(why); });
    manager.Socket().On("tick",
                        [this](const SocketArgs& args) { ticks.push_back(FirstArgText(args)); });
    manager.Open();
  }
  boost::asio::io_context io;
  SocketIoManager manager;
  int connects = 0;
  std::vector<std::string> reasons, ticks;
};

TEST(WebSocketTransport, TurnsNagleOffOnItsSocketWithAndWithoutTls) {
  for (const char* scheme : {"ws", "wss"}) {
    Seen seen;
    std::atomic<bool> checked = false;
    // The option is set once connected, before the first byte of either handshake goes out.
    ScriptedServer server([&](Connection& c, int index) {
      if (index > 0 || !c.Heard()) return;
      seen.clientPort = c.PeerPort();
      while (!checked) std::this_thread::sleep_for(1ms);  // the connection stays until then
    });
    Client client(server.Url(scheme));
    ASSERT_TRUE(test::RunUntil(
        client.io, [&] { return seen.clientPort != 0; }, 5s))
        << scheme;
    const int fd = test::SocketWithLocalPort(seen.clientPort);
    ASSERT_GE(fd, 0) << scheme;
    int noDelay = 0;
    socklen_t size = sizeof noDelay;
    ASSERT_EQ(getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
    EXPECT_NE(noDelay, 0) << scheme;
    checked = true;
    client.manager.Close();
    server.Stop();
  }
}

TEST(WebSocketTransport, FramesManyToASegmentOrCutIntoBytesArriveWholeAndInOrder) {
  Seen seen;
  const std::string split = ServerFrame(FIN | 1, "42[\"tick\",\"बाइट दर बाइट\"]");
  const std::string large(3 << 20, 'L');  // in many segments, read by many reads
  ScriptedServer server([&](Connection& c, int index) {
    if (index > 0 || !c.Upgrade(OPEN)) return;  // the open packet rides with the answer
    seen.Add(c.Next());                         // 40
    std::string burst = CONNECTED;
    for (int i = 1; i <= 5; ++i)
      burst += ServerFrame(FIN | 1, "42[\"tick\",\"" + std::to_string(i) + "\"]");
    burst += ServerFrame(FIN | 9, "hi");
    c.Send(burst);
    for (const char byte : split) {
      c.Send(std::string(1, byte));
      std::this_thread::sleep_for(1ms);
    }
    c.Send(ServerFrame(FIN | 1, "42[\"tick\",\"" + large + "\"]"));
    seen.Add(c.Next());  // the pong
    seen.Add(c.Next());  // 41, when the client closes
    seen.Add(c.Next());  // its close
    c.Send(ServerFrame(FIN | 8, "\x03\xe8"));
    c.Shut();
    seen.ended = c.Ended();
  });
  Client client(server.Url());
  ASSERT_TRUE(test::RunUntil(
      client.io, [&] { return client.ticks.size() == 7; }, 10s));
  client.manager.Close();
  EXPECT_TRUE(test::RunUntil(
      client.io, [&] { return seen.ended.load(); }, 5s));
  server.Stop();
  EXPECT_EQ(client.connects, 1);
  EXPECT_EQ(client.ticks[6], large);
  client.ticks.pop_back();
  EXPECT_EQ(client.ticks, (std::vector<std::string>{"1", "2", "3", "4", "5", "बाइट दर बाइट"}));
  EXPECT_EQ(seen.frames, (std::vector<std::string>{"1:40", "10:hi", "1:41", "8:\x03\xe8"}));
}

// The client fails the connection: it sends a close with the code of the fault, reads nothing
// more, and ends the TCP connection after the server has ended its side.
TEST(WebSocketTransport, ABrokenFrameFailsTheConnectionWithTheCloseCodeOfItsFault) {
  const std::string UTF8_ERROR = "8:\x03\xef", TOO_BIG = "8:\x03\xf1", PROTOCOL = "8:\x03\xea";
  const struct {
    const char* what;
    std::string frame;
    std::string close;
  } cases[] = {
      {"ill-formed UTF-8", ServerFrame(FIN | 1, "42[\"tick\",\"\xff\"]"), UTF8_ERROR},
      {"text that ends inside a character", ServerFrame(FIN | 1, "42[\"tick\",\"\xe0\xa4"),
       UTF8_ERROR},
      // Refused from its header, without waiting for (or making room for) its payload.
      {"over 8 MB", ServerFrame(FIN | 1, std::string((8 << 20) + 1, 'x')).substr(0, 64), TOO_BIG},
      {"masked", std::string("\x81\x81\0\0\0\0x", 7), PROTOCOL},
      {"reserved bit without an extension", ServerFrame(FIN | 0x40 | 1, "42[\"tick\",\"r\"]"),
       PROTOCOL},
      {"unknown opcode", ServerFrame(FIN | 3, "x"), PROTOCOL},
      {"fragmented ping", ServerFrame(9, "hi"), PROTOCOL},
      {"continuation with no message begun", ServerFrame(FIN | 0, "x"), PROTOCOL},
      {"length not in its shortest form", ServerFrame(FIN | 1, "42[\"tick\",\"l\"]", 2), PROTOCOL},
  };
  for (const auto& c : cases) {
    Seen seen;
    ScriptedServer server([&](Connection& connection, int index) {
      if (index > 0 || !connection.Upgrade(OPEN)) return;
      seen.Add(connection.Next());  // 40
      connection.Send(CONNECTED + c.frame);
      seen.Add(connection.Next());
      connection.Shut();
      seen.ended = connection.Ended();
    });
    Client client(server.Url());
    EXPECT_TRUE(test::RunUntil(
        client.io, [&] { return !client.reasons.empty() && seen.ended; }, 10s))
        << c.what;
    client.manager.Close();
    server.Stop();
    EXPECT_EQ(client.reasons, std::vector<std::string>{"transport error"}) << c.what;
    EXPECT_TRUE(client.ticks.empty()) << c.what;
    EXPECT_EQ(seen.frames, (std::vector<std::string>{"1:40", c.close})) << c.what;
  }
}

// A server that neither answers the client's close nor ends the connection does not hold the
// failure back: the client ends the connection itself after its close deadline (3 s), well
// within the 5 s the server waits.
TEST(WebSocketTransport, AfterABrokenFrameTheClientEndsTheConnectionOfAMuteServer) {
  Seen seen;
  ScriptedServer server([&](Connection& c, int index) {
    if (index > 0 || !c.Upgrade(OPEN)) return;
    seen.Add(c.Next());  // 40
    c.Send(CONNECTED + ServerFrame(FIN | 3, "x"));
    seen.Add(c.Next());  // the close
    seen.ended = c.Ended();
  });
  Client client(server.Url());
  EXPECT_TRUE(test::RunUntil(
      client.io, [&] { return !client.reasons.empty(); }, 10s));
  server.Stop();
  client.manager.Close();
  EXPECT_TRUE(seen.ended);
  EXPECT_EQ(client.reasons, std::vector<std::string>{"transport error"});
  EXPECT_EQ(seen.frames, (std::vector<std::string>{"1:40", "8:\x03\xea"}));
}

TEST(WebSocketTransport, AServerCloseIsAnsweredAndTheClientComesBack) {
  Seen seen;
  ScriptedServer server([&](Connection& c, int index) {
    if (!c.Upgrade(OPEN)) return;
    seen.Add(c.Next());  // 40
    c.Send(CONNECTED);
    if (index == 0) {
      c.Send(ServerFrame(FIN | 8, "\x0f\xa0going"));  // 4000
      seen.Add(c.Next());                             // its echo
      c.Shut();
      seen.ended = c.Ended();
      return;
    }
    seen.Add(c.Next());  // 41, when the client closes
    seen.Add(c.Next());  // its close
    c.Send(ServerFrame(FIN | 8, "\x03\xe8"));
    c.Shut();
  });
  Client client(server.Url());
  ASSERT_TRUE(test::RunUntil(
      client.io, [&] { return client.connects == 2; }, 10s));
  EXPECT_EQ(client.reasons, std::vector<std::string>{"transport close"});
  EXPECT_TRUE(seen.ended);
  client.manager.Close();
  EXPECT_TRUE(test::RunUntil(
      client.io, [&] { return seen.Count() == 5; }, 5s));
  server.Stop();
  EXPECT_EQ(seen.frames,
            (std::vector<std::string>{"1:40", "8:\x0f\xa0", "1:40", "1:41", "8:\x03\xe8"}));
}

}  // namespace
}  // namespace vg
