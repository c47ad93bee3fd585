// Any payload on any server event, to the whole module's scene, on whichever panel is shown: the
// scene never crashes, trips a sanitizer or leaks. The scene is built once (as the program builds
// it, headless, with an in-memory server) and kept from input to input, so that each input also
// finds the state the earlier ones left; every input starts by showing one panel.
//
// An input: one byte that picks the panel, one that picks how long the scene runs at the end, then
// up to MAX_RECORDS records separated by NUL bytes, each "event name", byte 0x01, "the argument's
// text", with a frame after each. A name the client does not listen to stands for one that it
// does, chosen by the name's bytes. (Frames cost most of a run: more records would only slow the
// search down.)
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "core/static_data.h"
#include "platform/device/app_lifecycle.h"
#include "platform/device/host_bridge.h"
#include "platform/scene/scene.h"
#include "scene/builder.h"
#include "screens/ui_manager.h"
#include "tests/support/in_memory_socket.h"
#include "tests/support/in_memory_web.h"

namespace {

using namespace vg;
using vg::testing::InMemorySocketServer;
using vg::testing::InMemoryWebClient;

constexpr float FRAME = 1.f / 60;
constexpr int MAX_RECORDS = 8;

struct World {
  InMemorySocketServer server;
  std::shared_ptr<InMemoryWebClient> web = std::make_shared<InMemoryWebClient>();
  DesktopHostBridge host{R"({"gametype":"matchfinding","playerId":"u1"})"};
  AppLifecycle lifecycle;
  std::unique_ptr<Scene> scene;
  SceneRefs refs;
  std::vector<std::string> events;  // what the client listens to, in name order

  World() {
    StaticData::Reset();
    NetworkConstants::PROFILE_PIC_BASE_URL = "http://pictures.test/";
    scene = std::make_unique<Scene>();
    WebRequests::Of(*scene).SetClient(web);
    web->AddPicture("http://pictures.test/own.png", 64, 64);
    SceneSettings settings;
    settings.connections = server.Factory();
    settings.host = &host;
    settings.lifecycle = &lifecycle;
    settings.vibrate = [] {};
    refs = BuildScene(*scene, settings);
    scene->Load();
    scene->Tick(FRAME);
    server.Last().Connect();
    Introduce();
    for (const auto& [name, count] : server.Last().registrations) events.push_back(name);
  }

  // The server's greeting on connecting. An input may leave the own player unknown (a greeting
  // without an id, a lost connection), and then the client ignores every other event: the next
  // input starts from a greeted client again, or the search would stay on that one screen.
  void Introduce() {
    server.Last().Deliver("userConnect", R"({"user":[{"user_id":"u1","player_name_en":"Asha Verma",
        "player_name_hi":"आशा वर्मा","gender":"Female","interest":"Male","age":24,
        "city_name_en":"Pune","city_name_hi":"पुणे","language":"English","profile_photo":"own.png"}]})");
    for (int i = 0; i < 3; ++i) scene->Tick(FRAME);
  }

  static bool OwnPlayerKnown() {
    return StaticData::userDataStaticObject && !StaticData::userDataStaticObject->User_Id.empty();
  }

  const std::string& EventFor(std::string_view name) const {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    for (const std::string& e : events)
      if (e == name) return e;
    return events[hash % events.size()];
  }

  // What the client sent and asked for is dropped, so that ten million inputs take no more memory
  // than one; requests that never answer are kept, since their waiters hold them.
  void Forget() {
    if (server.connections.size() > 1)
      server.connections.erase(server.connections.begin(), server.connections.end() - 1);
    for (const auto& c : server.connections) c->sent.clear();
    web->requests.clear();
  }
};

World& TheWorld() {
  static World* world = new World();  // never destroyed: libFuzzer may exit from anywhere
  return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& w = TheWorld();
  if (size < 2 || w.events.empty()) return 0;
  const auto panel = static_cast<UIPanelEnum>(data[0] % UI_PANEL_COUNT);
  const int settle = data[1] % 16;  // up to 15 s of scene time after the records, a second a frame
  // The client may have closed its connection and opened another: the server takes it.
  if (!w.server.connections.empty() && !w.server.Last().connected) w.server.Last().Connect();
  if (!w.server.connections.empty() && !World::OwnPlayerKnown()) w.Introduce();
  w.refs.uiManager->EnableOnePanelDisableRest(panel);
  w.scene->Tick(FRAME);

  const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::size_t at = 0;
  for (int records = 0; at <= rest.size() && records < MAX_RECORDS; ++records) {
    std::size_t end = rest.find('\0', at);
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view record = rest.substr(at, end - at);
    at = end + 1;
    const std::size_t split = record.find('\x01');
    const std::string_view name = record.substr(0, split);
    const std::string argument(split == std::string_view::npos ? std::string_view{}
                                                               : record.substr(split + 1));
    if (!w.server.connections.empty()) w.server.Last().Deliver(w.EventFor(name), argument);
    w.scene->Tick(FRAME);
  }
  for (int t = 0; t < settle; ++t) w.scene->Tick(1.f);
  w.Forget();
  return 0;
}
