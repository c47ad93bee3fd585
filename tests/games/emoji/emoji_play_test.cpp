// Playing a question on the real scene: letters into boxes, boxes giving letters back, the check
// of a full entry, the notices, both players' answer events, hints and the end of the time.
#include <gmock/gmock.h>

#include "platform/ui/animator.h"
#include "tests/games/emoji/emoji_fixture.h"

namespace vg::testing {
namespace {

using EmojiPlayTest = EmojiFixture;

// The answer CAT is entered as T, A, C, so box 1 alone gets its right letter. This makes one full
// entry that holds both kinds of box: box 1 must keep its A through the wrong-entry notice, while
// boxes 0 and 2 must lose T and C.
TEST_F(EmojiPlayTest, WrongEntryShowsRedThenTakesBackOnlyTheWrongLetters) {
  StartRound();
  Question("CAT");
  EXPECT_EQ(SelectedBox(), 0);
  ASSERT_TRUE(Press('T'));
  EXPECT_EQ(Entry(), "T__");
  EXPECT_EQ(Locks(), "...") << "a wrong letter is not locked";
  EXPECT_EQ(SelectedBox(), 1);
  ASSERT_TRUE(Press('A'));
  EXPECT_EQ(Locks(), ".G.");
  EXPECT_TRUE(Marked('A'));
  // A right letter also switches off its own box's button, which is what keeps the player from
  // taking that letter out again.
  EXPECT_FALSE(Boxes()[1]->EmojiInputAnswerInputFieldBtn()->Interactable());
  EXPECT_TRUE(SameColor(Boxes()[1]->emojiInputAnswerImage->GetColor(), GREEN));
  EXPECT_EQ(SelectedBox(), 2);
  // The count is read just before the last letter, so the check below measures what completing a
  // wrong entry adds and not what earlier presses may have added.
  const int vibrationsBefore = vibrations;
  ASSERT_TRUE(Press('C'));
  EXPECT_EQ(Entry(), "TAC");
  EXPECT_EQ(TextAt(emoji::PROMPT), "Incorrect guess, try again...");
  EXPECT_TRUE(SameColor(PromptColor(), RED));
  EXPECT_EQ(vibrations, vibrationsBefore + 1);
  EXPECT_TRUE(Boxes()[0]->AnswerInputImageAnimator()->GetBool("incorrectAnswer"));
  EXPECT_FALSE(Boxes()[1]->AnswerInputImageAnimator()->GetBool("incorrectAnswer"))
      << "a locked box does not shake";
  EXPECT_TRUE(SentNamed("checkGuessTheEmojiGameAnswer").empty()) << "wrong entries stay here";

  // The two waits straddle the end of the 3-second notice: at 2.9 seconds the wrong letters are
  // still in their boxes, at 3.1 seconds they are gone.
  Seconds(2.9f);
  EXPECT_EQ(Entry(), "TAC");
  Seconds(0.2f);
  EXPECT_EQ(TextAt(emoji::PROMPT), "Guess the emoji name");
  EXPECT_TRUE(SameColor(PromptColor(), WHITE));
  EXPECT_EQ(Entry(), "_A_");
  EXPECT_EQ(SelectedBox(), 0);
  // Clearing a box must also free the letter's button, or the player could not enter T and C
  // again. A stays used because box 1 still holds it.
  EXPECT_TRUE(Pressable('T'));
  EXPECT_TRUE(Pressable('C'));
  EXPECT_FALSE(Pressable('A'));
  EXPECT_TRUE(Marked('A'));
  EXPECT_FALSE(Boxes()[0]->AnswerInputImageAnimator()->Enabled());
}

TEST_F(EmojiPlayTest, PressingAFilledBoxGivesItsLetterBack) {
  StartRound();
  Question("BUTTER");       // two T buttons: the one given back is the first disabled, unmarked one
  ASSERT_TRUE(Press('T'));  // box 0: wrong
  // Moves the selection to the first T of BUTTER at index 2. Without this the second T would go on
  // to box 1, where U belongs, and would not lock.
  Boxes()[2]->OnEmojiTextInputUIClicked();
  ASSERT_TRUE(Press('T'));  // box 2: right, locked, its button marked
  EXPECT_EQ(Entry(), "T_T___");
  EXPECT_EQ(Locks(), "..G...");
  // Both T buttons are in use now, one for box 0 and one for box 2. A pressable T after box 0 is
  // emptied can therefore come from that box alone.
  EXPECT_FALSE(Pressable('T'));
  EXPECT_TRUE(PressBox(0));
  EXPECT_EQ(Entry(), "__T___");
  EXPECT_EQ(SelectedBox(), 0);
  EXPECT_TRUE(Pressable('T'));
  EXPECT_FALSE(PressBox(2)) << "a locked box cannot be pressed";
  EXPECT_EQ(Entry(), "__T___");
}

TEST_F(EmojiPlayTest, ALetterGoesOnlyIntoABoxOfItsOwnWord) {
  StartRound();
  Question("BIG CAT");
  // Boxes are counted over letters, with none for the space: B, I, G are 0 to 2 and C, A, T are 3
  // to 5, so index 4 is the A.
  Boxes()[4]->OnEmojiTextInputUIClicked();  // A's box, second word
  ASSERT_TRUE(Press('B', 1));
  EXPECT_EQ(Entry(), "B_____") << "the selected box is in another word: the first free of B's";
  EXPECT_EQ(Locks(), "G.....");
  // After the last letter of a word the selection goes to the first free box.
  Boxes()[2]->OnEmojiTextInputUIClicked();
  ASSERT_TRUE(Press('G', 1));
  // Boxes 0 and 2 are filled, so the first free box is 1, although box 3 of the next word directly
  // follows the one just filled.
  EXPECT_EQ(SelectedBox(), 1);
}

TEST_F(EmojiPlayTest, RightEntrySendsTheAnswerWithItsSpacesAndLocksTheBoard) {
  StartRound();
  // The question comes in mixed case while letters are entered in capitals. The answer sent must
  // be in capitals too, with the space put back although no box stands for it.
  Question("Big Cat");
  EnterRight("BIG CAT");
  EXPECT_EQ(TextAt(emoji::PROMPT), "Congratulations! You guessed correctly.");
  EXPECT_TRUE(SameColor(PromptColor(), GREEN));
  const auto sent = SentNamed("checkGuessTheEmojiGameAnswer");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["answer"], "BIG CAT");
  EXPECT_EQ(sent[0]["playerId"], "u1");
  for (Box* b : Boxes()) EXPECT_FALSE(b->EmojiInputAnswerInputFieldBtn()->Interactable());
  for (LetterButton* b : Buttons()) EXPECT_FALSE(b->GuessAnswerLetterButtonInteractability());
  EXPECT_FALSE(HintPressable());
  // Three hints are left, so it is the right entry that switches the hint button off, not a
  // used-up supply.
  EXPECT_EQ(TextAt(emoji::HINTS_LEFT), "3");
  for (Box* b : Boxes()) EXPECT_TRUE(b->AnswerInputImageAnimator()->GetBool("correctAnswer"));
}

TEST_F(EmojiPlayTest, RightEntryAgainstTheBotGoesUnderTheBotName) {
  StartRound();
  // This flag decides the name under which the answer is sent: with it set the event name ends in
  // AI, while the same full right entry against a human partner goes out without that ending.
  StaticData::isPlayingWithBot = true;
  Game().botPlayerDataObject.botName = "Riya";
  Question("TEA");
  EnterRight("TEA");
  ASSERT_EQ(SentNamed("checkGuessTheEmojiGameAnswerAI").size(), 1u);
  EXPECT_EQ(SentNamed("checkGuessTheEmojiGameAnswerAI")[0]["answer"], "TEA");
}

// Records the four points channels.
struct PointsProbe : Component {
  // The vectors belong to the test that adds the probe and must outlive its use. The handlers
  // write through these pointers without a check, so all four have to be set before the first
  // points event is published.
  std::vector<std::int64_t>*a, *b, *c, *d;
  // Subscribing happens when the component is enabled. The tests add the probe, set its pointers
  // and run a frame before they send an answer event. Channels A and B are the player's round and
  // total points, C and D the partner's.
  void OnEnable() override {
    auto& h = ActionManager::Get();
    Subscribe<&PointsProbe::A>(h.OnSetPlayerCurrentGameRoundPointsValue);
    Subscribe<&PointsProbe::B>(h.OnSetPlayerTotalGameplayPointsValue);
    Subscribe<&PointsProbe::C>(h.OnSetMatchedPartnerCurrentGameRoundPointsValue);
    Subscribe<&PointsProbe::D>(h.OnSetMatchedPartnerTotalGameplayPointsValue);
  }
  void A(std::int64_t v) { a->push_back(v); }
  void B(std::int64_t v) { b->push_back(v); }
  void C(std::int64_t v) { c->push_back(v); }
  void D(std::int64_t v) { d->push_back(v); }
};

// An answer naming neither player is nobody's: no points for the partner, no notice.
TEST_F(EmojiPlayTest, AnAnswerNamingNeitherPlayerChangesNothing) {
  StartRound();
  Question("CAT");
  std::vector<std::int64_t> ownRound, ownTotal, partnerRound, partnerTotal;
  auto& probe = scene->Root().AddChild("probe").AddComponent<PointsProbe>();
  probe.a = &ownRound, probe.b = &ownTotal, probe.c = &partnerRound, probe.d = &partnerTotal;
  Frames(1);
  // One payload has an id that belongs to neither player, the other has no id at all. Both have
  // status true and large values, so code that treats everyone but the player as the partner would
  // show up as 5 and 99 on the partner's side.
  for (const char* payload :
       {R"({"status":true,"playerId":"u9","correctAnswerCount":5,"gamePoints":99,"playerEmojiAnswerCount":1})",
        R"({"status":true,"correctAnswerCount":5,"gamePoints":99,"playerEmojiAnswerCount":1})"})
    Event(emoji::ANSWER_EVENT, payload);
  Frames(1);
  EXPECT_TRUE(partnerRound.empty());
  EXPECT_TRUE(partnerTotal.empty());
  EXPECT_EQ(Game().matchingPartnerDataObject.CorrectAnswerCount, 0);
  EXPECT_EQ(TextAt(emoji::PROMPT), "Guess the emoji name");
}

// One row per answer event. The same event gives different notices depending on who answered and
// who was first: the player first gets the waiting line, the opponent first changes the prompt,
// the opponent second uses the waiting line, and the player second shows neither.
struct AnswerEventCase {
  bool own;
  // 1 when this side is the first to answer the question, 2 when the other side was there before.
  int order;
  const char* waiting;  // null: no waiting notice
  const char* prompt;   // right after the event
  bool hindi;
};

struct EmojiAnswerEventTest : EmojiFixture, ::testing::WithParamInterface<AnswerEventCase> {};

TEST_P(EmojiAnswerEventTest, AnswerEventsSetPointsAndNotices) {
  const AnswerEventCase& c = GetParam();
  StartRound(c.hindi);
  // The Hindi round still spells its answer in Latin letters; the notices are what changes with
  // the language.
  Question(c.hindi ? "BILLI" : "CAT");
  std::vector<std::int64_t> ownRound, ownTotal, partnerRound, partnerTotal;
  auto& probe = scene->Root().AddChild("probe").AddComponent<PointsProbe>();
  probe.a = &ownRound, probe.b = &ownTotal, probe.c = &partnerRound, probe.d = &partnerTotal;
  Frames(1);

  // The two numbers take different ways: 2 goes to the round channel and to the stored
  // CorrectAnswerCount, 40 goes to the total channel.
  Answered(c.own ? "u1" : "u2", c.order, 2, 40);
  // Comparing whole vectors checks the number of events as well as their values: exactly one on
  // both channels of the side that answered, none on the other side's.
  EXPECT_EQ(ownRound, c.own ? std::vector<std::int64_t>{2} : std::vector<std::int64_t>{});
  EXPECT_EQ(ownTotal, c.own ? std::vector<std::int64_t>{40} : std::vector<std::int64_t>{});
  EXPECT_EQ(partnerRound, c.own ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{2});
  EXPECT_EQ(partnerTotal, c.own ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{40});
  EXPECT_EQ((c.own ? Game().playerDataObject.CorrectAnswerCount
                   : Game().matchingPartnerDataObject.CorrectAnswerCount),
            2);
  EXPECT_EQ(Shown(emoji::WAITING_OBJECT), c.waiting != nullptr);
  if (c.waiting) {
    EXPECT_EQ(TextAt(emoji::WAITING), c.waiting);
  }
  EXPECT_EQ(TextAt(emoji::PROMPT), c.prompt);
  Seconds(3.1f);
  EXPECT_EQ(TextAt(emoji::PROMPT), c.hindi ? "इमोजी का नाम अनुमान लगाएं" : "Guess the emoji name")
      << "a notice holds the prompt for 3 seconds";
  EXPECT_TRUE(SameColor(PromptColor(), WHITE));
}

// English has all four combinations of side and order. Hindi has three, without the row for the
// player answering second, which shows no notice.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmojiAnswerEventTest,
    ::testing::Values(
        AnswerEventCase{true, 1, "Waiting for Rohan to guess the Emoji.", "Guess the emoji name",
                        false},
        AnswerEventCase{true, 2, nullptr, "Guess the emoji name", false},
        AnswerEventCase{false, 1, nullptr, "Rohan made the right emoji guess.", false},
        AnswerEventCase{false, 2, "Rohan guessed correctly.", "Guess the emoji name", false},
        AnswerEventCase{true, 1, "रोहन के इमोजी का अनुमान लगाने की प्रतीक्षा कर रहे हैं।",
                        "इमोजी का नाम अनुमान लगाएं", true},
        AnswerEventCase{false, 1, nullptr, "रोहन ने सही इमोजी का अनुमान लगाया।", true},
        AnswerEventCase{false, 2, "रोहन ने सही अनुमान लगाया।", "इमोजी का नाम अनुमान लगाएं", true}),
    [](const auto& info) {
      const AnswerEventCase& c = info.param;
      // Names come out like Own1English. Test names in a suite must be unique, so a new row with
      // the same side, order and language as an existing one needs another part in its name.
      return std::string(c.own ? "Own" : "Opponent") + std::to_string(c.order) +
             (c.hindi ? "Hindi" : "English");
    });

