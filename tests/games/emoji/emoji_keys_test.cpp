// Glyphara by keyboard on the real scene: typed letters press the free letter buttons, Backspace
// takes the last letter back, ? asks for a hint.
#include "tests/games/emoji/emoji_fixture.h"

namespace vg::testing {
namespace {

using EmojiKeysTest = EmojiFixture;

TEST_F(EmojiKeysTest, TypedLettersFillTheBoxesAndBackspaceTakesTheLastOneBack) {
  StartRound();
  Question("BUTTER");
  TypeKeys(U"bq5");  // in either case; a letter the answer has not, and a digit, press nothing
  EXPECT_EQ(Entry(), "B_____");
  TypeKeys(U"TTX");  // the second T goes to the second T button, the first one being used
  EXPECT_EQ(Entry(), "BTT___");
  EXPECT_EQ(Locks(), "G.G...");
  PressKey(Key::Backspace);  // the last letter not locked: box 1's
  EXPECT_EQ(Entry(), "B_T___");
  EXPECT_EQ(SelectedBox(), 1);
  PressKey(Key::Backspace);
  PressKey(Key::Backspace);  // locked letters stay
  EXPECT_EQ(Entry(), "B_T___");
  TypeKeys(U"uter");
  EXPECT_EQ(Entry(), "BUTTER");
  const auto sent = SentNamed("checkGuessTheEmojiGameAnswer");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["answer"], "BUTTER");
}

TEST_F(EmojiKeysTest, ALetterGoesToTheSelectedWordFirstThenToAnyWordWithItFree) {
  StartRound();
  Question("BIG CAT");
  Boxes()[3]->OnEmojiTextInputUIClicked();  // C's box, second word
  TypeKeys(U"a");
  EXPECT_EQ(Entry(), "___A__");
  TypeKeys(U"g");  // no G in the second word: the first word's, into its first free box
  EXPECT_EQ(Entry(), "G__A__");
}

TEST_F(EmojiKeysTest, TheQuestionMarkAsksForAHintAndTheKeysStopWithTheTime) {
  StartRound();
  Question("CAT");
  TypeKeys(U"?");
  EXPECT_EQ(TextAt(emoji::HINTS_LEFT), "2");
  ActionManager::Get().OnCurrentQuestionOrTurnTimerOver.Publish();
  const std::string frozen = Entry();
  TypeKeys(U"?cat");
  PressKey(Key::Backspace);
  EXPECT_EQ(TextAt(emoji::HINTS_LEFT), "2");
  EXPECT_EQ(Entry(), frozen);
}

}  // namespace
}  // namespace vg::testing
