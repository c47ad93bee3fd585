#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "platform/scene/scene.h"

namespace vg {
namespace {

std::vector<std::string> Names(const HubChannelList& list, std::size_t from, std::size_t to) {
  std::vector<std::string> names;
  for (std::size_t i = from; i < to; ++i) names.emplace_back(list[i].name);
  return names;
}

TEST(Hubs, ChannelsAreDeclaredInTableOrderWithDefaultsWhereTheTablesMarkThem) {
  ActionManager actions;
  const auto& a = actions.Channels();
  // The tables' 54, and the module's own GetOwnPlayerAuthToken beside the custom id it goes with.
  ASSERT_EQ(a.size(), 55u);
  EXPECT_EQ(a.front().name, "OnEnableOneAndDisableRestUIPanel");
  EXPECT_EQ(a[18].name, "GetOwnPlayerAuthToken");
  EXPECT_EQ(a[37].name, "OnTikoraShowWinnerPatternOnBox");
  EXPECT_EQ(a.back().name, "SetCorrectGuessAnswerBtnClickedInEmojiGame");
  // Every notification channel of this hub has the default; exactly the queries do not.
  const std::set<std::string> queries = {"CheckIfUIPanelIsEnabled",
                                         "GetUIPanelObject",
                                         "GetHindiFont",
                                         "GetDefaultGenderTextureForProfile",
                                         "GetSpriteForMatchedPartnerLikeUnlike",
                                         "GetOwnPlayerCustomIDToSetStaticData",
                                         "GetOwnPlayerAuthToken",
                                         "CheckIfStartingNewGameplay",
                                         "CheckIfPlayAgainTimerIsOver",
                                         "CheckIfGameplayToStartWithSameOpponentPlayer",
                                         "GetTotalcategoriesOfGamesPlayed",
                                         "GetTotalcategoriesOfGamesInGameApp"};
  for (const auto& c : a) {
    const bool query = queries.count(std::string(c.name)) > 0;
    EXPECT_EQ(c.HandlerCount(), query ? 0u : 1u) << c.name;
  }

  NetworkActionManager net;
  const auto& n = net.Channels();
  ASSERT_EQ(n.size(), 5u + 42u + 17u);
  EXPECT_THAT(Names(n, 0, 5),
              ::testing::ElementsAre("OnSuccessfulConnectionToServer", "DisconnectSocketManually",
                                     "ReconnectSocketManually", "CallNativeAndroidToGetCustomID",
                                     "CallToInitiateGameToNativeAndroid"));
  EXPECT_EQ(n[5].name, "UserConnectData");
  EXPECT_EQ(n[46].name, "OnEmojiGameplayRoundOverAction");
  EXPECT_EQ(n[47].name, "OnPlayerGameSelection");
  EXPECT_EQ(n.back().name, "OnShowGameResultButtonClick");
  for (std::size_t i = 0; i < n.size(); ++i) {
    const bool withDefault = (i < 5 && i != 3) || i >= 47;
    EXPECT_EQ(n[i].HandlerCount(), withDefault ? 1u : 0u) << n[i].name;
  }
}

// A panel's component whose handlers live only while it is shown, and a switcher that hides one
// panel and shows another from inside a publication, as a server event handler does.
struct PanelListener : Component {
  NetworkActionManager* hub;
  std::vector<std::string>* log;
  std::string name;
  void OnEnable() override {
    Subscribe<&PanelListener::OnUserConnect>(hub->UserConnectData);
    Subscribe<&PanelListener::OnTimer>(hub->PartnerFindingTimerAction);
  }
  void OnUserConnect(const SocketArgs&) { log->push_back(name + ".userConnect"); }
  void OnTimer(const SocketArgs&) { log->push_back(name + ".timer"); }
};

struct Switcher : Component {
  NetworkActionManager* hub;
  GameObject* hide;
  GameObject* show;
  void OnEnable() override { Subscribe<&Switcher::Switch>(hub->UserConnectData); }
  void Switch(const SocketArgs&) {
    hide->SetActive(false);
    show->SetActive(true);
  }
};

TEST(Hubs, SwitchingPanelsInsideAPublicationLeavesEveryListIntact) {
  NetworkActionManager hub;
  std::vector<std::string> log;
  Scene scene;
  GameObject& coordinator = scene.Root().AddChild("Coordinator");
  GameObject& loading = scene.Root().AddChild("Loading");
  GameObject& pairing = scene.Root().AddChild("Pairing");
  auto& s = coordinator.AddComponent<Switcher>();
  s.hub = &hub, s.hide = &loading, s.show = &pairing;
  for (auto [panel, name] : {std::pair{&loading, "loading"}, std::pair{&pairing, "pairing"}}) {
    auto& l = panel->AddComponent<PanelListener>();
    l.hub = &hub, l.log = &log, l.name = name;
  }
  pairing.SetActive(false);
  scene.Load();

  hub.UserConnectData.Publish(SocketArgs{});
  // The switcher ran first and hid "loading" before its turn: it is skipped. "pairing" subscribed
  // during the publication: it hears from the next one on.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(hub.UserConnectData.HandlerCount(), 2u);
  EXPECT_EQ(hub.PartnerFindingTimerAction.HandlerCount(), 1u);
  hub.PartnerFindingTimerAction.Publish(SocketArgs{});
  hub.UserConnectData.Publish(SocketArgs{});
  EXPECT_THAT(log, ::testing::ElementsAre("pairing.timer", "pairing.userConnect"));

  // Shown, hidden and shown again: each handler once.
  pairing.SetActive(false);
  pairing.SetActive(true);
  EXPECT_EQ(hub.PartnerFindingTimerAction.HandlerCount(), 1u);
  EXPECT_EQ(hub.UserConnectData.HandlerCount(), 2u);
}

}  // namespace
}  // namespace vg
