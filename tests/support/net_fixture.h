#pragma once
// The connection manager, host bridge, listener and emitter on a headless scene, talking to an
// in-memory server.
#include <gtest/gtest.h>

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "net/game_in_native_android_manager.h"
#include "net/network_emitter.h"
#include "net/network_listner.h"
#include "net/network_manager.h"
#include "platform/scene/scene.h"
#include "tests/support/in_memory_socket.h"

namespace vg::testing {

struct NetFixture : ::testing::Test {
  InMemorySocketServer server;
  std::string handshake;
  int hostAsked = 0;
  int hostExits = 0;
  UserDataObject user;
  std::unique_ptr<Scene> scene = std::make_unique<Scene>();
  GameObject& services = scene->Root().AddChild("Services");
  NetworkManager& manager = services.AddComponent<NetworkManager>();
  GameInNativeAndroidManager& host = services.AddComponent<GameInNativeAndroidManager>();
  NetworkListner& listener = services.AddComponent<NetworkListner>();
  NetworkEmitter& emitter = services.AddComponent<NetworkEmitter>();

  NetFixture() {
    StaticData::Reset();
    StaticData::userDataStaticObject = &user;
    manager.connectionFactory = server.Factory();
    host.getcustomerId = [this] {
      ++hostAsked;
      return handshake;
    };
    host.onGameExitClicked = [this] { ++hostExits; };
    listener.networkManager = &manager;
    emitter.networkManager = &manager;
  }
  ~NetFixture() override {
    scene.reset();
    StaticData::Reset();
  }

  // Loads the scene with this handshake and runs a frame so the handshake routine proceeds.
  void Start(std::string text) {
    handshake = std::move(text);
    scene->Load();
    scene->Tick(0.016f);
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) scene->Tick(dt);
  }
};

}  // namespace vg::testing
