// wss against the npm server with a self-signed certificate made for the test run: refused by
// default, accepted with the certificate as the CA file, refused when the name does not match.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/socketio/socket_io.h"
#include "tests/protocol/peer.h"
#include "tests/protocol/recorder.h"

namespace vg::test {
namespace {

// Makes real TLS connections to a Node server and checks which certificates the client accepts.
// The suite shares two certificates, and each test picks the one to serve and the CA file to give
// the client. Attempt does the connecting and leaves the errors in the caller's recorder, where
// the tests read them.
class TlsServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    local = new Certificate(MakeCertificate("localhost", "DNS:localhost,IP:127.0.0.1"));
    elsewhere = new Certificate(MakeCertificate("elsewhere", "DNS:elsewhere.invalid"));
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(std::filesystem::path(local->cert).parent_path());
    delete local;
    delete elsewhere;
  }
  static NodeServer Serve(const Certificate& c) {
    return NodeServer({"--tls-cert", c.cert, "--tls-key", c.key});
  }
  // Runs a connection attempt for a while; true when it connected.
  bool Attempt(const std::string& url, const std::string& caFile, SocketRecorder& recorder) {
    // The manager lives for this one attempt, while the recorder is the caller's and can be read
    // after the manager is gone.
    SocketIoManager manager(io, url, {}, SocketIoOptions{caFile});
    recorder.Attach(manager.Socket(), {"echo"});
    manager.Open();
    // The condition looks only at connects, so an error does not end the wait early: a refusal is
    // given the time to turn into a connection, and must not.
    const bool connected = RunUntil(
        io, [&] { return recorder.connects > 0; }, 1500ms);
    if (connected) {
      // A connect alone does not show that data flows, so a text with multi-byte characters makes
      // the round trip as well.
      manager.Socket().Emit("echo", "over tls: हाँ");
      EXPECT_TRUE(RunUntil(io, [&] { return recorder.Count("echo") == 1; }));
      EXPECT_EQ(FirstArgText(recorder.events["echo"][0]), "over tls: हाँ");
    }
    return connected;
  }

  static inline Certificate* local = nullptr;
  static inline Certificate* elsewhere = nullptr;
  boost::asio::io_context io;
};

TEST_F(TlsServer, RefusedWithoutTrustOrWithTheWrongName) {
  struct Case {
    const char* what;
    const Certificate* served;
    const char* host;
    std::string caFile;
    const char* error;  // a part of the reported message
  };
  // Each case leaves one reason to fail. The second trusts the very certificate being served, so
  // only the name is wrong; the third serves one valid for the address, so only the unreadable CA
  // file can stop it.
  const Case cases[] = {
      {"untrusted by default", local, "localhost", "", "certificate verify failed"},
      {"trusted, issued for another name", elsewhere, "127.0.0.1", elsewhere->cert,
       "TLS handshake"},
      {"CA file missing: an error, not a fallback", local, "127.0.0.1",
       BuildPath("tests/protocol/no-such.pem"), "trust anchors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NodeServer server = Serve(*c.served);
    SocketRecorder recorder;
    EXPECT_FALSE(Attempt(std::string("wss://") + c.host + ":" + std::to_string(server.port),
                         c.caFile, recorder));
    // Checked before the first error is read: an attempt that merely timed out in silence would
    // have none.
    ASSERT_FALSE(recorder.errors.empty());
    EXPECT_NE(recorder.errors[0].message.find(c.error), std::string::npos)
        << recorder.errors[0].message;
  }
}

TEST_F(TlsServer, CaFileSettingAcceptsItByNameWithSniAndByAddress) {
  NodeServer server = Serve(*local);
  SocketRecorder byName;
  EXPECT_TRUE(Attempt("wss://localhost:" + std::to_string(server.port), local->cert, byName));
  // The server reports the name the client sent in the handshake, which shows that SNI was set and
  // not only that the certificate matched.
  EXPECT_EQ(server.peer.WaitFor("TLS servername="), "localhost");
  SocketRecorder byAddress;
  // The same certificate serves here because it carries an IP entry beside its DNS one.
  EXPECT_TRUE(Attempt(server.Url("wss"), local->cert, byAddress));
  EXPECT_TRUE(byName.errors.empty());
  EXPECT_TRUE(byAddress.errors.empty());
}

}  // namespace
}  // namespace vg::test
