/*
 * Pins down three pure functions: how a URL is split into the parts of an endpoint, how a
 * handshake target is built from that endpoint and query pairs, and how long to wait before a
 * reconnect. No socket is opened; tables of inputs are compared with exact results. The jitter is
 * passed in as an argument, so the delays are exact too.
 */
#include "platform/socketio/endpoint.h"

#include <gtest/gtest.h>

#include <string>

namespace vg {
namespace {

TEST(SocketEndpoint, UrlsTakenApart) {
  struct Case {
    const char* url;
    bool secure;
    const char* host;
    const char* port;
    const char* hostHeader;
    const char* path;
  };
  // Without a port the scheme decides: 80 for http, 443 for https. hostHeader names a port only if
  // the URL did, and keeps the IPv6 brackets that host drops. A missing path and a bare "/" both
  // become "/socket.io/".
  const Case cases[] = {
      {"ws://127.0.0.1:3000", false, "127.0.0.1", "3000", "127.0.0.1:3000", "/socket.io/"},
      {"wss://localhost:8443/socket.io/", true, "localhost", "8443", "localhost:8443",
       "/socket.io/"},
      {"http://example.org", false, "example.org", "80", "example.org", "/socket.io/"},
      {"https://example.org/game/socket.io/", true, "example.org", "443", "example.org",
       "/game/socket.io/"},
      {"ws://[::1]:4000/", false, "::1", "4000", "[::1]:4000", "/socket.io/"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto endpoint = ParseSocketEndpoint(c.url, &error);
    ASSERT_TRUE(endpoint) << c.url << ": " << error;
    EXPECT_EQ(endpoint->secure, c.secure) << c.url;
    EXPECT_EQ(endpoint->host, c.host) << c.url;
    EXPECT_EQ(endpoint->port, c.port) << c.url;
    EXPECT_EQ(endpoint->hostHeader, c.hostHeader) << c.url;
    EXPECT_EQ(endpoint->path, c.path) << c.url;
  }
  // Each of these must be refused with a reason, including ports outside 1 to 65535 and a URL that
  // brings its own query.
  for (const char* bad : {"", "ftp://x", "ws://", "ws://:80", "ws://h:0", "ws://h:99999",
                          "ws://h:12a", "ws://[::1", "ws://u@h", "ws://h/socket.io/?EIO=3"}) {
    std::string error;
    EXPECT_FALSE(ParseSocketEndpoint(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(SocketEndpoint, QueryValuesArriveAsOneValueEach) {
  const SocketEndpoint endpoint = *ParseSocketEndpoint("ws://127.0.0.1:1", nullptr);
  EXPECT_EQ(HandshakeTarget(endpoint, {}), "/socket.io/?EIO=4&transport=websocket");
  EXPECT_EQ(HandshakeTarget(
                endpoint,
                {{"gametype", "matchfinding"}, {"userid", "a&b=c d"}, {"opponentid", "हाँ+/?#%"}}),
            "/socket.io/?EIO=4&transport=websocket&gametype=matchfinding&userid=a%26b%3Dc%20d"
            "&opponentid=%E0%A4%B9%E0%A4%BE%E0%A4%81%2B%2F%3F%23%25");
  EXPECT_EQ(PercentEncode("AZaz09-._~"), "AZaz09-._~");
  // The explicit length keeps the NUL byte in the string.
  EXPECT_EQ(PercentEncode(std::string("\0\xFF", 2)), "%00%FF");
}

TEST(ReconnectDelay, BackoffOneTwoFourThenFiveSecondsWithinHalfEitherWay) {
  using std::chrono::milliseconds;
  const int base[] = {1000, 2000, 4000, 5000, 5000, 5000};
  for (int attempt = 0; attempt < 6; ++attempt) {
    SCOPED_TRACE(attempt);
    // At attempt 2 the base is 4000 ms, so jitter of -0.5 gives 2000, 0.5 gives 6000, and 9.0 also
    // 6000.
    EXPECT_EQ(ReconnectDelay(attempt, 0.0), milliseconds(base[attempt]));
    EXPECT_EQ(ReconnectDelay(attempt, -0.5), milliseconds(base[attempt] / 2));
    EXPECT_EQ(ReconnectDelay(attempt, 0.5), milliseconds(base[attempt] * 3 / 2));
    EXPECT_EQ(ReconnectDelay(attempt, 9.0), milliseconds(base[attempt] * 3 / 2));  // clamped
  }
  // Doubling once per attempt would overflow long before this count; the delay must stay at its
  // cap.
  EXPECT_EQ(ReconnectDelay(1000000, 0.0), milliseconds(5000));
}

}  // namespace
}  // namespace vg