TEST_F(EmojiPlayTest, OpponentFirstNoticeIsGreenAndAnEventWithStatusFalseIsIgnored) {
  StartRound();
  Question("CAT");
  // The id and the order are those of an opponent who answers first, which would bring up the
  // green notice. Status false is what holds it back here.
  Event(emoji::ANSWER_EVENT, R"({"status":false,"playerId":"u2","playerEmojiAnswerCount":1})");
  Frames(1);
  EXPECT_EQ(TextAt(emoji::PROMPT), "Guess the emoji name");
  Answered("u2", 1);
  EXPECT_TRUE(SameColor(PromptColor(), GREEN));
  // The own right answer during the notice keeps its congratulation when the notice would end.
  EnterRight("CAT");
  Seconds(3.2f);
  EXPECT_EQ(TextAt(emoji::PROMPT), "Congratulations! You guessed correctly.");
}

// Hints place right letters in random free boxes: one letter for answers of up to 10 letters,
// two for longer ones while two boxes are free.
struct HintCase {
  const char* answer;
  std::size_t filledFirst;  // boxes entered right before the hint
  int placed;
};

struct EmojiHintTest : EmojiFixture, ::testing::WithParamInterface<HintCase> {};

TEST_P(EmojiHintTest, AHintPlacesRightLetters) {
  const HintCase& c = GetParam();
  StartRound();
  // A hint picks its boxes at random, so the test checks what must hold for whichever boxes are
  // picked, over five seeds. The scene is reused: a new question brings back three hints, which is
  // why each pass ends with 2 left.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    Random::Seed(seed);
    Question(c.answer);
    EnterRight(c.answer, 0, c.filledFirst);
    const std::string before = Entry();
    ASSERT_TRUE(Click(emoji::HINT));
    const std::string after = Entry();
    int placed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (before[i] == after[i]) continue;
      ++placed;
      EXPECT_EQ(before[i], '_');
      // The box index can be used on the answer directly because no answer in the cases has a
      // space.
      EXPECT_EQ(after[i], std::string(c.answer)[i]);
      EXPECT_TRUE(Boxes()[i]->LetterEnteredIsCorrect());
    }
    EXPECT_EQ(placed, c.placed) << "seed " << seed;
    EXPECT_EQ(TextAt(emoji::HINTS_LEFT), "2");
    // The hinted letters' buttons are used up and marked.
    int marked = 0;
    for (LetterButton* b : Buttons()) marked += b->ClickedToEnterLetterForCorrectTextInput();
    // Letters the player entered right are marked like hinted ones. For SURAJMUKHIS with 6 filled
    // first, a hint adds 2 and 8 buttons are marked.
    EXPECT_EQ(marked, int(c.filledFirst) + c.placed);
    const int selected = SelectedBox();
    // When 10 of 11 boxes were filled, the hint completes the answer. There is no free box left to
    // select, so the selection is not checked.
    if (after.find('_') != std::string::npos) {
      ASSERT_GE(selected, 0);
      EXPECT_EQ(Entry()[std::size_t(selected)], '_') << "the selection is on a free box";
    }
  }
}

