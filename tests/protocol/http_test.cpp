// The HTTP client against a loopback HTTP(S) server (http_server.py).
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include <filesystem>
#include <thread>

#include "net/api_calling.h"
#include "net/http_web_client.h"
#include "platform/http/http_client.h"
#include "platform/json/json.h"
#include "platform/ui/sprite.h"
#include "tests/protocol/peer.h"

namespace vg::test {
namespace {

// http_server.py on a port the system chose.
struct HttpServer {
  // Starts the server and returns only when it has reported its port, so a test can connect right
  // away. The argument list is built by a lambda called on the spot, because `peer` is constructed
  // from it before the body runs; `extra` goes after the script path.
  explicit HttpServer(std::vector<std::string> extra = {})
      : peer([&] {
          std::vector<std::string> argv = {"/usr/bin/python3",
                                           SourcePath("tests/protocol/http_server.py")};
          argv.insert(argv.end(), extra.begin(), extra.end());
          return argv;
        }()) {
    const std::optional<std::string> line = peer.WaitFor("PORT ");
    // Throwing makes the test fail here, with a clear reason, instead of sending its requests to
    // port 0.
    if (!line) throw std::runtime_error("the HTTP test server did not start");
    port = std::stoi(*line);
  }
  std::string Url(const std::string& path, const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
  }
  // `port` gets its 0 after `peer` is constructed and its real value in the constructor's body, so
  // the port line cannot be read in the initializer list without being overwritten.
  Peer peer;
  int port = 0;
};

// Polls until every request has completed, or fails after the bound.
void Finish(HttpClient& http, std::chrono::milliseconds bound = 15s) {
  // The steady clock is not affected by changes to the system time, so the bound holds.
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (http.InFlight() > 0) {
    // This ends Finish only. The calling test goes on with a failure recorded, and its own checks
    // then see whatever had arrived.
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "requests still in flight";
    http.Poll();
    std::this_thread::sleep_for(1ms);
  }
}

class Http : public ::testing::Test {
 protected:
  // Turns the callback into a return value: Finish polls until the completion has run, and the
  // count fails the test if it ran twice or not at all.
  HttpResponse Request(HttpRequest request) {
    HttpResponse out;
    int calls = 0;
    http.Send(std::move(request), [&](const HttpResponse& r) {
      out = r;
      ++calls;
    });
    Finish(http);
    EXPECT_EQ(calls, 1);
    return out;
  }
  struct Picture {
    // Kept beside the result so that a test can tell one completion without a texture from no
    // completion.
    int calls = 0;
    TextureRef texture;
    HttpResponse response;
  };
  // Like Request, but returns the decoded texture together with the response, since a rejected
  // picture has its reason only in the response.
  Picture Download(const std::string& path, PictureLimits limits = {}) {
    Picture p;
    http.GetPicture(
        server.Url(path),
        [&](TextureRef t, const HttpResponse& r) {
          ++p.calls;
          p.texture = std::move(t);
          p.response = r;
        },
        limits);
    Finish(http);
    return p;
  }
  // Declared before the client and so destroyed after it: the server is still running when the
  // client goes away.
  HttpServer server;
  HttpClient http;
};

TEST_F(Http, PostAnswered500CompletesAsFailureWithTheBody) {
  const HttpResponse r =
      Request({"POST",
               server.Url("/fail"),
               {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
               R"({"playerId":"u7"})"});
  // A status of 500 is still an answer, so the code and the body are kept for the caller beside
  // the failure result.
  EXPECT_EQ(r.result, HttpResult::ProtocolError);
  EXPECT_EQ(r.code, 500);
  EXPECT_EQ(r.text, R"({"error":"profile not found","code":17})");
}

TEST_F(Http, HeadersAndBodiesGoOutAsGiven) {
  // A GET with a token: Authorization, and no Content-Type.
  const HttpResponse get =
      Request({"GET", server.Url("/echo"), {{"Authorization", "Bearer t0k"}}, {}});
  // Stops the test on a failed request, since the text would then not be the JSON parsed below.
  ASSERT_EQ(get.result, HttpResult::Success) << get.error;
  // The server answers with the request it received as JSON, header names in lower case, so these
  // checks see what really went over the wire.
  const JsonNode seen = JsonNode::Parse(get.text);
  EXPECT_EQ(seen["method"].Text(), "GET");
  EXPECT_EQ(seen["headers"]["authorization"].Text(), "Bearer t0k");
  EXPECT_FALSE(seen["headers"].Has("content-type"));

  // A JSON POST: its UTF-8 body arrives byte for byte, with the headers in the request.
  const std::string body = R"({"playerId":"u7","answer":"हाँ","q":"\"x\"\n"})";
  const HttpResponse post =
      Request({"POST",
               server.Url("/echo"),
               {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
               body});
  ASSERT_EQ(post.result, HttpResult::Success) << post.error;
  const JsonNode posted = JsonNode::Parse(post.text);
  EXPECT_EQ(posted["body"].Text(), body);
  EXPECT_EQ(posted["headers"]["content-type"].Text(), "application/json");
  EXPECT_EQ(posted["headers"]["accept"].Text(), "application/json");
  // An Expect header would ask the server for an interim answer before the body is sent.
  EXPECT_FALSE(posted["headers"].Has("expect"));

  // A POST without data or Content-Type gets no form type made up for it.
  const HttpResponse empty = Request({"POST", server.Url("/echo"), {}, {}});
  ASSERT_EQ(empty.result, HttpResult::Success) << empty.error;
  EXPECT_EQ(JsonNode::Parse(empty.text)["body"].Text(), "");
  EXPECT_FALSE(JsonNode::Parse(empty.text)["headers"].Has("content-type"));
}

TEST_F(Http, FailuresWithoutAnAnswerAreConnectionErrors) {
  int closedPort;
  {
    // Port 0 lets the system pick a free port. The acceptor closes at the end of this block, so
    // nothing listens there any more and the connection is refused.
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    closedPort = probe.local_endpoint().port();
  }
  const HttpResponse refused =
      Request({"GET", "http://127.0.0.1:" + std::to_string(closedPort) + "/echo", {}, {}});
  EXPECT_EQ(refused.result, HttpResult::ConnectionError);
  // No status line ever arrived, so the code stays 0. That tells this case from a ProtocolError,
  // which carries the server's status.
  EXPECT_EQ(refused.code, 0);

  // Schemes other than HTTP and HTTPS must end in a normal completion with an error and no
  // content.
  for (const char* url : {"file:///etc/passwd", "gopher://127.0.0.1/"}) {
    const HttpResponse r = Request({"GET", url, {}, {}});
    EXPECT_EQ(r.result, HttpResult::ConnectionError) << url;
    EXPECT_TRUE(r.text.empty()) << url;
  }

  // The 300 ms limit ends the request well before the 5 s that Finish allows, so the time-out
  // comes from the client and not from the test.
  HttpClient impatient(HttpOptions{{}, 10s, 300ms});
  HttpResponse slow;
  impatient.Send({"GET", server.Url("/slow"), {}, {}}, [&](const HttpResponse& r) { slow = r; });
  Finish(impatient, 5s);
  EXPECT_EQ(slow.result, HttpResult::ConnectionError);
  EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;
}

TEST_F(Http, PictureOf256By128GivesThatTextureAndSprite) {
  const Picture p = Download("/pictures/wide.png");
  ASSERT_EQ(p.calls, 1);
  ASSERT_TRUE(p.texture) << p.response.error;
  EXPECT_EQ(p.response.result, HttpResult::Success);
  EXPECT_EQ(p.texture->width, 256);
  EXPECT_EQ(p.texture->height, 128);
  EXPECT_EQ(p.texture->name, server.Url("/pictures/wide.png"));
  // The last pixel, column 255 of row 127, starts at byte (127 * 256 + 255) * 4 = 131068 of
  // 131072. Its red and green equal its column and row, so a wrong row length or a flipped image
  // would show here.
  const std::uint8_t* last = &p.texture->rgba[(127u * 256 + 255) * 4];
  EXPECT_EQ(std::vector<int>(last, last + 4), (std::vector<int>{255, 127, 7, 255}));
  const Sprite sprite = Sprite::Of(p.texture);
  EXPECT_EQ(sprite.region, (Rect{0, 0, 256, 128}));
  EXPECT_EQ(sprite.pivot, (Vec2{0.5f, 0.5f}));
}

TEST_F(Http, PicturesThatCannotBeUsedNeverGiveATexture) {
  struct Case {
    const char* path;
    HttpResult result;
    const char* error;  // a part of the reason
  };
  // A missing picture stays a ProtocolError, while content that arrives but cannot be used is a
  // DataProcessingError. Decoded at four bytes a pixel, 20000 x 20000 would need 1.6 GB, so that
  // one must be refused for its dimensions.
  const Case cases[] = {
      {"/pictures/missing.png", HttpResult::ProtocolError, "404"},
      {"/pictures/bomb.png", HttpResult::DataProcessingError, "20000 x 20000"},
      {"/pictures/heavy.png", HttpResult::DataProcessingError, "larger than"},
      {"/pictures/endless.png", HttpResult::DataProcessingError, "larger than"},
      {"/echo", HttpResult::DataProcessingError, "not a PNG or JPEG"},
  };
  for (const Case& c : cases) {
    // Adds the path to each failure message, as the checks are the same for every row.
    SCOPED_TRACE(c.path);
    const Picture p = Download(c.path);
    EXPECT_EQ(p.calls, 1);
    EXPECT_FALSE(p.texture);
    EXPECT_EQ(p.response.result, c.result) << HttpResultName(p.response.result);
    EXPECT_NE(p.response.error.find(c.error), std::string::npos) << p.response.error;
  }
}

TEST_F(Http, CancelledAndAbandonedRequestsNeverComplete) {
  int calls = 0;
  const HttpRequestId slow =
      http.Send({"GET", server.Url("/slow"), {}, {}}, [&](const HttpResponse&) { ++calls; });
  // One poll gets the transfer going, so the cancel meets a request that is under way. The second
  // cancel must do nothing.
  http.Poll();
  http.Cancel(slow);
  http.Cancel(slow);
  EXPECT_EQ(http.InFlight(), 0u);
  {
    // Destroying a client with a request in flight must drop the completion and not call it from
    // the destructor.
    HttpClient doomed;
    doomed.Send({"GET", server.Url("/slow"), {}, {}}, [&](const HttpResponse&) { ++calls; });
    doomed.Poll();
  }
  // A completion that destroys its client: the other completions of that poll are abandoned.
  auto owner = std::make_unique<HttpClient>();
  // Whichever request completes first destroys the client from inside its own Poll. Poll must then
  // neither touch the client again nor run the other two completions.
  for (int i = 0; i < 3; ++i)
    owner->Send({"GET", server.Url("/echo"), {}, {}}, [&](const HttpResponse&) {
      ++calls;
      owner.reset();
    });
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // Finish cannot be used here: it would ask the client for InFlight after the completion had
  // destroyed it.
  while (owner && std::chrono::steady_clock::now() < deadline) {
    owner->Poll();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_FALSE(owner);
  // The count is shared by all three parts: none from the cancelled request, none from the
  // destroyed client, one from the last part.
  EXPECT_EQ(calls, 1);
}

// A caller that stops waiting for a picture lets go of its response: the transfer must stop there,
// not download on for nobody until the total time-out.
TEST(HttpWebClient, DroppingTheResponseCancelsTheTransfer) {
  HttpServer server;
  HttpWebClient web;
  WebRequest request;
  request.url = server.Url("/pictures/trickle.png");
  request.decodePicture = true;
  auto response = web.Send(request);
  // Half a second of polling gets the transfer well under way. The server sends this picture so
  // slowly that it cannot be done by then.
  const auto until = std::chrono::steady_clock::now() + 500ms;
  while (std::chrono::steady_clock::now() < until) {
    web.Poll();
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_FALSE(response->Done());
  EXPECT_EQ(web.InFlight(), 1u);
  // Letting go of the response is the only signal given. The request must be gone at once, without
  // another poll.
  response.reset();
  EXPECT_EQ(web.InFlight(), 0u);
  // The server's own output confirms that the connection really ended, which the client's count
  // alone cannot show.
  EXPECT_TRUE(server.peer.WaitFor("TRICKLE STOPPED")) << "the server still sends";
}

// The same through the picture download every intake uses: given up after its time, or when its
// component is disabled, and cancelled either way.
TEST(ImageFromURL, AWaitThatEndsCancelsTheDownload) {
  HttpServer server;
  // Shared, because the scene's components send through this client while the test polls it.
  auto web = std::make_shared<HttpWebClient>();
  Scene scene;
  WebRequests::Of(scene).SetClient(web);
  // The download runs as a routine of this component, so it ends with the component when its
  // object is deactivated.
  struct Downloader : Component {
    int failures = 0;
    void Fetch(const std::string& url, float timeout) {
      ImageFromURL images(WebRequests::Of(GetScene()).Client());
      images.timeoutSeconds = timeout;
      StartRoutine(images.GetTextureFromImageURL(url, {}, [this] { ++failures; }));
    }
  };
  GameObject& object = scene.Root().AddChild("downloader");
  auto& downloader = object.AddComponent<Downloader>();
  scene.Load();
  // A frame is 0.1 s of scene time but only about 5 ms of real time, so a wait of 1 s is over
  // after some ten frames. The client is polled here, as nothing else in the test does it.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      web->Poll();
      scene.Tick(0.1f);
      std::this_thread::sleep_for(5ms);
    }
  };
  downloader.Fetch(server.Url("/pictures/trickle.png"), 1);
  // 0.5 s of the 1 s have passed, so the download must still be running. The six frames further
  // down bring it to 1.1 s, just past the limit.
  frames(5);
  EXPECT_EQ(web->InFlight(), 1u);
  EXPECT_EQ(downloader.failures, 0);
  frames(6);
  EXPECT_EQ(downloader.failures, 1) << "no default picture after the time-out";
  EXPECT_EQ(web->InFlight(), 0u) << "downloading on after the time-out";
  EXPECT_TRUE(server.peer.WaitFor("TRICKLE STOPPED"));

  // With 10 s allowed and only 0.3 s used, the time-out cannot be what ends this download.
  downloader.Fetch(server.Url("/pictures/trickle.png"), 10);
  frames(3);
  EXPECT_EQ(web->InFlight(), 1u);
  object.SetActive(false);  // the panel closes
  // Checked before any further frame or poll: deactivating the object has to cancel the transfer
  // by itself.
  EXPECT_EQ(web->InFlight(), 0u) << "downloading on for a closed panel";
  EXPECT_TRUE(server.peer.WaitFor("TRICKLE STOPPED"));
}

TEST(Https, VerificationIsOnAndTheCaFileSettingAddsATrustAnchor) {
  // The certificate names both the host name and the address, since the trusting client connects
  // by each and the name is verified too.
  const Certificate c = MakeCertificate("localhost", "DNS:localhost,IP:127.0.0.1");
  HttpServer server({"--tls-cert", c.cert, "--tls-key", c.key});
  const auto get = [&](HttpClient& client, const std::string& host) {
    HttpResponse out;
    client.Send({"GET", "https://" + host + ":" + std::to_string(server.port) + "/echo", {}, {}},
                [&](const HttpResponse& r) { out = r; });
    Finish(client);
    return out;
  };
  // Default options, so nothing vouches for the test's certificate and the handshake must fail.
  // The error has to mention the certificate, or a server that was simply down would pass as well.
  HttpClient plain;
  const HttpResponse refused = get(plain, "localhost");
  EXPECT_EQ(refused.result, HttpResult::ConnectionError);
  EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;

  // The server and the request stay the same; only the added CA file differs, so the success is
  // due to that setting.
  HttpClient trusting(HttpOptions{c.cert});
  EXPECT_EQ(get(trusting, "localhost").result, HttpResult::Success);
  EXPECT_EQ(get(trusting, "127.0.0.1").result, HttpResult::Success);
  // Removes the whole directory that holds the certificate, so MakeCertificate has to give each
  // certificate a directory of its own.
  std::filesystem::remove_all(std::filesystem::path(c.cert).parent_path());
}

}  // namespace
}  // namespace vg::test
