/*
 * Plays the server for client tests over real loopback TCP. ScriptedServer accepts on its own
 * thread and hands each connection to the script, which blocks in Connection's calls. Reads go
 * through Fill, which gathers bytes in pending_ until the caller's condition finds what it wants;
 * Upgrade and Next then cut off their part and leave the rest for the next call. Upgrade has to
 * come before Next, since the request is not a frame.
 */
#include "tests/platform/socketio/scripted_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vg::test {

Connection::Connection(int fd) : fd_(fd) {
  // Without a limit, a silent client would block the script, and Stop, which joins its thread,
  // would hang.
  const timeval limit{5, 0};
  setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  // The script decides the segments: each Send leaves at once.
  const int one = 1;
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &size) == 0)
    peerPort_ = ntohs(peer.sin_port);
}

Connection::~Connection() {
  ::close(fd_);
}

void Connection::Send(const std::string& bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    // Writing to a client that has gone would otherwise raise SIGPIPE and kill the test process;
    // here the rest is dropped. A short send goes on from where it stopped.
    const ssize_t n = ::send(fd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
    if (n <= 0) return;
    at += std::size_t(n);
  }
}

bool Connection::Upgrade(const std::string& after) {
  const std::size_t end = Fill([&] { return pending_.find("\r\n\r\n"); });
  if (end == std::string::npos) return false;
  const std::string request = pending_.substr(0, end);
  // The 4 is the blank line's "\r\n\r\n"; bytes behind it stay for Next.
  pending_.erase(0, end + 4);
  const std::string field = "Sec-WebSocket-Key: ";
  const std::size_t at = request.find(field);
  if (at == std::string::npos) return false;
  const std::size_t from = at + field.size();
  const std::string key = request.substr(from, request.find("\r\n", from) - from);
  Send(
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Accept: " +
      AcceptKey(key) + "\r\n\r\n" + after);
  return true;
}

ClientFrame Connection::Next() {
  std::size_t size = 0;
  // ClientFrameSize says 0 for an incomplete frame, which becomes npos so that Fill reads on.
  Fill([&] { return (size = ClientFrameSize(pending_)) ? size : std::string::npos; });
  if (size == 0) return {};
  ClientFrame frame = Unmask(std::string_view(pending_).substr(0, size));
  pending_.erase(0, size);
  return frame;
}

bool Connection::Heard() {
  return Fill([&] { return pending_.empty() ? std::string::npos : 0; }) != std::string::npos;
}

void Connection::Shut() {
  ::shutdown(fd_, SHUT_WR);
}

bool Connection::Ended() {
  char c;
  // Only an orderly end makes recv return 0; a timeout or a reset gives -1 and so false.
  return pending_.empty() && ::recv(fd_, &c, 1, 0) == 0;
}

std::size_t Connection::Fill(const std::function<std::size_t()>& found) {
  for (;;) {
    // Asked before reading, as an earlier recv may already have brought the bytes and waiting for
    // more could time out.
    if (const std::size_t at = found(); at != std::string::npos) return at;
    char chunk[4096];
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) return std::string::npos;
    pending_.append(chunk, std::size_t(n));
  }
}

ScriptedServer::ScriptedServer(std::function<void(Connection&, int)> script)
    : script_(std::move(script)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port in address is still 0, so the kernel picks a free one, which getsockname then
  // reports.
  EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
  EXPECT_EQ(::listen(listener_, 4), 0);
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  // Started last, because the thread uses listener_ at once.
  thread_ = std::thread([this] {
    for (int index = 0;; ++index) {
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) return;  // the listener was shut
      Connection connection(fd);
      script_(connection, index);
    }
  });
}

ScriptedServer::~ScriptedServer() {
  Stop();
  ::close(listener_);
}

void ScriptedServer::Stop() {
  // Lets the destructor call this again after a test has already stopped the server.
  if (!thread_.joinable()) return;
  ::shutdown(listener_, SHUT_RDWR);
  thread_.join();
}

std::string ScriptedServer::Url(const char* scheme) const {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_);
}

int SocketWithLocalPort(int port) {
  // Tries descriptor numbers in turn; getsockname fails on those that are closed or not sockets.
  // The server's accepted socket does not match, its local port being the listening one.
  for (int fd = 0; fd < 1024; ++fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
        address.sin_family == AF_INET && ntohs(address.sin_port) == port)
      return fd;
  }
  return -1;
}

}  // namespace vg::test