// SURAJMUKHIS has 11 letters and gets two per hint, but one when a single box is free. SUNFLOWERS
// has exactly 10 and stays at one, even with three boxes free, so the rows cover both sides of the
// limit.
INSTANTIATE_TEST_SUITE_P(Cases, EmojiHintTest,
                         ::testing::Values(HintCase{"SURAJMUKHIS", 10, 1},
                                           HintCase{"SURAJMUKHIS", 6, 2},
                                           HintCase{"SURAJMUKHIS", 0, 2},
                                           HintCase{"SUNFLOWER", 0, 1},
                                           HintCase{"SUNFLOWERS", 7, 1}),
                         [](const auto& info) {
                           return std::string(info.param.answer) + "_" +
                                  std::to_string(info.param.filledFirst) + "Filled";
                         });

TEST_F(EmojiPlayTest, AHintMovesAWronglyPlacedLetterToItsBox) {
  StartRound();
  Question("AB");
  ASSERT_TRUE(Press('B'));  // box 0 holds B, wrongly; box 1 is free and selected
  ASSERT_EQ(Entry(), "B_");
  ASSERT_TRUE(Click(emoji::HINT));
  // Only box 1 was free: it takes its B from box 0, which is then free again with A pressable.
  EXPECT_EQ(Entry(), "_B");
  EXPECT_EQ(Locks(), ".G");
  EXPECT_TRUE(Pressable('A'));
  EXPECT_FALSE(Pressable('B'));
  EXPECT_EQ(SelectedBox(), 0);
  ASSERT_TRUE(Press('A'));
  // A letter placed by a hint counts like one the player entered: A completes the answer and it is
  // sent once.
  EXPECT_EQ(SentNamed("checkGuessTheEmojiGameAnswer").size(), 1u);
}

