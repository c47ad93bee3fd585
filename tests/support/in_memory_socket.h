#pragma once
// An in-memory stand-in for the game server's Socket.IO connection: tests play the server by
// connecting, delivering events and reading what the client emitted.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/socket_connection.h"

namespace vg::testing {

class InMemorySocket final : public SocketConnection {
 public:
  InMemorySocket(std::string endpoint, QueryParameters query, std::string token)
      : endpoint(std::move(endpoint)), query(std::move(query)), token(std::move(token)) {}

  // SocketConnection
  void Open() override { ++openCount; }
  void Close() override;
  bool IsConnected() const override { return connected; }
  void SetOnConnect(std::function<void()> h) override { onConnect = std::move(h); }
  void SetOnDisconnect(std::function<void()> h) override { onDisconnect = std::move(h); }
  void SetOnError(std::function<void(const SocketError&)> h) override { onError = std::move(h); }
  void On(std::string_view event, EventHandler handler) override;
  void Emit(std::string_view event, const std::string& text) override;

  // The server's side.
  void Connect();     // the connection is established (also after a reconnection by itself)
  void Disconnect();  // the transport is lost
  void Error(SocketErrorCode code, std::string message);
  // Delivers an event with one text argument; false when the client registered no handler.
  bool Deliver(const std::string& event, const std::string& jsonText);
  std::string QueryValue(const std::string& key) const;
  bool HasQueryKey(const std::string& key) const;

  struct Sent {
    std::string event;
    std::string text;
  };
  std::string endpoint;
  QueryParameters query;
  std::string token;  // for the auth payload of the connect
  int openCount = 0;
  int closeCount = 0;
  bool connected = false;
  std::vector<Sent> sent;
  std::map<std::string, int, std::less<>> registrations;  // On() calls per event name

 private:
  std::function<void()> onConnect, onDisconnect;
  std::function<void(const SocketError&)> onError;
  std::map<std::string, EventHandler, std::less<>> handlers_;
};

// Hands out InMemorySockets and keeps every one it made, newest last.
class InMemorySocketServer {
 public:
  SocketConnectionFactory Factory();
  InMemorySocket& Last() { return *connections.back(); }
  std::vector<std::shared_ptr<InMemorySocket>> connections;
};

}  // namespace vg::testing
