// HttpClient on the io_context the main loop waits on, against a loopback server on the same
// context: what the wait between frames does for transfers, and what stays behind when the client
// goes while its sockets are still watched.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/http_client.h"
#include "platform/scene/clock.h"
#include "platform/scene/main_loop.h"
#include "platform/socketio/network_wait.h"

namespace vg {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

// Answers "ok" to each request it reads, on connections kept alive: at once, or when told.
class LoopbackServer {
 public:
  LoopbackServer(net::io_context& io, bool atOnce)
      : acceptor_(io, {net::ip::make_address("127.0.0.1"), 0}), atOnce_(atOnce) {
    Accept();
  }
  std::string Url() const {
    return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/";
  }
  int Requests() const { return requests_; }
  void AnswerOne() {
    Answer(held_.front());
    held_.erase(held_.begin());
  }
  void Hang() {
    for (auto& c : connections_) c->socket.close();
  }

 private:
  struct Connection {
    explicit Connection(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    net::streambuf in;
  };
  void Accept() {
    acceptor_.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
      if (ec) return;
      connections_.push_back(std::make_shared<Connection>(std::move(socket)));
      Read(connections_.back());
      Accept();
    });
  }
  void Read(const std::shared_ptr<Connection>& c) {
    net::async_read_until(c->socket, c->in, "\r\n\r\n",
                          [this, c](const boost::system::error_code& ec, std::size_t n) {
                            if (ec) return;
                            c->in.consume(n);
                            ++requests_;
                            if (atOnce_)
                              Answer(c);
                            else
                              held_.push_back(c);
                          });
  }
  void Answer(const std::shared_ptr<Connection>& c) {
    net::async_write(c->socket, net::buffer(ANSWER),
                     [this, c](const boost::system::error_code& ec, std::size_t) {
                       if (!ec) Read(c);
                     });
  }
  static constexpr std::string_view ANSWER = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
  tcp::acceptor acceptor_;
  std::vector<std::shared_ptr<Connection>> connections_, held_;
  bool atOnce_;
  int requests_ = 0;
};

// Four frames a second: an answer that waited for a frame to be taken would show in the count.
TEST(HttpOnTheLoop, AnswersAndTheNextInLineAreTakenInTheWaitNotAtTheNextFrame) {
  net::io_context io;
  LoopbackServer server(io, true);
  HttpOptions options;
  options.maxRunning = 1;  // the second and third start only once a place is free
  HttpClient http(io, options);
  Scene scene;
  SteadyClock clock;
  MainLoop loop(scene, clock);
  NetworkWaiter waiter(io);
  loop.SetWaiter([&](double seconds) { return waiter.Wait(seconds); });
  int frames = 0;
  std::vector<std::string> bodies;
  loop.AddHook(LoopPhase::PlatformEvents, [&] {
    if (++frames > 1) {
      if (frames == 8) loop.Quit(0);  // the answers never came: the checks below fail
      return;
    }
    for (int i = 0; i < 3; ++i)
      http.Send({"GET", server.Url(), {}, {}}, [&](const HttpResponse& r) {
        bodies.push_back(r.result == HttpResult::Success ? r.text : r.error);
        if (bodies.size() == 3) loop.Quit(0);
      });
  });
  loop.Run(4);
  EXPECT_EQ(bodies, (std::vector<std::string>{"ok", "ok", "ok"}));
  EXPECT_EQ(frames, 1) << "an answer waited for a frame";
  EXPECT_EQ(http.InFlight(), 0u);
}

// The client goes while curl's sockets are watched; then the server hangs up, which would make
// a wait still armed on a socket fire into the freed client (the sanitizer build sees that).
TEST(HttpOnTheLoop, AClientGoneWithSocketsWatchedLeavesNothingToRun) {
  struct Case {
    const char* name;
    bool inItsCompletion;  // destroyed by a completion, or from outside
  };
  for (const Case c : {Case{"from outside", false}, Case{"by a completion", true}}) {
    SCOPED_TRACE(c.name);
    net::io_context io;
    LoopbackServer server(io, false);
    auto http = std::make_unique<HttpClient>(io);
    int completions = 0;
    for (int i = 0; i < 3; ++i)
      http->Send({"GET", server.Url(), {}, {}}, [&](const HttpResponse&) {
        ++completions;
        http.reset();
      });
    const auto runUntil = [&](const std::function<bool()>& done) {
      const auto until = std::chrono::steady_clock::now() + 10s;
      while (!done() && std::chrono::steady_clock::now() < until) io.run_one_for(10ms);
    };
    runUntil([&] { return server.Requests() == 3; });
    ASSERT_EQ(server.Requests(), 3);
    if (c.inItsCompletion) {
      server.AnswerOne();
      runUntil([&] { return completions > 0; });
    } else {
      // One more queued in the same breath: its start is pending on the context too.
      http->Send({"GET", server.Url(), {}, {}}, [&](const HttpResponse&) { ++completions; });
      http.reset();
    }
    EXPECT_FALSE(http);
    server.Hang();
    io.restart();
    io.run_for(100ms);
    EXPECT_EQ(completions, c.inItsCompletion ? 1 : 0);
  }
}

}  // namespace
}  // namespace vg
