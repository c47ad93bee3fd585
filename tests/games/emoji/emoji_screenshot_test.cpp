// The Glyphara section in each state of a question, English and Hindi, written as PNGs for review
// (screenshots/emoji_<state>_<language>.png in the build tree).
#include "platform/render/renderer.h"
#include "platform/scene/random.h"
#include "platform/ui/canvas_walk.h"
#include "scene/generated_pictures.h"
#include "tests/games/emoji/emoji_fixture.h"
#include "tests/platform/render/render_fixture.h"

namespace vg::testing {
namespace {

// The parameter is the language, true for Hindi. Each test drives the real section to a state, has
// the scene drawn off screen into a PNG and reads that file back to check a few colours.
struct EmojiShots : EmojiFixture, ::testing::WithParamInterface<bool> {
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(1080, 1920);

  bool Hindi() const { return GetParam(); }
  std::string Language() const { return Hindi() ? "hindi" : "english"; }

  void Start() {
    // Seeding comes before the round starts, so that random choices such as the hinted boxes are
    // repeatable and the pictures can be compared between runs.
    Random::Seed(7);
    StartRound(Hindi());
  }
  // Pictures like the server's: the emoji on a transparent square.
  void QuestionWithPictures(const std::string& answer, const std::vector<const char*>& emoji) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < emoji.size(); ++i) {
      const std::string path = "emoji/shot-" + std::to_string(i) + ".png";
      web->AddPicture("http://pictures.test/" + path, 8, 8);
      // The route keeps its address, but its picture is replaced by a drawn emoji, so the section
      // loads it the way it loads any picture from the web.
      web->routes["http://pictures.test/" + path].picture =
          MakeEmojiPicture(emoji[i], Color{0, 0, 0, 0}, 160, 0.8f, path);
      paths.push_back(path);
    }
    Question(answer, paths);
    // The wait grows with the number of pictures to load: 8 frames for two, 14 for five.
    Frames(int(emoji.size()) * 2 + 4);
  }

  // The caller owns the returned surface and frees it. It is null when there is no renderer or the
  // screenshot failed; SDL_FreeSurface accepts null, so callers that need just the file pass the
  // result straight on.
  SDL_Surface* Shot(const std::string& name) {
    EXPECT_TRUE(renderer);
    if (!renderer) return nullptr;
    Frames(2);
    const std::string path =
        std::string(VG_BINARY_DIR) + "/screenshots/emoji_" + name + "_" + Language() + ".png";
    const ScreenshotResult shot = renderer->Screenshot(*scene, path);
    EXPECT_TRUE(shot.ok) << shot.error;
    return shot.ok ? LoadRgba(path) : nullptr;
  }
  Pixel CentreOf(SDL_Surface* png, GameObject& o) {
    const Rect r = ViewOf(o).canvasRect;
    // The sample is at the middle of the width but 8 below the top edge, to read the box's face
    // and not the letter on it. Canvas positions are used as pixel positions, so both must have
    // the same size.
    return PixelAt(png, int(r.x + r.w / 2), int(r.y + 8));
  }
};

TEST_P(EmojiShots, AQuestionFromPicturesToTheRightEntry) {
  Start();
  const std::string answer = Hindi() ? "BARISH KA DIN" : "RAINY DAY";
  QuestionWithPictures(answer, {"🌧️", "☔"});
  SDL_Surface* png = Shot("question");
  ASSERT_NE(png, nullptr);
  EXPECT_TRUE(Near(CentreOf(png, Boxes()[0]->Object()), Color::Hex(0x7FE3FF), 12))
      << "the first box shows selected";
  SDL_FreeSurface(png);

  // The first three right, then the fourth and fifth letters swapped: two wrong boxes.
  EnterRight(answer, 0, 3);
  // For RAINY this puts Y in box 3 and N in box 4. Neither answer has a space before index 5, so
  // indexes into the string and into the boxes agree here.
  ASSERT_TRUE(Press(answer[4], 1));
  SDL_FreeSurface(Shot("partial"));
  ASSERT_TRUE(Press(answer[3], 1));
  EnterRight(answer, 5);
  png = Shot("wrong");
  ASSERT_NE(png, nullptr);
  EXPECT_TRUE(Near(CentreOf(png, Boxes()[0]->Object()), GREEN, 40)) << "a right letter is green";
  SDL_FreeSurface(png);

  // The wrong entry's notice must be over first: it empties boxes 3 and 4, and the two letters
  // entered next need them free.
  Seconds(3.2f);
  EnterRight(answer, 3, 2);
  Answered("u1", 1);
  png = Shot("right");
  ASSERT_NE(png, nullptr);
  EXPECT_TRUE(Near(CentreOf(png, Boxes()[3]->Object()), GREEN, 40));
  SDL_FreeSurface(png);
}

