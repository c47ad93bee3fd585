#pragma once
// Where a Socket.IO manager connects: the endpoint URL taken apart, the handshake target with its
// query, and the reconnection delays. Pure functions, tested without a network.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vg {

// Additional query parameters, sent in this order after the Engine.IO ones.
using SocketQuery = std::vector<std::pair<std::string, std::string>>;

struct SocketEndpoint {
  bool secure = false;     // wss (or https)
  std::string host;        // name or address, without IPv6 brackets
  std::string port;        // "80" / "443" when the URL names none
  std::string hostHeader;  // as the Host header wants it: "[::1]:3000", "example.org"
  std::string path;        // "/socket.io/" when the URL has no path
};

// Accepts ws://, wss://, http:// and https:// (the latter two mean ws and wss). Nothing when the
// URL cannot be used; `error` then says why.
std::optional<SocketEndpoint> ParseSocketEndpoint(std::string_view url, std::string* error);

// Every byte except the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX, so a value holding '&', '='
// or a space arrives as one value.
std::string PercentEncode(std::string_view text);

// "<path>?EIO=4&transport=websocket&<key>=<value>..." with keys and values percent-encoded.
std::string HandshakeTarget(const SocketEndpoint& endpoint, const SocketQuery& query);

// The wait before reconnection attempt `attempt` (0 for the first after a loss): 1 s, 2 s, 4 s,
// then 5 s, each scaled by 1 + jitter with jitter in [-0.5, 0.5].
std::chrono::milliseconds ReconnectDelay(int attempt, double jitter);

}  // namespace vg
