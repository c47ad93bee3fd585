#pragma once
// The argument list of one Socket.IO event, as received. This system's server sends a single text
// argument holding a JSON object; consumers read it with FirstArgText.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vg {

using SocketArgs = std::vector<nlohmann::json>;

// The first argument as text: a string argument as it is, any other JSON value as its compact
// serialisation, nothing as the empty text.
inline std::string FirstArgText(const SocketArgs& args) {
  if (args.empty()) return {};
  if (args.front().is_string()) return args.front().get<std::string>();
  return args.front().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vg
