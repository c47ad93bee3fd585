// The gameplay frame for each round's game, the chat strip with messages and its pickers, and the
// round result won, lost and drawn, in English and Hindi, written as PNGs for review
// (screenshots/<screen>_<state>_<language>.png in the build tree).
#include "core/wire_names.h"
#include "platform/render/renderer.h"
#include "scene/generated_pictures.h"
#include "scene/theme.h"
#include "tests/gameplay/gameplay_fixture.h"
#include "tests/platform/render/render_fixture.h"

namespace vg::testing {
namespace {

// The parameter picks the language: true is Hindi, false is English. Round sets the scene up, Shot
// renders it to a file and checks the pixels read back from that file, and the tests reopen the
// same file through ShotPath for checks of their own.
struct GameplayShots : GameplayFixture, ::testing::WithParamInterface<bool> {
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(1080, 1920);

  bool Hindi() const { return GetParam(); }
  std::string Language() const { return Hindi() ? "hindi" : "english"; }

  static TextureRef Portrait(const char* emoji, unsigned ground, const char* name) {
    return MakeEmojiPicture(emoji, Color::Hex(ground), 256, 0.62f, name);
  }
  // Writes straight into the player records. Round calls this before the pair data and the first
  // round, so the pictures are in place when the gameplay panel opens. The own portrait follows
  // the language, as the own player does.
  void WithPortraits() {
    Game().playerDataObject.playerProfilePicTexture =
        Hindi() ? Portrait("👨🏽", 0x9BE3C1, "arjun") : Portrait("👩🏽", 0xFFD6A5, "asha");
    Game().matchingPartnerDataObject.playerProfilePicTexture =
        Portrait("🧔🏽", 0x80D8FF, "rohan");
  }
  // Goes through the setup steps itself instead of calling PartnerRound or BotRound, because
  // portraits and symbols have to be stored between the pairing and the first round.
  void Round(const std::string& game, bool bot = false) {
    StartAs(Hindi());
    if (bot) {
      BotOffered("Riya");
      Click(pair::PLAY_NOW);
    } else {
      PartnerFound();
    }
    WithPortraits();
    PairData();
    // No symbol event is sent here, so the records are filled by hand. Partner and bot both get O,
    // which gives the opponent's card the same symbol in either kind of round.
    Game().playerDataObject.tikoraSymbolAssigned = EnumTikoraSymbol::X;
    Game().matchingPartnerDataObject.tikoraSymbolAssigned = EnumTikoraSymbol::O;
    Game().botPlayerDataObject.botTikoraSymbolAssigned = EnumTikoraSymbol::O;
    FirstRound(game);
    // The comparison is with the exact text "tikora"; any other game name gets the question timer.
    Event(game == "tikora" ? "tikoraTimerAction" : "questionTimerAction",
          game == "tikora" ? R"({"tikoraTimer":8})" : R"({"questionTimer":14})");
    // The slider gets its maximum before its value and so stands at 2 of 5.
    ActionManager::Get().OnSetGameRoundProgressSliderMaxvalue.Publish(5);
    ActionManager::Get().OnSetGameRoundProgressSliderValue.Publish(2);
    ActionManager::Get().OnSetPlayerCurrentGameRoundPointsValue.Publish(1);
    Seconds(0.3f);
  }

