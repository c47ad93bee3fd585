// The game-over panels (win, loss, draw), the play-again overlays, the FAQ pages and the
// disclaimer in English and Hindi, written as PNGs for review (screenshots/ in the build tree).
#include "platform/render/renderer.h"
#include "platform/ui/canvas_walk.h"
#include "scene/theme.h"
#include "tests/platform/render/render_fixture.h"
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
  std::string Shot(const std::string& name, Renderer* with = nullptr) {
    Frames(2);
    const std::string path =
        std::string(VG_BINARY_DIR) + "/screenshots/" + name + "_" + language + ".png";
    const ScreenshotResult shot = (with ? *with : *renderer).Screenshot(*scene, path);
    EXPECT_TRUE(shot.ok) << shot.error;
    return path;
  }
  // Every text the panel `root` shows reads in the shot at `path`, and there are at least `least`.
  void ExpectTextsShown(const std::string& path, const std::string& root, int least) {
    ExpectShownTextsInShot(path, Get(root), least);
  }
  // The box of the pixels of the label's colour in the label's rectangle and below it, in a shot
  // at `scale`, and the rectangle of the object whose edge they must keep off.
  PixelBounds InkOf(SDL_Surface* png, const std::string& label, const Rect& area, float scale) {
    const Color ink = LabelIn(PERSON, label).GetColor();
    return PixelBox(png, area, scale, [ink](Pixel p) { return Near(p, ink, 40); });
  }
};

const Points HIGH{30, 20, 20};
const Points LOW{10, 10, 0};

TEST_P(GameOverShots, PersonPanelWinLossDrawAndTheOverlays) {
  WithPartner();
  GameOver(HIGH, PARTNER_ID, LOW);
  {
    // The totals sit inside their cards, clear of the rounded bottom edge.
    SDL_Surface* png = LoadRgba(Shot("game_over_person_win"));
    ASSERT_NE(png, nullptr);
    for (const char* column : {"playerColumn", "matchedPartnerColumn"}) {
      const Rect card = ViewOf(Named(PERSON, column)).canvasRect;
      const std::string total = std::string(column) == "playerColumn"
                                    ? "playerTotalGameScoreTxt"
                                    : "matchedPartnerTotalGameScoreTxt";
      // From the label's top to a little below the card: a total that sits on the edge crosses it.
      const Rect label = ViewOf(Named(PERSON, total)).canvasRect;
      const PixelBounds ink =
          InkOf(png, total, Rect{label.x, label.y, label.w, card.y + card.h + 20 - label.y}, 1);
      ASSERT_FALSE(ink.Empty()) << column;
      EXPECT_LE(ink.y1, card.y + card.h - theme::CARD_RADIUS / 2) << column << ": the total's foot";
    }
    // Each round's score stands level with its title, in either language's font.
    for (const char* n : {"1", "2", "3"}) {
      const std::string title = std::string("playerRound") + n + "TitleTxt";
      const std::string score = std::string("playerRound") + n + "GameScoreTxt";
      const PixelBounds t = InkOf(png, title, ViewOf(Named(PERSON, title)).canvasRect, 1);
      const PixelBounds v = InkOf(png, score, ViewOf(Named(PERSON, score)).canvasRect, 1);
      EXPECT_NEAR((t.y0 + t.y1) / 2.f, (v.y0 + v.y1) / 2.f, 3) << "round " << n;
    }
    SDL_FreeSurface(png);
  }
  // Names, titles, scores, the history, the invitation and both buttons.
  GameOver(LOW, PARTNER_ID, HIGH);
  ExpectTextsShown(Shot("game_over_person_loss"), PERSON, 14);
  GameOver(HIGH, PARTNER_ID, HIGH);
  ExpectTextsShown(Shot("game_over_person_draw"), PERSON, 14);

  Event("playAgainRequestRecivedAction", R"({"status":true,"playerId":"u1"})");
  Event("playAgainRequestTimerAction", R"({"playAgainRequestTimer":12})");
  ExpectTextsShown(Shot("invite_sent"), "GameplayInviteSent", 1);
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteSent);
  Event("playAgainRequestRecivedAction", R"({"status":true,"playerId":"u2"})");
  Event("playAgainRequestTimerAction", R"({"playAgainRequestTimer":9})");
  ExpectTextsShown(Shot("invite_received"), "GameplayInviteReceived", 2);
  Event("playAgainRequestRejectedAction", R"({"status":false,"playerId":"u2"})");
  ExpectTextsShown(Shot("invite_declined"), "GameplayInviteDeclined", 2);
}

TEST_P(GameOverShots, BotPanelWinLossDraw) {
  WithBot();
  // The sentence, both columns' names, titles and scores, and the exit link.
  GameOver(HIGH, BOT_ID, LOW);
  ExpectTextsShown(Shot("game_over_bot_win"), BOT, 12);
  GameOver(LOW, BOT_ID, HIGH);
  ExpectTextsShown(Shot("game_over_bot_loss"), BOT, 12);
  GameOver(LOW, BOT_ID, LOW);
  ExpectTextsShown(Shot("game_over_bot_draw"), BOT, 12);
}

TEST_P(GameOverShots, FaqPagesAndDisclaimer) {
  ASSERT_TRUE(ClickIn("PairMatchingPanel", "faqBtn"));
  auto window = Renderer::Offscreen(540, 960);
  ASSERT_TRUE(window);
  for (int page = 1;; ++page) {
    Shot("faq_page" + std::to_string(page));
    // In the window, each paragraph fills the box measured for it in the canvas, so no paragraph
    // leaves a line's gap in it.
    SDL_Surface* png = LoadRgba(Shot("faq_page" + std::to_string(page) + "_540x960", window.get()));
    ASSERT_NE(png, nullptr);
    GameObject& content = Named("GameFAQPanel", "FAQPage" + std::to_string(page));
    std::vector<GameObject*> queue{&content};
    for (std::size_t i = 0; i < queue.size(); ++i) {
      for (std::size_t c = 0; c < queue[i]->ChildCount(); ++c) queue.push_back(&queue[i]->Child(c));
      const Label* text = queue[i]->GetComponent<Label>();
      if (!text || queue[i]->Name() != "Txt" || !queue[i]->ActiveInHierarchy()) continue;
      const Rect box = ViewOf(*queue[i]).canvasRect;
      if (box.y + box.h > 1500) continue;  // below the page's view, or scrolled into it partly
      const PixelBounds ink =
          PixelBox(png, box, 0.5f, [ink = text->GetColor()](Pixel p) { return Near(p, ink, 30); });
      ASSERT_FALSE(ink.Empty()) << queue[i]->Path();
      // Less than a line (27 pixels here) more than the ink: the text's own leading only.
      const float spare = box.h * 0.5f - float(ink.Height());
      EXPECT_LT(spare, 20) << queue[i]->Path() << " on page " << page << ": " << spare
                           << " px of its box without text";
    }
    SDL_FreeSurface(png);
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
