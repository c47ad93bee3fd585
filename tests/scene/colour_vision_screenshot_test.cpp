// Right and wrong as those who cannot tell red from green see them: the
// screenshots of the two states, simulated for protanopia and deuteranopia, must still differ in
// lightness or in shape where each state shows, in English and Hindi.
#include "tests/games/emoji/emoji_fixture.h"
#include "tests/games/yes_or_no/yes_or_no_fixture.h"
#include "tests/scene/colour_vision_shots.h"

namespace vg::testing {
namespace {

struct YesOrNoVision : YesOrNoFixture, ::testing::WithParamInterface<bool> {
  Shooter shooter{.language = GetParam() ? "hindi" : "english"};
};

TEST_P(YesOrNoVision, TheOwnRightAndWrongAnswerAndTheirVerdictsStayApart) {
  const bool hindi = GetParam();
  StartRound(hindi);
  Question(1);
  ASSERT_TRUE(Click(yon::YES));
  Verdict(ownId, true, hindi ? "हाँ" : "Yes", 1, 10);
  Frames(2);
  SDL_Surface* right = shooter.Shot(*scene, "yes_or_no_right");
  Question(2, 5, "No", "नहीं");
  ASSERT_TRUE(Click(yon::YES));
  Verdict(ownId, false, hindi ? "हाँ" : "Yes");
  Frames(2);
  SDL_Surface* wrong = shooter.Shot(*scene, "yes_or_no_wrong");
  const SDL_Rect button = PixelsOf(Get(yon::YES)), verdict = PixelsOf(Get(yon::VERDICT_OBJECT));
  ExpectApart(right, button, wrong, button, "the Yes button");
  ExpectApart(right, verdict, wrong, verdict, "the verdict line");
  SDL_FreeSurface(right);
  SDL_FreeSurface(wrong);
}

struct EmojiVision : EmojiFixture, ::testing::WithParamInterface<bool> {
  Shooter shooter{.language = GetParam() ? "hindi" : "english"};
};

TEST_P(EmojiVision, ALockedLetterAndTheSameLetterInAWrongEntryStayApart) {
  StartRound(GetParam());
  Question("TOT");
  // T into the O's box (wrong), T into its own box (locked), O into the last (wrong): the entry is
  // wrong, and boxes 0 and 1 show the same letter, one locked right and one wrong.
  Boxes()[1]->OnEmojiTextInputUIClicked();
  ASSERT_TRUE(Press('T'));
  Boxes()[0]->OnEmojiTextInputUIClicked();
  ASSERT_TRUE(Press('T'));
  ASSERT_TRUE(Press('O'));
  ASSERT_EQ(Entry(), "TTO");
  ASSERT_EQ(Locks(), "G..");
  // The moment the wrong entry shows: the shake has not moved the boxes yet.
  SDL_Surface* shot = shooter.Shot(*scene, "emoji_wrong_entry");
  ExpectApart(shot, PixelsOf(Boxes()[0]->Object()), shot, PixelsOf(Boxes()[1]->Object()),
              "a locked box and a wrong one");
  SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(Languages, YesOrNoVision, ::testing::Bool(), LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, EmojiVision, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace vg::testing
