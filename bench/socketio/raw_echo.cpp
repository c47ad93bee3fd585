/*
 * Measures Socket.IO echo round trips over a blocking loopback TCP socket, building and parsing
 * the WebSocket frames by hand. The handshakes must finish in order before timing starts: HTTP
 * upgrade, open packet, namespace connect. Received bytes collect in one buffer from which headers
 * and frames are cut, and failures surface as std::runtime_error.
 */
#include "bench/socketio/raw_echo.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace vg::bench {
namespace {

class RawSocket {
 public:
  explicit RawSocket(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    if (fd_ < 0) throw std::runtime_error("no socket");
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)
      throw std::runtime_error("raw echo: no connection");
    // Without this, Nagle's algorithm could hold back small frames and inflate the times.
    const int one = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  }
  ~RawSocket() { close(fd_); }
  // A copy would close the same descriptor twice.
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  // send may take only part of the bytes, so it repeats from where it stopped. MSG_NOSIGNAL turns
  // a broken connection into an error return instead of SIGPIPE.
  void Send(const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
      const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) throw std::runtime_error("raw echo: send failed");
      sent += std::size_t(n);
    }
  }
  // Exactly n bytes.
  std::string Read(std::size_t n) {
    while (buffer_.size() < n) Fill();
    std::string out = buffer_.substr(0, n);
    buffer_.erase(0, n);
    return out;
  }
  // Bytes that arrived after the marker stay in buffer_, so a frame received along with the HTTP
  // answer is kept for the next Read.
  std::string ReadUpTo(const std::string& end) {
    std::size_t at;
    while ((at = buffer_.find(end)) == std::string::npos) Fill();
    return Read(at + end.size());
  }

 private:
  void Fill() {
    char chunk[65536];
    const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) throw std::runtime_error("raw echo: connection closed");
    buffer_.append(chunk, std::size_t(n));
  }
  int fd_;
  std::string buffer_;
};

// A client's text frame: masked, as the protocol asks of clients, with a zero key, so that the
// bytes on the wire are the text's own and need no work per send.
std::string ClientFrame(const std::string& text) {
  std::string f(1, char(0x81));
  if (text.size() < 126) {
    f += char(0x80 | text.size());
  } else {
    // 126 announces a two-byte length, high byte first: 300 is sent as 0x01 0x2C.
    f += char(0x80 | 126);
    f += char(text.size() >> 8 & 0xFF);
    f += char(text.size() & 0xFF);
  }
  f.append(4, '\0');
  return f + text;
}

// The text of the server's next frame (servers do not mask).
std::string ReadFrame(RawSocket& s) {
  const std::string head = s.Read(2);
  // The cast keeps bytes above 0x7F from turning negative where char is signed.
  std::size_t length = std::uint8_t(head[1]) & 0x7F;
  if (length == 126) {
    const std::string ext = s.Read(2);
    length = std::size_t(std::uint8_t(ext[0])) << 8 | std::uint8_t(ext[1]);
  } else if (length == 127) {
    const std::string ext = s.Read(8);
    length = 0;
    for (char c : ext) length = length << 8 | std::uint8_t(c);
  }
  return s.Read(length);
}

// The next event frame ("42..."), answering the server's pings on the way.
std::string ReadEvent(RawSocket& s) {
  for (;;) {
    std::string text = ReadFrame(s);
    // Engine.IO ping, answered with a pong because the server drops clients that stay silent; the
    // wait for the event then continues.
    if (text == "2") {
      s.Send(ClientFrame("3"));
      continue;
    }
    if (text.rfind("42", 0) == 0) return text;
  }
}

}  // namespace

std::vector<double> RawEchoRoundTrips(int port, const std::string& payload, int warmUp, int trips) {
  RawSocket s(port);
  s.Send("GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: 127.0.0.1\r\n"
         "Upgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  if (s.ReadUpTo("\r\n\r\n").find(" 101 ") == std::string::npos)
    throw std::runtime_error("raw echo: no upgrade");
  if (ReadFrame(s).rfind("0{", 0) != 0) throw std::runtime_error("raw echo: no open packet");
  s.Send(ClientFrame("40"));
  if (ReadFrame(s).rfind("40", 0) != 0) throw std::runtime_error("raw echo: not connected");
  // Built once, so serialising the payload is not part of the timed trips.
  const std::string echo = ClientFrame("42" + nlohmann::json::array({"echo", payload}).dump());
  std::vector<double> times;
  for (int i = 0; i < warmUp + trips; ++i) {
    const auto start = std::chrono::steady_clock::now();
    s.Send(echo);
    ReadEvent(s);
    // With warmUp 2 and trips 3, rounds 0 and 1 run untimed and 2 to 4 are recorded.
    if (i >= warmUp)
      times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() -
                                                                start)
                          .count());
  }
  return times;
}

}  // namespace vg::bench
