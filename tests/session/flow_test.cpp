// The match and round flow of the coordinator.
#include <gmock/gmock.h>

#include "tests/session/session_fixture.h"
#include "tests/support/probes.h"

namespace vg::testing {
namespace {

using ::testing::ElementsAre;

// Feeds server events and app life-cycle calls to the coordinator of a connected session and
// checks what follows in the player data, the panel log and the sent messages. SetUp connects
// first, because the events need an open session. In the panel log "alone:" marks an exclusive
// switch and "over:" a panel opened on top. Tests that count log entries clear the log first, to
// drop what connecting left there.
struct FlowTest : SessionFixture {
  void SetUp() override { Connected(); }
  // Fills the partner by hand instead of playing a match; the events below refer to it by the id
  // "p2".
  void WithPartner() {
    Partner().User_Id = "p2";
    Partner().FirstName_ENG = "Rahul";
  }
};

TEST_F(FlowTest, GameSelectionTakesOnlyKnownNamesForTheOwnPlayerAndAlwaysShowsPairing) {
  Own().GameSelectedOnPanel = EnumGameplay::YesOrNo;
  panels->log.clear();
  // An unknown game name keeps the earlier choice, but the pairing screen is still shown.
  Event("gameSelectionDoneAction", R"({"playerId":"u1","selectedGameName":"chess"})");
  EXPECT_EQ(Own().GameSelectedOnPanel, EnumGameplay::YesOrNo);
  EXPECT_THAT(panels->log, ElementsAre("alone:PairMatchingPanel"));
  // Another player's choice changes nothing and adds no panel switch, so the log still has its
  // single entry.
  Event("gameSelectionDoneAction", R"({"playerId":"other","selectedGameName":"tikora"})");
  EXPECT_EQ(Own().GameSelectedOnPanel, EnumGameplay::YesOrNo);
  EXPECT_EQ(panels->log.size(), 1u);
  Event("gameSelectionDoneAction", R"({"playerId":"u1","selectedGameName":"tikora"})");
  EXPECT_EQ(Own().GameSelectedOnPanel, EnumGameplay::Tikora);
}

TEST_F(FlowTest, PairDataSetsPointsAndInABotGameFillsTheBotFromAnyOtherEntry) {
  WithPartner();
  auto& greeted = services.AddComponent<PublicationCounter>(
      ActionManager::Get().OnGameStartTimerPlayerDataAction);
  // Entries are matched by id: 7 goes to the own player and 4 to the partner. The 99 of the
  // unknown id is dropped, and the bot stays at 0 because this is not a bot game.
  Event("gameStartPlayerDataAction",
        R"({"status":true,"playerData":[{"playerId":"u1","gamePoints":7},
      {"playerId":"p2","gamePoints":4},{"playerId":"stranger","gamePoints":99}]})");
  EXPECT_EQ(Own().TotalGameplayPoints, 7);
  EXPECT_EQ(Partner().TotalGameplayPoints, 4);
  EXPECT_EQ(Bot().botGamePoints, 0);

  // With the flag on, the entry that is not the own player's fills the bot, id included. It comes
  // first in the list here, so the order must not matter.
  StaticData::isPlayingWithBot = true;
  Event("gameStartPlayerDataAction",
        R"({"status":true,"playerData":[{"playerId":"bot-77","playerIsBot":true,
      "BotPlayerGender":"Male","gamePoints":3,"correctAnswerCount":2,"yesOrNoGamePoints":1,
      "emojiGamePoints":1,"tikoraGamePoints":1,"lastPlayedGame":""},{"playerId":"u1","gamePoints":8}]})");
  EXPECT_EQ(Bot().botUser_Id, "bot-77");
  EXPECT_TRUE(Bot().playerIsBot);
  EXPECT_EQ(Bot().botGender, EnumGender::Male);
  EXPECT_EQ(Bot().botGamePoints, 3);
  EXPECT_EQ(Bot().botLastPlayedGameplay, EnumGameplay::Emoji);
  EXPECT_EQ(Own().TotalGameplayPoints, 8);

  // With a false status the points are ignored: 8 stays and 50 is not taken.
  Event("gameStartPlayerDataAction",
        R"({"status":false,"playerData":[{"playerId":"u1","gamePoints":50}]})");
  EXPECT_EQ(Own().TotalGameplayPoints, 8);
  EXPECT_EQ(greeted.count, 3);  // the greeting follows whatever the status
}

