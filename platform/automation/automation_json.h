#pragma once
// What the automation's requests and replies are made of: the numbers it reports, the fields it
// reads, the command a request names.
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace vg::automation {

// Numbers are reported to three decimals: enough for a test, and stable across float noise.
inline double Round3(float v) {
  return std::round(double(v) * 1000) / 1000;
}

// A request field of the expected kind, or an error reply. Fields are read only through here, so a
// request with a field of another type is answered, never thrown over.
struct Args {
  const nlohmann::json& request;
  std::string error;
  std::string Text(const char* key) {
    auto it = request.find(key);
    if (it == request.end() || !it->is_string()) {
      Fail(std::string(it == request.end() ? "missing \"" : "not a text: \"") + key + "\"");
      return {};
    }
    return it->get<std::string>();
  }
  bool Flag(const char* key, bool fallback) {
    auto it = request.find(key);
    if (it == request.end()) return fallback;
    if (!it->is_boolean()) {
      Fail(std::string("not true or false: \"") + key + "\"");
      return fallback;
    }
    return it->get<bool>();
  }
  void Fail(std::string why) {
    if (error.empty()) error = std::move(why);
  }
};

// The command of a request: its "cmd" text, or empty when there is none of that type.
inline std::string CommandOf(const nlohmann::json& request) {
  const auto it = request.find("cmd");
  return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace vg::automation
