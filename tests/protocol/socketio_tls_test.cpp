// wss against the npm server with a self-signed certificate made for the test run: refused by
// default, accepted with the certificate as the CA file, refused when the name does not match.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/socketio/socket_io.h"
#include "tests/protocol/peer.h"
#include "tests/protocol/recorder.h"

namespace vg::test {
namespace {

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
    SocketIoManager manager(io, url, {}, SocketIoOptions{caFile});
    recorder.Attach(manager.Socket(), {"echo"});
    manager.Open();
    const bool connected = RunUntil(
        io, [&] { return recorder.connects > 0; }, 1500ms);
    if (connected) {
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

TEST_F(TlsServer, UntrustedCertificateIsRefusedByDefault) {
  NodeServer server = Serve(*local);
  SocketRecorder recorder;
  EXPECT_FALSE(Attempt("wss://localhost:" + std::to_string(server.port), "", recorder));
  ASSERT_FALSE(recorder.errors.empty());
  EXPECT_NE(recorder.errors[0].message.find("certificate verify failed"), std::string::npos)
      << recorder.errors[0].message;
}

TEST_F(TlsServer, CaFileSettingAcceptsItByNameWithSniAndByAddress) {
  NodeServer server = Serve(*local);
  SocketRecorder byName;
  EXPECT_TRUE(Attempt("wss://localhost:" + std::to_string(server.port), local->cert, byName));
  EXPECT_EQ(server.peer.WaitFor("TLS servername="), "localhost");
  SocketRecorder byAddress;
  EXPECT_TRUE(Attempt(server.Url("wss"), local->cert, byAddress));
  EXPECT_TRUE(byName.errors.empty());
  EXPECT_TRUE(byAddress.errors.empty());
}

TEST_F(TlsServer, TrustedCertificateForAnotherNameIsRefused) {
  NodeServer server = Serve(*elsewhere);
  SocketRecorder recorder;
  EXPECT_FALSE(Attempt(server.Url("wss"), elsewhere->cert, recorder));
  ASSERT_FALSE(recorder.errors.empty());
  EXPECT_NE(recorder.errors[0].message.find("TLS handshake"), std::string::npos)
      << recorder.errors[0].message;
}

TEST_F(TlsServer, MissingCaFileIsAnErrorNotAFallback) {
  NodeServer server = Serve(*local);
  SocketRecorder recorder;
  EXPECT_FALSE(Attempt(server.Url("wss"), BuildPath("tests/protocol/no-such.pem"), recorder));
  ASSERT_FALSE(recorder.errors.empty());
  EXPECT_NE(recorder.errors[0].message.find("trust anchors"), std::string::npos)
      << recorder.errors[0].message;
}

}  // namespace
}  // namespace vg::test
