// The partner's profile and the own profile with its history, in English and Hindi, written as
// PNGs for review (screenshots/profile_<panel>_<language>.png in the build tree).
#include "platform/render/renderer.h"
#include "platform/ui/canvas_walk.h"
#include "scene/generated_pictures.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/screens/profile_fixture.h"

namespace vg::testing {
namespace {

struct ProfileShots : ProfileFixture, ::testing::WithParamInterface<bool> {
  std::string Shoot(const std::string& name) {
    auto renderer = Renderer::Offscreen(1080, 1920);
    EXPECT_TRUE(renderer);
    const std::string path = std::string(VG_BINARY_DIR) + "/screenshots/profile_" + name + "_" +
                             (GetParam() ? "hindi" : "english") + ".png";
    const ScreenshotResult shot = renderer->Screenshot(*scene, path);
    EXPECT_TRUE(shot.ok) << shot.error;
    return path;
  }
  // Every text of the panel `root` reads in the shot at `path`; there are at least `least`.
  void ExpectTextsShown(const std::string& path, const std::string& root, int least) {
    ExpectShownTextsInShot(path, Get(root), least);
  }
  // The middle of a label's ink in the shot: where its text sits, to the eye.
  float InkMiddle(SDL_Surface* png, const GameObject& label) {
    const Color colour = label.GetComponent<Label>()->GetColor();
    const PixelBounds ink = PixelBox(png, ViewOf(label).canvasRect, 1,
                                     [colour](Pixel p) { return Near(p, colour, 40); });
    EXPECT_FALSE(ink.Empty()) << label.Path();
    return (ink.y0 + ink.y1) / 2.f;
  }
};

// The pairing screen with its like button, then the partner's profile once liked.
TEST_P(ProfileShots, PartnerProfile) {
  StartAs(GetParam());
  partnerPicture = DefaultMalePicture();
  PartnerFound();
  Seconds(3);
  ExpectTextsShown(Shoot("pairing"), "PairMatchingPanel", 3);
  Answer(LIKE_URL, 200, R"({"status":1,"userLike":true})");
  ASSERT_TRUE(Click(profile::PAIRING_LIKE));
  Frames(2);
  ASSERT_TRUE(Click(profile::PAIRING_PROFILE));
  Frames(2);
  // The partner's name, age and city, and the totals of each game.
  ExpectTextsShown(Shoot("partner"), "MatchedPartnerProfilePanel", 4);
}

TEST_P(ProfileShots, OwnProfileWithHistory) {
  const bool hindi = GetParam();
  StartAs(hindi);
  nlohmann::json history = nlohmann::json::array();
  const char* names[][2] = {{"Rohan Mehta", "रोहन मेहता"},
                            {"Alexandrina Smith", "अलेक्ज़ेंड्रिना स्मिथ"},
                            {"Ravi", "रवि"},
                            {"Meera Iyer", "मीरा अय्यर"},
                            {"Kabir Khan", "कबीर ख़ान"},
                            {"Riya", "रिया"}};
  int i = 0;
  for (const auto& name : names) {
    history.push_back({{"opponent_player_name", name[hindi ? 1 : 0]},
                       {"yesOrno_total_count", i % 3 == 2 ? 0 : 1 + i},
                       {"yesOrno_win_count", i / 2},
                       {"tikora_total_count", i % 2 == 0 ? 2 : 0},
                       {"tikora_win_count", 1},
                       {"emoji_total_count", i < 3 ? 1 : 0},
                       {"emoji_win_count", i % 2}});
    ++i;
  }
  Answer(PROFILE_URL, 200,
         nlohmann::json{{"status", 1},
                        {"userData", {{{"totalPlayed", 14}, {"totalWon", 8}}}},
                        {"playerTotalYesOrNoGame", 19},
                        {"playerTotalTikoraGame", 6},
                        {"playerTotalGuessTheEmojiGame", 3},
                        {"userGameHistory", history}}
             .dump());
  Game().playerDataObject.playerProfilePicTexture =
      GetParam() ? DefaultMalePicture() : DefaultFemalePicture();
  Seconds(2);
  OpenOwnProfile();
  Frames(2);
  SDL_Surface* png = LoadRgba(Shoot("own"));
  ASSERT_NE(png, nullptr);
  // A name stands level with its numbers, within what a vowel sign above the headline adds (a
  // Hindi name stood above numbers of another font, by half a line's descent).
  const std::vector<GameObject*> rows = Rows("YesOrNo");
  ASSERT_GE(rows.size(), 4u);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const float name = InkMiddle(png, *rows[k]->Find("opponentPlayerNameTxt"));
    EXPECT_NEAR(name, InkMiddle(png, *rows[k]->Find("totalGamesPlayedTxt")), 4) << "row " << k;
    EXPECT_NEAR(name, InkMiddle(png, *rows[k]->Find("totalMatchesWonTxt")), 4) << "row " << k;
  }
  SDL_FreeSurface(png);
}

TEST_P(ProfileShots, OwnProfileNotLoaded) {
  StartAs(GetParam());
  Answer(PROFILE_URL, 500, "");
  Game().playerDataObject.playerProfilePicTexture =
      GetParam() ? DefaultMalePicture() : DefaultFemalePicture();
  Seconds(2);
  OpenOwnProfile();
  Frames(2);
  // The notice and its Try Again, over the history it stands in for.
  ExpectTextsShown(Shoot("own_not_loaded"), "OwnPlayerProfile/Card/profileNotLoadedObject", 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, ProfileShots, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hindi" : "English"; });

}  // namespace
}  // namespace vg::testing
