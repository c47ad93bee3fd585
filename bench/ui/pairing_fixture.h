#pragma once
// The program's scene with the tests' in-memory servers, for the benchmarks of whole screens.
#include <memory>

#include "core/constants.h"
#include "platform/device/app_lifecycle.h"
#include "platform/device/host_bridge.h"
#include "platform/scene/scene.h"
#include "scene/builder.h"
#include "tests/support/in_memory_socket.h"
#include "tests/support/in_memory_web.h"

namespace vg {

// The program's scene with an in-memory server, brought to pairing as a player who connects.
struct Pairing {
  SceneRefs refs;
  testing::InMemorySocketServer server;
  std::shared_ptr<testing::InMemoryWebClient> web = std::make_shared<testing::InMemoryWebClient>();
  DesktopHostBridge host{R"({"gametype":"matchfinding","playerId":"host-u1"})"};
  AppLifecycle lifecycle;
  std::unique_ptr<Scene> scene = std::make_unique<Scene>();

  Pairing() {
    NetworkConstants::PROFILE_PIC_BASE_URL = "http://pictures.test/";
    WebRequests::Of(*scene).SetClient(web);
    SceneSettings settings;
    settings.connections = server.Factory();
    settings.host = &host;
    settings.lifecycle = &lifecycle;
    refs = BuildScene(*scene, settings);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Tick(1.f / 60);
  }
  void StartAsEnglishPlayer() {
    web->AddPicture("http://pictures.test/own.png", 64, 64);
    scene->Load();
    Frames(1);
    server.Last().Connect();
    server.Last().Deliver("userConnect", R"({"user":[{"user_id":"u1",
        "player_name_en":"Asha Verma","player_name_hi":"आशा वर्मा","gender":"Female",
        "interest":"Male","age":24,"city_name_en":"Pune","city_name_hi":"पुणे",
        "language":"English","profile_photo":"own.png"}]})");
    Frames(2);
  }
};

}  // namespace vg