TEST_F(EmojiPlayTest, TheThirdHintUsesThemUpUntilTheNextQuestion) {
  StartRound();
  Question("PEANUT BUTTER JELLY");
  ASSERT_TRUE(HintPressable());
  EXPECT_EQ(TextAt(emoji::HINT_CAPTION), "Hint");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click(emoji::HINT));
  EXPECT_EQ(TextAt(emoji::HINTS_LEFT), "0");
  EXPECT_FALSE(HintPressable());
  EXPECT_FALSE(Click(emoji::HINT));
  int locked = 0;
  for (char l : Locks()) locked += l == 'G';
  // The answer has 17 letters, 6 + 6 + 5, which is over ten, so three hints place two letters
  // each. The refused fourth click must add none.
  EXPECT_EQ(locked, 6);
  Question("TEA", {"emoji/1f375.png"}, 2);
  EXPECT_EQ(TextAt(emoji::HINTS_LEFT), "3");
  EXPECT_TRUE(HintPressable());
}

TEST_F(EmojiPlayTest, TimeOverFreezesTheBoardAndAPendingNoticeLeavesItFrozen) {
  StartRound();
  Question("CAT");
  ASSERT_TRUE(Press('T'));
  ASSERT_TRUE(Press('C'));
  // None of the three letters is in its place, so time over has to reveal all the boxes and the
  // loop below can expect the revealed face everywhere.
  ASSERT_TRUE(Press('A'));  // TCA: wrong, the notice runs
  // The checks that follow run no frame first, so the board has to be filled and frozen by the
  // time Publish returns.
  ActionManager::Get().OnCurrentQuestionOrTurnTimerOver.Publish();
  // The answer the player was looking for shows on the boxes, on the revealed face.
  EXPECT_EQ(Entry(), "CAT");
  for (Box* b : Boxes()) {
    EXPECT_TRUE(b->IsRevealed());
    EXPECT_TRUE(SameColor(b->Object().GetComponent<Image>()->GetColor(),
                          b->answerInputRevealed_Color));
  }
  for (LetterButton* b : Buttons()) EXPECT_FALSE(b->GuessAnswerLetterButtonInteractability());
  for (Box* b : Boxes()) {
    EXPECT_FALSE(b->EmojiInputAnswerInputFieldBtn()->Interactable());
    EXPECT_FALSE(b->IsThisInputFieldSelected());
  }
  EXPECT_FALSE(HintPressable());
  const std::string hintsLeft = TextAt(emoji::HINTS_LEFT);
  // This goes past the end of the wrong-entry notice, which on a running question would empty the
  // wrong boxes, free their buttons and select a box. Here it may reset the prompt but nothing
  // else.
  Seconds(3.2f);
  EXPECT_EQ(TextAt(emoji::HINTS_LEFT), hintsLeft) << "time over uses no hint";
  EXPECT_EQ(TextAt(emoji::PROMPT), "Guess the emoji name");
  EXPECT_EQ(Entry(), "CAT") << "the wrong entry's notice takes back no letter of the answer";
  for (LetterButton* b : Buttons()) EXPECT_FALSE(b->GuessAnswerLetterButtonInteractability());
  EXPECT_EQ(SelectedBox(), -1);
}

