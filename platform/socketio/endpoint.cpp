/*
 * Splits a server URL into the parts a Socket.IO connection needs, builds the handshake's request
 * target and computes the pause before a reconnect. ParseSocketEndpoint takes off the scheme, then
 * the path, then host and port, and stops through Refuse at the first part it cannot accept.
 * HandshakeTarget appends the protocol parameters and the encoded query to the resulting path.
 */
#include "platform/socketio/endpoint.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// The caller may pass no error string if the reason does not matter to it.
std::optional<SocketEndpoint> Refuse(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace

std::optional<SocketEndpoint> ParseSocketEndpoint(std::string_view url, std::string* error) {
  SocketEndpoint endpoint;
  std::string_view rest;
  for (const auto& [scheme, secure] : {std::pair{"ws://", false}, std::pair{"wss://", true},
                                       std::pair{"http://", false}, std::pair{"https://", true}}) {
    if (StartsWith(url, scheme)) {
      endpoint.secure = secure;
      rest = url.substr(std::string_view(scheme).size());
      break;
    }
  }
  // Covers both an unknown scheme and a known one with nothing after it.
  if (rest.empty()) return Refuse(error, "endpoint is not a ws, wss, http or https URL");
  // HandshakeTarget adds its own "?", so the path must not bring one.
  if (rest.find_first_of("?#") != std::string_view::npos)
    return Refuse(error, "endpoint carries a query or fragment; pass parameters as the query");

  const std::size_t slash = rest.find('/');
  const std::string_view authority = rest.substr(0, slash);
  endpoint.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  if (authority.find('@') != std::string_view::npos)
    return Refuse(error, "endpoint with user information");

  std::string_view portText;
  // Brackets mark where an address full of colons ends: "[::1]:3000" gives host "::1" and port
  // "3000".
  if (StartsWith(authority, "[")) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return Refuse(error, "unterminated IPv6 address");
    endpoint.host = std::string(authority.substr(1, close - 1));
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && after[0] != ':') return Refuse(error, "junk after IPv6 address");
    if (!after.empty()) portText = after.substr(1);
  } else {
    const std::size_t colon = authority.find(':');
    endpoint.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (endpoint.host.empty()) return Refuse(error, "endpoint without a host");
  if (!portText.empty()) {
    // The limit of five digits also keeps stoi below from overflowing.
    if (portText.size() > 5 ||
        !std::all_of(portText.begin(), portText.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return Refuse(error, "port is not a number");
    const int port = std::stoi(std::string(portText));
    if (port < 1 || port > 65535) return Refuse(error, "port out of range");
    endpoint.port = std::to_string(port);
  } else {
    endpoint.port = endpoint.secure ? "443" : "80";
  }
  // Only the bracket branch can leave a colon in the host; the header needs the brackets back.
  const bool ipv6 = endpoint.host.find(':') != std::string::npos;
  endpoint.hostHeader = ipv6 ? "[" + endpoint.host + "]" : endpoint.host;
  // A port is named only if the URL gave one, even when it is the default.
  if (!portText.empty()) endpoint.hostHeader += ":" + endpoint.port;
  if (endpoint.path == "/") endpoint.path = "/socket.io/";
  return endpoint;
}

std::string PercentEncode(std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Where char is signed, a byte from 0x80 up would be negative and index outside HEX. UTF-8 is
    // escaped byte by byte: C3 A9 becomes "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += HEX[c >> 4];
      out += HEX[c & 0xF];
    }
  }
  return out;
}

std::string HandshakeTarget(const SocketEndpoint& endpoint, const SocketQuery& query) {
  std::string target = endpoint.path + "?EIO=4&transport=websocket";
  for (const auto& [key, value] : query)
    target += "&" + PercentEncode(key) + "=" + PercentEncode(value);
  return target;
}

std::chrono::milliseconds ReconnectDelay(int attempt, double jitter) {
  static constexpr int BASE_MS[] = {1000, 2000, 4000, 5000};
  // Attempts count from 0; from the fourth on the base stays at 5 s.
  const int base = BASE_MS[std::clamp(attempt, 0, 3)];
  // Attempt 2 with jitter 0.25 waits 4000 * 1.25 = 5000 ms; the extremes are 500 and 7500 ms.
  const double scale = 1.0 + std::clamp(jitter, -0.5, 0.5);
  return std::chrono::milliseconds(std::lround(base * scale));
}

}  // namespace vg
