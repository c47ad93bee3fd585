#pragma once
// The whole module's scene, built as the program builds it, headless, with an in-memory game
// server and an in-memory web server. Tests play the server and press buttons by path.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/action_manager.h"
#include "core/constants.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "platform/device/app_lifecycle.h"
#include "platform/device/host_bridge.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"
#include "scene/builder.h"
#include "session/game_manager.h"
#include "tests/support/in_memory_socket.h"
#include "tests/support/in_memory_web.h"

namespace vg::testing {

struct SceneFixture : ::testing::Test {
  InMemorySocketServer server;
  std::shared_ptr<InMemoryWebClient> web = std::make_shared<InMemoryWebClient>();
  DesktopHostBridge host{R"({"gametype":"matchfinding","playerId":"host-u1"})"};
  AppLifecycle lifecycle;
  int vibrations = 0;
  std::unique_ptr<Scene> scene;
  SceneRefs refs;

  SceneFixture() {
    StaticData::Reset();
    NetworkConstants::PROFILE_PIC_BASE_URL = "http://pictures.test/";
    scene = std::make_unique<Scene>();
    WebRequests::Of(*scene).SetClient(web);
    SceneSettings settings;
    settings.connections = server.Factory();
    settings.host = &host;
    settings.lifecycle = &lifecycle;
    settings.vibrate = [this] { ++vibrations; };
    refs = BuildScene(*scene, settings);
  }
  ~SceneFixture() override {
    scene.reset();
    StaticData::Reset();
  }

  // Loads the scene and connects: the loading cover is shown, the socket is open.
  void Start() {
    scene->Load();
    Frames(1);
    server.Last().Connect();
  }
  // Start, then "userConnect" for this player, whose picture is at hand; ends on pairing.
  void StartAs(const std::string& userJson) {
    // A test may have made the own picture slow before.
    if (!web->routes.count("http://pictures.test/own.png"))
      web->AddPicture("http://pictures.test/own.png", 64, 64);
    Start();
    Event("userConnect", R"({"user":[)" + userJson + "]}");
    Frames(2);
  }
  void StartAsEnglishPlayer() {
    StartAs(R"({"user_id":"u1","player_name_en":"Asha Verma","player_name_hi":"आशा वर्मा",
        "gender":"Female","interest":"Male","age":24,"city_name_en":"Pune","city_name_hi":"पुणे",
        "language":"English","profile_photo":"own.png"})");
  }
  void StartAsHindiPlayer() {
    StartAs(R"({"user_id":"u1","player_name_en":"Arjun Singh","player_name_hi":"अर्जुन सिंह",
        "gender":"Male","interest":"Female","age":29,"city_name_en":"Lucknow","city_name_hi":"लखनऊ",
        "language":"हिंदी","profile_photo":"own.png"})");
  }

  void Frames(int n, float dt = 1.f / 60) {
    for (int i = 0; i < n; ++i) scene->Tick(dt);
  }
  void Seconds(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
  bool Event(const std::string& name, const std::string& json) {
    return server.Last().Deliver(name, json);
  }

  GameObject* Find(const std::string& path) const { return scene->Root().Find(path); }
  GameObject& Get(const std::string& path) const {
    GameObject* o = Find(path);
    if (!o) ADD_FAILURE() << "no object at " << path;
    return o ? *o : scene->Root();
  }
  const Label& LabelAt(const std::string& path) const {
    static Label none;
    const Label* l = Get(path).GetComponent<Label>();
    if (!l) ADD_FAILURE() << "no label at " << path;
    return l ? *l : none;
  }
  std::string TextAt(const std::string& path) const { return LabelAt(path).Text(); }
  bool Shown(const std::string& path) const { return Get(path).ActiveInHierarchy(); }
  // Presses the button as a tap would; false when it is not there, not shown or not interactable.
  bool Click(const std::string& path) {
    Button* b = Get(path).GetComponent<Button>();
    return b && b->Press();
  }
  // Keys as the keyboard gives them, to the focused field, the screen's key handlers or the focus.
  void PressKey(Key key, bool shift = false) {
    KeyInput k{key};
    k.shift = shift;
    EventSystem::Of(*scene).KeyDown(k);
  }
  void TypeKeys(std::u32string_view characters) {
    for (char32_t c : characters) {
      KeyInput k;
      k.character = c;
      EventSystem::Of(*scene).KeyDown(k);
    }
  }
  bool PanelShown(UIPanelEnum key) const { return refs.Panel(key).ActiveSelf(); }
  GameManager& Game() const { return *refs.gameManager; }
  std::vector<std::string> Sent() const {
    std::vector<std::string> events;
    for (const auto& c : server.connections)
      for (const auto& s : c->sent) events.push_back(s.event);
    return events;
  }
};

}  // namespace vg::testing
