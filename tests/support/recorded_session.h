#pragma once
// A session as the server sent it, recorded by bench/app/player_feel.js --record: one
// {"ms": time since the first event, "packet": "42[name, payload]"} a line. Tests and benchmarks
// play it into the scene again, each event at its time.
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vg::testing {

struct RecordedEvent {
  double ms;
  std::string name, payload;
};

inline std::vector<RecordedEvent> ReadRecordedSession(const std::string& file) {
  std::vector<RecordedEvent> events;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto record = nlohmann::json::parse(line, nullptr, false);
    if (!record.is_object() || !record["packet"].is_string()) continue;
    const std::string packet = record["packet"];
    const auto array = nlohmann::json::parse(packet.substr(2), nullptr, false);
    if (!array.is_array() || array.empty() || !array[0].is_string()) continue;
    RecordedEvent e{record.value("ms", 0.0), array[0], ""};
    if (array.size() > 1)
      e.payload = array[1].is_string() ? array[1].get<std::string>() : array[1].dump();
    events.push_back(std::move(e));
  }
  return events;
}

// The picture paths the events name (profile photos, emoji images), for a web server to answer.
inline std::vector<std::string> PicturesNamedIn(const std::vector<RecordedEvent>& events) {
  std::vector<std::string> paths;
  const std::regex picture(R"re("([^"]+\.(png|jpg|jpeg|webp))")re");
  for (const RecordedEvent& e : events)
    for (std::sregex_iterator m(e.payload.begin(), e.payload.end(), picture), end; m != end; ++m)
      paths.push_back((*m)[1].str());
  return paths;
}

}  // namespace vg::testing