TEST_F(FlowTest, FirstRoundOpensGameplayAndLeavesTheCounterAtOne) {
  auto& a = ActionManager::Get();
  a.OnSetValueOfTotalCategoriesOfGamesPlayed.Publish(3);  // left there by a previous session
  // A false status starts nothing, so the old 3 remains; the true one below brings the counter to
  // 1, whatever it was before.
  Event("counterOverGameStartAction", R"({"status":false})");
  EXPECT_EQ(a.GetTotalcategoriesOfGamesPlayed.Ask(), 3);
  Event("counterOverGameStartAction", R"({"status":true})");
  EXPECT_EQ(a.GetTotalcategoriesOfGamesPlayed.Ask(), 1);
  EXPECT_TRUE(game->isThisBeginingOfGameplay);
  EXPECT_EQ(panels->log.back(), "alone:GamePlayPanel");
}

TEST_F(FlowTest, OwnExitReturnsToPairingAndResetsWhileAPartnersExitOnlyShowsThePanel) {
  WithPartner();
  Own().TikoraGamePoints = 9;
  Partner().TikoraGamePoints = 5;
  panels->log.clear();
  Event("playerExitRoomAction", R"({"status":true,"playerId":"p2"})");
  EXPECT_THAT(panels->log, ElementsAre("over:PartnerLeftGameplayRoundPanel"));
  EXPECT_EQ(Partner().User_Id, "p2");
  EXPECT_EQ(Own().TikoraGamePoints, 9);

  // Neither an unknown id nor a false status has any effect, even when the id is the own one.
  Event("playerExitRoomAction", R"({"status":true,"playerId":"nobody"})");
  Event("playerExitRoomAction", R"({"status":false,"playerId":"u1"})");
  EXPECT_EQ(panels->log.size(), 1u);

  StaticData::gameType = EnumGameType::gamechallenge;
  // Opened so that the test can see the own exit close it.
  panels->Over(UIPanelEnum::ChatPauseResumeIndicator);
  Event("playerExitRoomAction", R"({"status":true,"playerId":"u1"})");
  EXPECT_EQ(StaticData::gameType, EnumGameType::matchfinding);
  EXPECT_TRUE(game->isThisBeginingOfGameplay);
  // The own player loses the points but keeps the id, while the partner is emptied down to the id.
  EXPECT_EQ(Own().TikoraGamePoints, 0);
  EXPECT_EQ(Own().User_Id, "u1");
  EXPECT_EQ(Partner().User_Id, "");
  EXPECT_FALSE(panels->IsShown(UIPanelEnum::ChatPauseResumeIndicator));
}

TEST_F(FlowTest, PartnerDisconnectOpensThePartnerLeftPanel) {
  Event("playerDissconnectedAction", "{}");
  EXPECT_EQ(panels->log.back(), "over:PartnerLeftGameplayRoundPanel");
}

TEST_F(FlowTest, FindingANewPartnerResetsTheOpponentAndSendsTheExit) {
  StaticData::isPlayingWithBot = true;
  Bot().botName = "Riya";
  // The bot's data is cleared, yet the message sent is still the one for a bot game.
  ActionManager::Get().OnCallFindNewPartnerForGameplay.Publish();
  EXPECT_TRUE(game->isThisBeginingOfGameplay);
  EXPECT_EQ(Bot().botName, "");
  EXPECT_EQ(SentEvents().back(), "exitFromGameAI");
}

TEST_F(FlowTest, PauseSendsTheExitThenClosesAndResumeReconnectsOnceAsARandomMatch) {
  StaticData::gameType = EnumGameType::gamechallenge;
  // Kept as a reference because Last() returns the new connection after the resume.
  InMemorySocket& before = server.Last();
  game->OnApplicationPause(true);
  EXPECT_EQ(before.sent.back().event, "exitFromGame");  // sent while still open
  EXPECT_FALSE(before.connected);
  EXPECT_TRUE(panels->IsShown(UIPanelEnum::ServerDisconnected));
  game->OnApplicationPause(false);
  // Two connections in total are expected, the one from SetUp and the one from the first resume.
  game->OnApplicationPause(false);  // a second resume without a pause
  ASSERT_EQ(server.connections.size(), 2u);
  EXPECT_EQ(StaticData::gameType, EnumGameType::matchfinding);
  EXPECT_EQ(server.Last().QueryValue("gametype"), "matchfinding");
  EXPECT_FALSE(server.Last().HasQueryKey("opponentid"));
  // The first quit comes before the new socket has connected, the second after; the check is that
  // the socket ends up closed.
  game->OnApplicationQuit();
  server.Last().Connect();
  game->OnApplicationQuit();
  EXPECT_FALSE(server.Last().connected);
}

}  // namespace
}  // namespace vg::testing
