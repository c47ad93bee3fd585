// The game-over panels with the play-again overlays, and the profiles, at the largest text size
// in English and Hindi, at the window's size and at the canvas's: no text is cut, none leaves its
// surface, none lies over another or over a button (tests/scene/largest_text_shots.h).
#include "scene/generated_pictures.h"
#include "tests/scene/largest_text_shots.h"
#include "tests/screens/game_over_fixture.h"
#include "tests/screens/profile_fixture.h"

namespace vg::testing {
namespace {

// Plays the end of a game and the two profile panels through scripted server events, web answers
// and clicks, and audits the texts of each state at the largest size. The word returned here goes
// into the screenshot names and the fault lines. Each test starts its player first, since the text
// size is set on the scene, and then moves from state to state. Faults from all the states gather
// in one list that is asserted at the end, so one run reports them together.
std::string Language(bool hindi) {
  return hindi ? "hindi" : "english";
}

// The game fixture supplies the scene and the events, the shots base the renderers and the fault
// list; the parameter is true for Hindi.
struct LargestTextGameOver : GameOverFixture,
                             LargestTextShots,
                             ::testing::WithParamInterface<bool> {};

TEST_P(LargestTextGameOver, BothPanelsAndThePlayAgainOverlays) {
  if (GetParam())
    StartAsHindiPlayer();
  else
    StartAsEnglishPlayer();
  UseLargest(*scene);
  const std::string language = Language(GetParam());
  // The whole scene is drawn, but only the texts under the given panel are audited. The two frames
  // let the last event take effect before the drawing.
  auto check = [&](const std::string& state, const char* panel) {
    Frames(2);
    Check(*scene, state, language, {&Get(panel)});
  };
  WithPartner();
  // The own points come first: 30 against 10 is the win, and the same two sets exchanged give the
  // loss.
  GameOver(Points{30, 20, 20}, PARTNER_ID, Points{10, 10, 0});
  check("game_over_person_win", PERSON);
  GameOver(Points{10, 10, 0}, PARTNER_ID, Points{30, 20, 20});
  check("game_over_person_loss", PERSON);
  // The player id decides the overlay: u1 is the own player, whose request shows as sent, and u2
  // the partner, whose request shows as received.
  Event("playAgainRequestRecivedAction", R"({"status":true,"playerId":"u1"})");
  Event("playAgainRequestTimerAction", R"({"playAgainRequestTimer":12})");
  check("invite_sent", "GameplayInviteSent");
  // Closes the sent invitation, so that it does not lie over the received one in the next picture.
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteSent);
  Event("playAgainRequestRecivedAction", R"({"status":true,"playerId":"u2"})");
  Event("playAgainRequestTimerAction", R"({"playAgainRequestTimer":9})");
  check("invite_received", "GameplayInviteReceived");
  // The refusal comes from u2 with a false status, and brings up the panel for a declined
  // invitation.
  Event("playAgainRequestRejectedAction", R"({"status":false,"playerId":"u2"})");
  check("invite_declined", "GameplayInviteDeclined");
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Report();
}

TEST_P(LargestTextGameOver, TheBotPanel) {
  if (GetParam())
    StartAsHindiPlayer();
  else
    StartAsEnglishPlayer();
  UseLargest(*scene);
  WithBot();
  // Equal points on both sides, 10 and 10, make the draw.
  GameOver(Points{10, 10, 0}, BOT_ID, Points{10, 10, 0});
  Frames(2);
  Check(*scene, "game_over_bot_draw", Language(GetParam()), {&Get(BOT)});
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Report();
}

struct LargestTextProfiles : ProfileFixture,
                             LargestTextShots,
                             ::testing::WithParamInterface<bool> {};

TEST_P(LargestTextProfiles, ThePartnersAndTheOwnWithItsHistory) {
  const bool hindi = GetParam();
  StartAs(hindi);
  UseLargest(*scene);
  // Set before the partner is found, so that the picture is there when the pairing asks for it.
  partnerPicture = DefaultMalePicture();
  PartnerFound();
  Seconds(3);
  ASSERT_TRUE(Click(profile::PAIRING_PROFILE));
  Frames(2);
  Check(*scene, "profile_partner", Language(hindi), {&Get("MatchedPartnerProfilePanel")});
  // The partner's profile must be closed again before the own one is opened and drawn.
  ASSERT_TRUE(Click(profile::PARTNER_CLOSE));

  // Two games of history, one with a long name and one with a short, each in the script of the
  // language under test: index 1 is the Hindi one.
  nlohmann::json history = nlohmann::json::array();
  const char* names[][2] = {{"Alexandrina Smith", "अलेक्ज़ेंड्रिना स्मिथ"}, {"Ravi", "रवि"}};
  for (const auto& name : names)
    history.push_back({{"opponent_player_name", name[hindi ? 1 : 0]},
                       {"yesOrno_total_count", 12},
                       {"yesOrno_win_count", 10},
                       {"tikora_total_count", 2},
                       {"tikora_win_count", 1},
                       {"emoji_total_count", 1},
                       {"emoji_win_count", 1}});
  // Answers the profile request and gives it two seconds before the panel opens, so that the
  // drawing has the totals and the history in it. Three-digit totals such as 114 and 119 take more
  // room than the history's counts.
  Answer(PROFILE_URL, 200,
         nlohmann::json{{"status", 1},
                        {"userData", {{{"totalPlayed", 114}, {"totalWon", 88}}}},
                        {"playerTotalYesOrNoGame", 119},
                        {"playerTotalTikoraGame", 16},
                        {"playerTotalGuessTheEmojiGame", 13},
                        {"userGameHistory", history}}
             .dump());
  Seconds(2);
  OpenOwnProfile();
  Frames(2);
  Check(*scene, "profile_own", Language(hindi), {&Get("OwnPlayerProfile")});
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Report();
}

// The suffix makes the two runs readable in the test names, English for false and Hindi for true.
INSTANTIATE_TEST_SUITE_P(Languages, LargestTextGameOver, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Hindi" : "English"; });
INSTANTIATE_TEST_SUITE_P(Languages, LargestTextProfiles, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Hindi" : "English"; });

}  // namespace
}  // namespace vg::testing