  // The language is part of the name, so the two parameter runs do not overwrite each other's
  // pictures.
  std::string ShotPath(const std::string& name) const {
    return std::string(VG_BINARY_DIR) + "/screenshots/" + name + "_" + Language() + ".png";
  }
  // Writes the shot; the header and the player cards are always in place.
  void Shot(const std::string& name, bool frame = true) {
    // A failed ASSERT leaves only this method, not the calling test, which is why tests that
    // reopen the picture check it for null again.
    ASSERT_TRUE(renderer);
    const std::string path = ShotPath(name);
    const ScreenshotResult shot = renderer->Screenshot(*scene, path);
    ASSERT_TRUE(shot.ok) << shot.error;
    if (!frame) return;
    SDL_Surface* png = LoadRgba(path);
    ASSERT_NE(png, nullptr);
    const Rect r = ViewOf(Get(play::OWN_CARD + "/PictureFrame")).canvasRect;
    // Samples the frame 3 pixels below the middle of its top edge: a rectangle at x 100, y 50 with
    // width 200 is read at (200, 53). Canvas coordinates serve as pixel coordinates unscaled, so
    // the canvas and the rendered picture must have the same size.
    EXPECT_TRUE(Near(PixelAt(png, int(r.x + r.w / 2), int(r.y + 3)), theme::ACCENT, 12)) << path;
    // The title, the timer, and both cards' names and points read.
    for (const std::string& label : {play::TITLE, play::TIMER})
      EXPECT_FALSE(LabelInk(png, Get(label)).Empty()) << path << " " << label;
    EXPECT_GE(ExpectShownTextsInked(png, Get(play::PANEL + "/PlayerCards"), 1, path), 4);
    if (StaticData::nextGameToBePlayed == EnumGameplay::Tikora) {
      // X is the own heart, O the opponent's smiley, on their cards.
      EXPECT_GT(InkOf(png, play::OWN_SYMBOL, Red).Width(), 20) << path;
      EXPECT_GT(InkOf(png, play::OPPONENT_SYMBOL, Yellow).Width(), 20) << path;
    }
    SDL_FreeSurface(png);
  }
  // The two colour tests cannot both accept a pixel, as Red needs green below 90 and Yellow needs
  // it above 150. Yellow also finds the crowns in the round result test.
  static bool Red(Pixel p) { return p.r > 180 && p.g < 90 && p.b < 110; }
  static bool Yellow(Pixel p) { return p.r > 200 && p.g > 150 && p.b < 110; }
  template <class Keep>
  PixelBounds InkOf(SDL_Surface* png, const std::string& path, Keep keep) const {
    return PixelBox(png, ViewOf(Get(path)).canvasRect, 1, keep);
  }
};

TEST_P(GameplayShots, FrameForEachGame) {
  // The section of the round's game shows its texts in the frame.
  auto sectionShows = [this](const std::string& shot, const std::string& section) {
    // Reads the saved picture but takes the text positions from the live scene, so call it right
    // after the Shot of that name, before the scene changes.
    SDL_Surface* png = LoadRgba(ShotPath(shot));
    ASSERT_NE(png, nullptr);
    EXPECT_GE(ExpectShownTextsInked(png, Get(section), 1, shot), 1);
    SDL_FreeSurface(png);
  };
  Round("yesOrNoGame");
  Shot("gameplay_yes_or_no");
  sectionShows("gameplay_yes_or_no", play::YES_OR_NO);
  // The game is switched without a new round: leave the gameplay panel, change the static game
  // value, then open the panel again so that it shows the section for the new game.
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  StaticData::nextGameToBePlayed = EnumGameplay::Tikora;
  ShowAlone(UIPanelEnum::GamePlayPanel);
  Seconds(0.2f);
  Shot("gameplay_tikora");
  sectionShows("gameplay_tikora", play::TIKORA);
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  StaticData::nextGameToBePlayed = EnumGameplay::Emoji;
  ShowAlone(UIPanelEnum::GamePlayPanel);
  Seconds(0.2f);
  Shot("gameplay_emoji");
  sectionShows("gameplay_emoji", play::EMOJI);
}

TEST_P(GameplayShots, FrameAgainstTheBot) {
  Round("tikora", /*bot=*/true);
  Shot("gameplay_bot");
}

TEST_P(GameplayShots, ChatStripWithMessagesAndPickers) {
  Round("guess the emoji");
  Relay({{"playerId", "u2"}, {"message", Hindi() ? "नमस्ते! 👋" : "Hi! 👋"}});
  // The tags should appear as plain characters at normal size. Nothing here asserts that, so it
  // has to be seen in the picture.
  Relay({{"playerId", "u1"}, {"message", "<b>not bold</b> <size=300>not big</size>"}});
  Relay({{"playerId", "u2"}, {"emojiIndex", 0}});
  Relay({{"playerId", "u1"},
         {"message", Hindi() ? "बहुत अच्छा खेले! 🔥" : "Well played! 🔥"},
         {"emojiIndex", 12}});
  Seconds(0.2f);
  Shot("gameplay_chat_messages");
  {
    // Where a message that scrolled partly out of the list was, the list shows the strip.
    SDL_Surface* png = LoadRgba(ShotPath("gameplay_chat_messages"));
    ASSERT_NE(png, nullptr);
    const Rect list = ViewOf(Get(play::CHAT + "/chatMessageScrollView")).canvasRect;
    GameObject& rows = Get(play::MESSAGES);
    int cut = 0;
    for (std::size_t k = 0; k < rows.ChildCount(); ++k) {
      const Rect row = ViewOf(rows.Child(k)).canvasRect;
      // Clips the row to the list. With the list from 1400 to 1700, a row from 1370 to 1450 leaves
      // 1400 to 1450 and is examined, while a row from 1300 to 1380 gives 1400 and 1380, a
      // negative height, and is skipped.
      const float top = std::max(row.y, list.y), bottom = std::min(row.y + row.h, list.y + list.h);
      const bool whole = row.y >= list.y && row.y + row.h <= list.y + list.h;
      if (bottom - top < 2 || whole) continue;
      ++cut;
      const PixelBounds sliver = PixelBox(png, Rect{list.x, top, list.w, bottom - top}, 1,
                                          [](Pixel p) { return !Near(p, theme::SURFACE, 10); });
      EXPECT_TRUE(sliver.Empty()) << "message " << k << " shows in rows " << sliver.y0 << " to "
                                  << sliver.y1 << " of the list's top";
    }
    // Guards the loop above, which would pass without checking anything if no row were cut.
    // Changing the number or height of the messages can change this count.
    EXPECT_EQ(cut, 1) << "the shot's messages leave one partly in the list";
    SDL_FreeSurface(png);
  }
  Click(play::PHRASES_BUTTON);
  Event("gamePauseAction", R"({"status":true})");
  Seconds(0.2f);
  Shot("gameplay_chat_phrases");
  Click(play::STICKERS_BUTTON);
  Seconds(0.2f);
  Shot("gameplay_chat_stickers");
  Click(play::STICKER_PICKER + "/chatPromptsCloseBtn");
  Input().Select();
  Input().TypeText(Hindi() ? "मिलते हैं" : "See you soon");
  Seconds(0.2f);
  Shot("gameplay_chat_typing");
}

TEST_P(GameplayShots, RoundResultWonLostAndDrawn) {
  struct Case {
    const char* name;
    const char* game;
    const char* event;
    int own, partner;
  };
  const Case cases[] = {
      {"round_result_win", "yesOrNoGame", "yesOrNoQuestionRoundOverAction", 4, 2},
      {"round_result_loss", "tikora", "TikoraGameRoundOverAction", 1, 2},
      {"round_result_draw", "guess the emoji", "GuessTheEmojiQuestionRoundOverAction", 3, 3},
  };
  Round("yesOrNoGame");
  for (const Case& c : cases) {
    StaticData::nextGameToBePlayed = ReadGameNameWithFallback(c.game);
    ShowAlone(UIPanelEnum::GamePlayPanel);
    // The totals are 24 to 20, 21 to 20 and 23 to 21, so the own player leads in every case, even
    // the lost one. The crown therefore has to follow the round's counts and not the totals.
    RoundOver(c.event, {Entry("u1", c.own, 20 + c.own), Entry("u2", c.partner, 18 + c.partner)});
    Seconds(4);
    Shot(c.name, /*frame=*/false);
    // The sentence, titles and points read, and the crown stands over the winner, or in the
    // middle for a draw, and nowhere else.
    const std::string path = ShotPath(c.name);
    SDL_Surface* png = LoadRgba(path);
    ASSERT_NE(png, nullptr);
    EXPECT_GE(ExpectShownTextsInked(png, Get(result::PANEL), 1, path), 4);
    const std::string frames = result::PANEL + "/Frames/";
    const std::string crowns[] = {
        frames + "ownPlayerProfilePicFrame/playerCrownObject",
        frames + "matchedPartnerProfilePicFrame/matchingPartnerCrownObject",
        frames + "drawCrownObject"};
    // Counts of 4 and 2 pick the own crown, 1 and 2 the partner's, 3 and 3 the one in the middle.
    const std::string& winner = crowns[c.own > c.partner ? 0 : c.own < c.partner ? 1 : 2];
    for (const std::string& crown : crowns) {
      // The crown's upper half: its lower half reaches the gold ring of the picture below it.
      Rect top = ViewOf(Get(crown)).canvasRect;
      top.h /= 2;
      // Comparing two truth values makes a missing crown fail as well as one too many.
      EXPECT_EQ(PixelBox(png, top, 1, Yellow).Width() > 20, crown == winner)
          << path << " " << crown;
    }
    SDL_FreeSurface(png);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameplayShots, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace vg::testing
