// Races between the intake and the server on the pairing screen: what the server sends while a
// picture is still loading reaches the screen, and no later intake step undoes a later event.
#include <gmock/gmock.h>

#include "core/network_action_manager.h"
#include "matchmaking/auto_scroll.h"
#include "tests/matchmaking/matchmaking_fixture.h"

namespace vg::testing {
namespace {

constexpr const char* OWN_PICTURE_URL = "http://pictures.test/own.png";
constexpr const char* GREETING =
    "Hi Asha and Rohan,\nLet's see how compatible you are \n by playing a fun game.";

enum class Race { PartnerFound, BotOffered, ChallengeFailed };

struct RaceCase {
  const char* name;
  Race race;
  const char* details;
};

struct OwnPictureRaceTest : MatchmakingFixture, ::testing::WithParamInterface<RaceCase> {};

// The own picture takes 5 s; at 1 s the server already answers the search.
TEST_P(OwnPictureRaceTest, WhatTheServerSendsWhileTheOwnPictureLoadsReachesTheScreen) {
  const RaceCase& c = GetParam();
  AddSlowPicture(*web, OWN_PICTURE_URL);
  if (c.race == Race::ChallengeFailed) host.SetHandshake(CHALLENGE_HANDSHAKE);
  StartAsEnglishPlayer();
  ASSERT_TRUE(PanelShown(UIPanelEnum::PairMatchingPanel)) << "the screen opens before the picture";
  const TextureRef standIn =
      ActionManager::Get().GetDefaultGenderTextureForProfile.Ask(EnumGender::Female);
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(Get(pair::OWN_PICTURE).GetComponent<RawImage>()->GetTexture(), standIn);
  const std::string header = pair::PANEL + "/ownPlayerProfileBtn/ownPlayerProfilePic";
  EXPECT_EQ(Get(header).GetComponent<RawImage>()->GetTexture(), standIn);

  Seconds(1);
  switch (c.race) {
    case Race::PartnerFound:
      PartnerFound();
      break;
    case Race::BotOffered:
      BotOffered();
      break;
    case Race::ChallengeFailed:
      Event("playerNotFoundAction", R"({"status":false})");
      Frames(1);
      break;
  }
  EXPECT_EQ(TextAt(pair::DETAILS), c.details);
  EXPECT_EQ(Shown(pair::PLAY_NOW_OBJECT), c.race == Race::BotOffered);
  EXPECT_EQ(Shown(pair::FIND_NEW_OBJECT), c.race != Race::PartnerFound);
  EXPECT_EQ(Shown(pair::PARTNER_PICTURE), c.race != Race::ChallengeFailed);

  Seconds(4);
  AnswerSlowPicture(*web, OWN_PICTURE_URL);
  Frames(3);
  EXPECT_EQ(PictureName(pair::OWN_PICTURE), OWN_PICTURE_URL);
  EXPECT_EQ(PictureName(header), OWN_PICTURE_URL) << "the header's button too, on this screen";
  EXPECT_EQ(TextAt(pair::DETAILS), c.details) << "the picture changes nothing else";
  const float strip = StripY();
  Seconds(1);
  EXPECT_EQ(StripY(), strip) << "the strip stays stopped once the search has ended";
  if (c.race == Race::BotOffered) {
    EXPECT_TRUE(Click(pair::PLAY_NOW));
    EXPECT_EQ(Sent().back(), "PlayWithAI");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Races, OwnPictureRaceTest,
    ::testing::Values(
        RaceCase{"PartnerFound", Race::PartnerFound, "Starting Game With Rohan, 27 Jaipur"},
        RaceCase{"BotOffered", Race::BotOffered, "Riya is available to play the game."},
        RaceCase{"ChallengeFailed", Race::ChallengeFailed,
                 "Game Challenge partner is currently unavailable to play the game."}),
    [](const auto& info) { return std::string(info.param.name); });

using PartnerPictureRaceTest = MatchmakingFixture;

// The bot declined, a person found whose picture takes 5 s, the pair data at 3 s: the greeting
// names the person and the client talks to the server as to a person.
TEST_F(PartnerPictureRaceTest, APersonFoundAfterTheBotWasDeclinedIsGreetedByName) {
  StartAsEnglishPlayer();
  Seconds(1.2f);
  BotOffered();
  ASSERT_TRUE(Click(pair::FIND_NEW));
  Seconds(1);
  PartnerFoundWithSlowPicture();
  Seconds(3);
  Event("gameStartPlayerDataAction", R"({"status":true,"playerData":[
      {"playerId":"u1","gamePoints":7},{"playerId":"u2","gamePoints":4}]})");
  Frames(1);
  EXPECT_EQ(TextAt(pair::DETAILS), GREETING);
  EXPECT_EQ(StaticData::matchedPartnerStaticObject->TotalGameplayPoints, 4);
  NetworkActionManager::Get().OnExitFromGameRound.Publish();
  EXPECT_EQ(Sent().back(), "exitFromGame");
}

// The pair data overtakes the partner's picture: the picture, when it comes, shows the partner
// and leaves the greeting standing.
TEST_F(PartnerPictureRaceTest, ThePartnerPictureArrivingAfterTheGreetingKeepsTheGreeting) {
  StartAsEnglishPlayer();
  Seconds(1.2f);
  PartnerFoundWithSlowPicture();
  Seconds(3);
  PairData();
  EXPECT_EQ(TextAt(pair::DETAILS), GREETING);
  Seconds(2);
  AnswerSlowPicture(*web, PARTNER_PICTURE_URL);
  Frames(3);
  EXPECT_EQ(TextAt(pair::DETAILS), GREETING);
  EXPECT_TRUE(Shown(pair::PARTNER_PICTURE));
  EXPECT_EQ(PictureName(pair::PARTNER_PICTURE), PARTNER_PICTURE_URL);
  EXPECT_EQ(TextAt(pair::PARTNER_NAME), "Rohan");
}

}  // namespace
}  // namespace vg::testing
