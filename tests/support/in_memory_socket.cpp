/*
 * Plays both ends of a connection without a network. The client's calls are counted or recorded in
 * public fields, while the test's calls run the client's callbacks and handlers directly, before
 * they return. Both sides share the connected flag.
 */
#include "tests/support/in_memory_socket.h"

namespace vg::testing {

void InMemorySocket::Close() {
  ++closeCount;
  // A Close before Connect, or a second one, is counted but notifies nobody. The flag drops before
  // the callback runs, so a Close made inside it stops here.
  if (!connected) return;
  connected = false;
  if (onDisconnect) onDisconnect();
}

void InMemorySocket::On(std::string_view event, EventHandler handler) {
  ++registrations[std::string(event)];
  // A repeated name replaces the handler while its count grows: two calls leave one handler and a
  // count of 2.
  handlers_[std::string(event)] = std::move(handler);
}

void InMemorySocket::Emit(std::string_view event, const std::string& text) {
  sent.push_back({std::string(event), text});
}

void InMemorySocket::Connect() {
  connected = true;
  if (onConnect) onConnect();
}

void InMemorySocket::Disconnect() {
  connected = false;
  if (onDisconnect) onDisconnect();
}

void InMemorySocket::Error(SocketErrorCode code, std::string message) {
  if (onError) onError(SocketError{code, std::move(message)});
}

bool InMemorySocket::Deliver(const std::string& event, const std::string& jsonText) {
  const auto it = handlers_.find(event);
  if (it == handlers_.end()) return false;
  auto handler = it->second;  // a handler may re-register and replace itself
  handler(SocketArgs{jsonText});
  return true;
}

std::string InMemorySocket::QueryValue(const std::string& key) const {
  for (const auto& [k, v] : query)
    if (k == key) return v;
  return {};
}

bool InMemorySocket::HasQueryKey(const std::string& key) const {
  for (const auto& [k, v] : query)
    if (k == key) return true;
  return false;
}

SocketConnectionFactory InMemorySocketServer::Factory() {
  return [this](const std::string& endpoint, const QueryParameters& query,
                const std::string& token) {
    auto socket = std::make_shared<InMemorySocket>(endpoint, query, token);
    // The server shares ownership, so a test can still read a socket the client has dropped.
    connections.push_back(socket);
    return socket;
  };
}

}  // namespace vg::testing