TEST_F(EmojiPlayTest, TimeOverKeepsTheLettersThePlayerHadRight) {
  StartRound();
  Question("BIG CAT");
  ASSERT_TRUE(Press('G', 1));  // box 0: wrong
  ASSERT_TRUE(Press('I', 1));  // box 1: right, locked
  ActionManager::Get().OnCurrentQuestionOrTurnTimerOver.Publish();
  EXPECT_EQ(Entry(), "BIGCAT");
  EXPECT_EQ(Locks(), ".G....");
  EXPECT_FALSE(Boxes()[1]->IsRevealed());
  EXPECT_TRUE(SameColor(Boxes()[1]->Object().GetComponent<Image>()->GetColor(), GREEN));
  EXPECT_TRUE(Boxes()[0]->IsRevealed());
}

// A notice still running when the next question arrives ends there: it neither resets the new
// question's prompt nor takes back its letters.
TEST_F(EmojiPlayTest, ANewQuestionStopsTheLastQuestionsNotices) {
  StartRound();
  Question("CAT");
  ASSERT_TRUE(Press('T'));
  ASSERT_TRUE(Press('C'));
  ASSERT_TRUE(Press('A'));
  Answered("u2", 1);
  Seconds(1);
  Question("TEA", {"emoji/1f375.png"}, 2);
  // One letter does not fill the entry, so this E starts no wrong-entry notice of its own. If it
  // disappears, the old question's notice took it.
  ASSERT_TRUE(Press('E'));  // wrong in box 0
  Answered("u2", 1);        // the opponent is first again: a fresh green notice
  // The old notices had run 1 second, so they would end 2 seconds into this wait and show their
  // effect. The new one is then at 2.5 of its 3 seconds, and the next 0.6 takes it past its end.
  Seconds(2.5f);
  EXPECT_EQ(Entry(), "E__") << "the old wrong-entry notice would have cleared this";
  EXPECT_EQ(TextAt(emoji::PROMPT), "Rohan made the right emoji guess.");
  Seconds(0.6f);
  EXPECT_EQ(TextAt(emoji::PROMPT), "Guess the emoji name");
}

TEST_F(EmojiPlayTest, LeavingTheSectionHidesTheHintAndStopsListening) {
  StartRound();
  Question("CAT");
  EXPECT_TRUE(Shown(emoji::HINT_OBJECT));
  Get(emoji::SECTION).SetActive(false);
  // ActiveSelf looks at the hint object's own switch, so the object must be turned off itself and
  // not merely be hidden by an inactive parent.
  EXPECT_FALSE(Get(emoji::HINT_OBJECT).ActiveSelf());
  Event(emoji::QUESTION_EVENT, QuestionJson("TEA").dump());
  Frames(1);
  // The question sent while the section is inactive must not be taken in, so the stored answer is
  // still the one from before.
  EXPECT_EQ(Section().correctAnswerOfCurrentQuestion, "CAT");
}

}  // namespace
}  // namespace vg::testing
