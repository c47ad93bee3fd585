// The matchmaking screens in every state, English and Hindi, written as PNGs for review
// (screenshots/<screen>_<state>_<language>.png in the build tree).
#include "platform/render/renderer.h"
#include "scene/generated_pictures.h"
#include "scene/theme.h"
#include "tests/matchmaking/matchmaking_fixture.h"
#include "tests/platform/render/render_fixture.h"

namespace vg::testing {
namespace {

struct MatchmakingShots : MatchmakingFixture, ::testing::WithParamInterface<bool> {
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(1080, 1920);

  bool Hindi() const { return GetParam(); }
  std::string Language() const { return Hindi() ? "hindi" : "english"; }

  // Square portraits like the server's, on a coloured ground.
  static TextureRef Portrait(const char* emoji, unsigned ground, const char* name) {
    auto face = MakeEmojiPicture(emoji, Color{0, 0, 0, 0}, 256, 0.62f, name);
    auto picture = std::make_shared<Texture>(*face);
    face->Pixels(picture->rgba);  // a picture made on demand, made now to be painted on
    picture->make = nullptr;
    const Color g = Color::Hex(ground);
    for (std::size_t i = 0; i < picture->rgba.size(); i += 4) {
      std::uint8_t* p = &picture->rgba[i];
      const float a = p[3] / 255.f;
      p[0] = std::uint8_t(p[0] * a + g.r * 255 * (1 - a));
      p[1] = std::uint8_t(p[1] * a + g.g * 255 * (1 - a));
      p[2] = std::uint8_t(p[2] * a + g.b * 255 * (1 - a));
      p[3] = 255;
    }
    return picture;
  }
  TextureRef OwnPortrait() const {
    return Hindi() ? Portrait("👨🏽", 0x9BE3C1, "arjun")
                   : Portrait("👩🏽", 0xFFD6A5, "asha");
  }
  TextureRef PartnerPortrait() const {
    return Hindi() ? Portrait("👩🏽‍🦱", 0xF7A8C4, "partner")
                   : Portrait("🧔🏽", 0x80D8FF, "partner");
  }
  // The bot the server would offer: of the gender the player is interested in.
  const char* BotName() const { return Hindi() ? "Riya" : "Kabir"; }

  // The player with a portrait instead of the test's plain picture, on a fresh pairing screen.
  void StartWithPortrait(bool challenge = false) {
    if (challenge)
      StartChallengeAs(Hindi());
    else
      StartAs(Hindi());
    Game().playerDataObject.playerProfilePicTexture = OwnPortrait();
    ShowAlone(UIPanelEnum::PairMatchingPanel);
  }

  // Writes the shot of the screen `panel`, whose texts must all read; every pairing state has the
  // own card in place, its ring in the accent colour.
  void Shot(const std::string& name, const std::string& panel = "PairMatchingPanel") {
    ASSERT_TRUE(renderer);
    const std::string path =
        std::string(VG_BINARY_DIR) + "/screenshots/" + name + "_" + Language() + ".png";
    const ScreenshotResult shot = renderer->Screenshot(*scene, path);
    ASSERT_TRUE(shot.ok) << shot.error;
    SDL_Surface* png = LoadRgba(path);
    ASSERT_NE(png, nullptr);
    EXPECT_GE(ExpectShownTextsInked(png, Get(panel), 1, path), 1);
    if (panel == "PairMatchingPanel") {
      // The own card rests 175 left of the middle; its picture's frame shows just inside its top.
      const Rect r = ViewOf(Get(pair::OWN_CARD + "/PictureFrame")).canvasRect;
      EXPECT_TRUE(Near(PixelAt(png, int(r.x + r.w / 2), int(r.y + 4)), theme::ACCENT, 12)) << path;
    }
    SDL_FreeSurface(png);
  }
};

TEST_P(MatchmakingShots, PairMatchingRandomMatch) {
  StartWithPortrait();
  Seconds(1.6f);
  Shot("pair_searching");
  PartnerFound(false, PartnerPortrait());
  Seconds(2.5f);
  Shot("pair_partner_found");
}

TEST_P(MatchmakingShots, PairMatchingExPartner) {
  StartWithPortrait();
  Seconds(1.2f);
  PartnerFound(true, PartnerPortrait());
  Seconds(0.3f);
  Shot("pair_partner_revealing");
  Seconds(2.2f);
  Shot("pair_ex_partner_found");
}

TEST_P(MatchmakingShots, PairMatchingBot) {
  StartWithPortrait();
  Seconds(1.2f);
  BotOffered(BotName());
  Seconds(2.5f);
  Shot("pair_bot_offered");
  EXPECT_TRUE(Click(pair::PLAY_NOW));
  PairData();
  Countdown(4, "tikora");
  Seconds(0.5f);
  Shot("pair_greeted_countdown");
}

TEST_P(MatchmakingShots, PairMatchingChallenge) {
  StartWithPortrait(/*challenge=*/true);
  Seconds(1.2f);
  Shot("pair_challenge_connecting");
  Event("playerNotFoundAction", R"({"status":false})");
  Seconds(0.2f);
  Shot("pair_challenge_failed");
}

TEST_P(MatchmakingShots, GameSelectionAndFindingPartner) {
  StartAs(Hindi());
  ShowAlone(UIPanelEnum::GameSelectionPanel);
  Frames(2);
  Shot("game_selection", "GameSelectionPanel");
  Game().playerDataObject.playerProfilePicTexture = OwnPortrait();
  ShowAlone(UIPanelEnum::FindingPartnerPanel);
  Event("partnerSearchingTimerAction", R"({"timer":7})");
  Seconds(1.2f);
  Shot("finding_partner_searching", "FindingPartnerPanel");
  BotOffered(BotName());
  Seconds(0.1f);
  Shot("finding_partner_bot", "FindingPartnerPanel");
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchmakingShots, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace vg::testing
