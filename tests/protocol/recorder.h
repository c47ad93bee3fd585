#pragma once
// Records what a socket reports, for assertions.
#include <map>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/socketio/socket_io.h"

namespace vg::test {

struct SocketRecorder {
  int connects = 0;
  std::vector<std::string> disconnects;  // reasons
  std::vector<SocketIoError> errors;
  std::map<std::string, std::vector<SocketArgs>> events;

  // Records connect, disconnect, error and the named events.
  void Attach(SocketIoSocket& socket, const std::vector<std::string>& names) {
    socket.OnConnect([this] { ++connects; });
    socket.OnDisconnect([this](std::string_view reason) { disconnects.emplace_back(reason); });
    socket.OnError([this](const SocketIoError& e) { errors.push_back(e); });
    for (const std::string& name : names)
      socket.On(name, [this, name](const SocketArgs& args) { events[name].push_back(args); });
  }
  std::size_t Count(const std::string& name) const {
    const auto it = events.find(name);
    return it == events.end() ? 0 : it->second.size();
  }
};

// The text of an emitToClient order: the server emits `event` with `args`.
inline std::string Order(const std::string& event, const nlohmann::json& args) {
  return DumpJson(nlohmann::json{{"event", event}, {"args", args}});
}

}  // namespace vg::test
