/*
 * Supplies pings, real or simulated, and connects Network to the interface watch. A real ping
 * starts a non-blocking TCP connection in its constructor, and the caller then polls IsDone, which
 * settles the result through Finish. A simulated ping has no socket and compares its clock with
 * the answer time it was given. PingService picks the kind when a ping starts, so a later change
 * of mode leaves running pings as they are.
 */
#include "platform/device/network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "platform/scene/log.h"

namespace vg {
namespace {

class TcpPing final : public Ping {
 public:
  TcpPing(const std::string& target) : start_(clock_.Now()) {
    std::string host = target, port = "80";
    // "host:port", "[v6]:port" or a bare host.
    if (!host.empty() && host.front() == '[') {
      const auto close = host.find(']');
      if (close != std::string::npos) {
        // The port is taken before host is overwritten: "[::1]:8080" gives port "8080", then host
        // "::1". With nothing after the colon the port stays 80.
        if (close + 2 < host.size() && host[close + 1] == ':') port = host.substr(close + 2);
        host = host.substr(1, close - 1);
      }
    } else if (const auto colon = host.rfind(':');
               colon != std::string::npos && host.find(':') == colon) {
      // Only a single colon separates a port; a bare IPv6 address such as "::1" has several and
      // stays whole.
      port = host.substr(colon + 1);
      host = host.substr(0, colon);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The clock started before this lookup, so the time reported includes it. A name that does not
    // resolve leaves no socket, and the ping stays not done.
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
      log::Trace("ping", "cannot resolve " + target);
      return;
    }
    fd_ = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Usually in progress now; connected or refused at once is reported by the first poll too.
    if (fd_ >= 0 && connect(fd_, found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS)
      Finish(errno);
    freeaddrinfo(found);
  }
  ~TcpPing() override {
    if (fd_ >= 0) close(fd_);
  }

  bool IsDone() override {
    if (done_ || fd_ < 0) return done_;
    pollfd p{fd_, POLLOUT, 0};
    if (poll(&p, 1, 0) <= 0) return false;
    int error = 0;
    socklen_t len = sizeof error;
    getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &len);
    Finish(error);
    return done_;
  }
  int Time() const override { return done_ ? timeMs_ : -1; }

 private:
  void Finish(int error) {
    // Accepted or refused: the host answered. Anything else (unreachable, timed out) is silence.
    if (error == 0 || error == ECONNREFUSED) {
      done_ = true;
      timeMs_ = static_cast<int>(std::lround((clock_.Now() - start_) * 1000));
    }
    // Closed after silence too: with fd_ at -1 and done_ still false, later IsDone calls return
    // false without polling.
    close(fd_);
    fd_ = -1;
  }

  SteadyClock clock_;
  double start_;
  int fd_ = -1;
  bool done_ = false;
  int timeMs_ = -1;
};

class SimulatedPing final : public Ping {
 public:
  // answerMs < 0: never answers.
  SimulatedPing(const Clock& clock, int answerMs)
      : clock_(clock), start_(clock.Now()), answerMs_(answerMs) {}
  bool IsDone() override {
    // The tolerance absorbs rounding in the subtraction: from 0.1 s to 0.15 s comes out just under
    // 50 ms, and a 50 ms answer must still count as due.
    return answerMs_ >= 0 && (clock_.Now() - start_) * 1000 >= answerMs_ - 1e-6;
  }
  int Time() const override {
    return answerMs_ >= 0 && (clock_.Now() - start_) * 1000 >= answerMs_ - 1e-6 ? answerMs_ : -1;
  }

 private:
  const Clock& clock_;
  double start_;
  int answerMs_;
};

}  // namespace

Network::Network() : Network(InterfaceWatch::RealSystem(), nullptr) {}

Network::Network(std::unique_ptr<InterfaceWatch::System> interfaces, const Clock* clock)
    : interfaces_(std::move(interfaces), clock), real_([this] { return interfaces_.Current(); }) {}

Reachability Network::DesktopReachability() {
  return InterfaceWatch::RealSystem()->ReadInterfaces();
}

PingService::PingService(const Clock* clock) : clock_(clock ? clock : &steady_) {}

std::shared_ptr<Ping> PingService::Start(const std::string& host) {
  switch (mode_) {
    case Mode::Real:
      return std::make_shared<TcpPing>(host);
    case Mode::Fail:
      return std::make_shared<SimulatedPing>(*clock_, -1);
    case Mode::Fixed:
      return std::make_shared<SimulatedPing>(*clock_, fixedMs_);
  }
  return nullptr;
}

}  // namespace vg
