// The game-over panels (win, loss, draw), the play-again overlays, the FAQ pages and the
// disclaimer in English and Hindi, written as PNGs for review (screenshots/ in the build tree).
#include "platform/render/renderer.h"
#include "tests/screens/game_over_fixture.h"

namespace vg::testing {
namespace {

struct GameOverShots : GameOverFixture, ::testing::WithParamInterface<bool> {
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(1080, 1920);
  std::string language;

  void SetUp() override {
    ASSERT_TRUE(renderer);
    language = GetParam() ? "hindi" : "english";
    if (GetParam())
      StartAsHindiPlayer();
    else
      StartAsEnglishPlayer();
  }
  void Shot(const std::string& name) {
    Frames(2);
    const std::string path =
        std::string(VG_BINARY_DIR) + "/screenshots/" + name + "_" + language + ".png";
    const ScreenshotResult shot = renderer->Screenshot(*scene, path);
    ASSERT_TRUE(shot.ok) << shot.error;
  }
};

const Points HIGH{30, 20, 20};
const Points LOW{10, 10, 0};

TEST_P(GameOverShots, PersonPanelWinLossDrawAndTheOverlays) {
  WithPartner();
  GameOver(HIGH, PARTNER_ID, LOW);
  Shot("game_over_person_win");
  GameOver(LOW, PARTNER_ID, HIGH);
  Shot("game_over_person_loss");
  GameOver(HIGH, PARTNER_ID, HIGH);
  Shot("game_over_person_draw");

  Event("playAgainRequestRecivedAction", R"({"status":true,"playerId":"u1"})");
  Event("playAgainRequestTimerAction", R"({"playAgainRequestTimer":12})");
  Shot("invite_sent");
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteSent);
  Event("playAgainRequestRecivedAction", R"({"status":true,"playerId":"u2"})");
  Event("playAgainRequestTimerAction", R"({"playAgainRequestTimer":9})");
  Shot("invite_received");
  Event("playAgainRequestRejectedAction", R"({"status":false,"playerId":"u2"})");
  Shot("invite_declined");
}

TEST_P(GameOverShots, BotPanelWinLossDraw) {
  WithBot();
  GameOver(HIGH, BOT_ID, LOW);
  Shot("game_over_bot_win");
  GameOver(LOW, BOT_ID, HIGH);
  Shot("game_over_bot_loss");
  GameOver(LOW, BOT_ID, LOW);
  Shot("game_over_bot_draw");
}

TEST_P(GameOverShots, FaqPagesAndDisclaimer) {
  ASSERT_TRUE(ClickIn("PairMatchingPanel", "faqBtn"));
  for (int page = 1;; ++page) {
    Shot("faq_page" + std::to_string(page));
    if (!ClickIn("GameFAQPanel", "nextBtn")) break;
    Seconds(1.2f);
  }
  ASSERT_TRUE(ClickIn("GameFAQPanel", "closeBtn"));
  ASSERT_TRUE(ClickIn("PairMatchingPanel", "disclaimerBtn"));
  Shot("disclaimer");
  ASSERT_TRUE(ClickIn("GameDisclaimerPanel", "closeBtn"));
  Shot("pairing_header");
}

INSTANTIATE_TEST_SUITE_P(Languages, GameOverShots, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hindi" : "English"; });

}  // namespace
}  // namespace vg::testing
