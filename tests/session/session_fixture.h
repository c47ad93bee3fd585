#pragma once
// The coordinator with the network components and a panel stub on a headless scene, an
// in-memory game server and an in-memory web server for pictures.
#include "core/constants.h"
#include "session/game_manager.h"
#include "tests/support/in_memory_web.h"
#include "tests/support/net_fixture.h"
#include "tests/support/panel_stub.h"

namespace vg::testing {

struct SessionFixture : NetFixture {
  std::shared_ptr<InMemoryWebClient> web = std::make_shared<InMemoryWebClient>();
  GameManager* game = nullptr;
  PanelStub* panels = nullptr;
  int vibrations = 0;

  SessionFixture() {
    WebRequests::Of(*scene).SetClient(web);
    GameObject& coordinator = scene->Root().AddChild("GameManager");
    game = &coordinator.AddComponent<GameManager>();
    game->vibrate = [this] { ++vibrations; };
    panels = &coordinator.AddComponent<PanelStub>();
    NetworkConstants::PROFILE_PIC_BASE_URL = "http://pictures.test/";
  }

  UserDataObject& Own() { return game->playerDataObject; }
  PartnerDataObject& Partner() { return game->matchingPartnerDataObject; }
  BotPlayerDataObject& Bot() { return game->botPlayerDataObject; }

  // Connected, with "userConnect" handled for the player "u1" whose picture is at hand.
  void Connected(const std::string& userJson = R"({"user_id":"u1","player_name_en":"Mary Ann Smith",
      "gender":"Female","language":"English","profile_photo":"u1.png"})") {
    web->AddPicture("http://pictures.test/u1.png", 64, 64);
    Start(R"({"playerId":"host-u1"})");
    server.Last().Connect();
    Event("userConnect", R"({"user":[)" + userJson + "]}");
    Frames(2);  // the download's routine, then the intake's
  }
  void Event(const std::string& name, const std::string& json) {
    server.Last().Deliver(name, json);
  }
  std::vector<std::string> SentEvents() const {
    std::vector<std::string> names;
    for (const auto& connection : server.connections)
      for (const auto& s : connection->sent) names.push_back(s.event);
    return names;
  }
};

}  // namespace vg::testing