TEST_P(EmojiShots, AHintOnATwoRowAnswer) {
  Start();
  const std::string answer = Hindi() ? "CHOCOLATE KA TOHFA" : "PEANUT BUTTER JELLY";
  QuestionWithPictures(answer, {"🥜", "🧈", "🍇"});
  SDL_FreeSurface(Shot("two_rows"));
  ASSERT_TRUE(Click(emoji::HINT));
  Answered("u2", 1);
  SDL_Surface* png = Shot("hint");
  ASSERT_NE(png, nullptr);
  // The hinted boxes are random, so they are found by their state and not by index.
  for (Box* b : Boxes())
    if (b->LetterEnteredIsCorrect()) {
      EXPECT_TRUE(Near(CentreOf(png, b->Object()), GREEN, 40)) << "a hinted letter is green";
    }
  SDL_FreeSurface(png);
  Event("delayBetweenTwoEmojiQuestionAction", R"({"delayBetweenTwoEmojiQuestionTimer":3})");
  Seconds(3.2f);
  SDL_FreeSurface(Shot("pause"));
}

// An answer with an apostrophe and an accent, five pictures, and the time running out: the
// apostrophe shows in its place, every picture shows inside the section, and the answer shows on
// the boxes on their revealed face.
TEST_P(EmojiShots, PunctuationFivePicturesAndTheAnswerWhenTimeRunsOut) {
  Start();
  const std::string answer = Hindi() ? "CHAI-PANI KA CAFÉ" : "DON'T WORRY CAFÉ";
  QuestionWithPictures(answer, {"🏛️", "🗿", "🏯", "🕌", "🌍"});
  ASSERT_EQ(Get(emoji::PICTURES).ChildCount(), 5u);
  // No letter has been entered, so no box is locked green and all of them must show the revealed
  // colour.
  ActionManager::Get().OnCurrentQuestionOrTurnTimerOver.Publish();
  SDL_Surface* png = Shot("time_over");
  ASSERT_NE(png, nullptr);
  const Rect section = ViewOf(Get(emoji::SECTION)).canvasRect;
  for (std::size_t i = 0; i < Get(emoji::PICTURES).ChildCount(); ++i) {
    const Rect r = ViewOf(Get(emoji::PICTURES).Child(i)).canvasRect;
    EXPECT_TRUE(r.x >= section.x && r.x + r.w <= section.x + section.w) << "picture " << i;
  }
  for (Box* b : Boxes()) {
    EXPECT_TRUE(Near(CentreOf(png, b->Object()), b->answerInputRevealed_Color, 24))
        << b->CorrectLetterForThisTextInputFieldString();
    EXPECT_EQ(b->EmojiInputAnswerTextString(), b->CorrectLetterForThisTextInputFieldString());
  }
  // The punctuation's place in the row of boxes has its character's ink in the letters' colour.
  GameObject* fixed = nullptr;
  GameObject& letters = Get(emoji::LETTERS);
  // Rows hold the cells, and a cell can have this label with empty text, so having the label is
  // not enough. The search stops at the first one with text: the apostrophe of DON'T or the hyphen
  // of CHAI-PANI.
  for (std::size_t r = 0; r < letters.ChildCount() && !fixed; ++r)
    for (std::size_t c = 0; c < letters.Child(r).ChildCount(); ++c)
      if (GameObject* t = letters.Child(r).Child(c).Find("fixedCharacterTxt");
          t && !t->GetComponent<Label>()->Text().empty()) {
        fixed = t;
        break;
      }
  ASSERT_NE(fixed, nullptr);
  const PixelBounds ink = PixelBox(png, ViewOf(*fixed).canvasRect, 1,
                                   [](Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; });
  // Adding width and height lets one limit serve both marks, since an apostrophe is narrow and
  // tall and a hyphen wide and flat.
  EXPECT_GT(ink.Width() + ink.Height(), 14) << "the " << fixed->GetComponent<Label>()->Text() << " shows";
  SDL_FreeSurface(png);
}

INSTANTIATE_TEST_SUITE_P(Languages, EmojiShots, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Hindi" : "English"; });

}  // namespace
}  // namespace vg::testing
