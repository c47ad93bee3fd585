// Questions the section cannot play as sent: each leaves a screen the player can still leave, a
// warning in the log, and no crash.
#include <gmock/gmock.h>

#include "tests/games/emoji/emoji_fixture.h"

namespace vg::testing {
namespace {

struct BadQuestionCase {
  const char* name;
  nlohmann::json question;  // the "question" object
  std::size_t boxes;        // boxes the board still gets
  std::size_t pictures;     // pictures (placeholders included) that show
  const char* warning;      // part of the warning line
};

struct EmojiBadInputTest : EmojiFixture, ::testing::WithParamInterface<BadQuestionCase> {};

TEST_P(EmojiBadInputTest, ABadQuestionWarnsAndLeavesAScreenToLeave) {
  const BadQuestionCase& c = GetParam();
  StartRound();
  web->AddPicture("http://pictures.test/emoji/1f431.png", 32, 32);
  nlohmann::json event = QuestionJson("CAT");
  event["question"] = c.question;
  ::testing::internal::CaptureStderr();
  Event(emoji::QUESTION_EVENT, event.dump());
  Frames(20);  // the pictures arrive one after the other
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, ::testing::HasSubstr("[EmojiGameplaySectionHandler]"));
  EXPECT_THAT(log, ::testing::HasSubstr(c.warning));
  EXPECT_EQ(Boxes().size(), c.boxes);
  EXPECT_EQ(Buttons().size(), c.boxes);
  std::size_t pictures = 0;
  for (std::size_t i = 0; i < Get(emoji::PICTURES).ChildCount(); ++i)
    pictures += !Get(emoji::PICTURES).Child(i).IsDestroyed();
  EXPECT_EQ(pictures, c.pictures);
  EXPECT_TRUE(PanelShown(UIPanelEnum::GamePlayPanel));
  EXPECT_TRUE(Shown(emoji::SECTION));
  if (c.boxes == 0) {
    EXPECT_FALSE(HintPressable()) << "no hint for a board without letters";
    EXPECT_FALSE(Click(emoji::HINT));
  }
  // Time over and the next question still work.
  ActionManager::Get().OnCurrentQuestionOrTurnTimerOver.Publish();
  Question("TEA");
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_TRUE(HintPressable());
}

const nlohmann::json CAT_PICTURE = {"emoji/1f431.png"};

INSTANTIATE_TEST_SUITE_P(
    Cases, EmojiBadInputTest,
    ::testing::Values(
        BadQuestionCase{"Symbol",
                        {{"id", 1}, {"image", CAT_PICTURE}, {"answer", "I ♥ CATS"}},
                        0,
                        1,
                        "no letter, digit, punctuation or blank"},
        BadQuestionCase{"Emoji",
                        {{"id", 1}, {"image", CAT_PICTURE}, {"answer", "🐱"}},
                        0,
                        1,
                        "no letter, digit, punctuation or blank"},
        BadQuestionCase{"OnlyPunctuation",
                        {{"id", 1}, {"image", CAT_PICTURE}, {"answer", "'-'"}},
                        0,
                        1,
                        "no letters"},
        BadQuestionCase{
            "Empty", {{"id", 1}, {"image", CAT_PICTURE}, {"answer", ""}}, 0, 1, "no letters"},
        BadQuestionCase{
            "Blanks", {{"id", 1}, {"image", CAT_PICTURE}, {"answer", "   "}}, 0, 1, "no letters"},
        BadQuestionCase{
            "NotAText", {{"id", 1}, {"image", CAT_PICTURE}, {"answer", 42}}, 0, 1, "no letters"},
        BadQuestionCase{"SixtyLetters",
                        {{"id", 1}, {"image", CAT_PICTURE}, {"answer", std::string(60, 'A')}},
                        0,
                        1,
                        "too long"},
        BadQuestionCase{"NoPictureList", {{"id", 1}, {"answer", "CAT"}}, 3, 0, "without pictures"},
        BadQuestionCase{"EmptyPictureList",
                        {{"id", 1}, {"image", nlohmann::json::array()}, {"answer", "CAT"}},
                        3,
                        0,
                        "without pictures"},
        BadQuestionCase{"NinePictures",
                        {{"id", 1},
                         {"image", std::vector<std::string>(9, "emoji/1f431.png")},
                         {"answer", "CAT"}},
                        3,
                        8,
                        "the first 8 show"},
        BadQuestionCase{"PictureNotAText",
                        {{"id", 1}, {"image", {7, "emoji/1f431.png"}}, {"answer", "CAT"}},
                        3,
                        2,
                        "no web address"}),
    [](const auto& info) { return std::string(info.param.name); });

// The address is the picture base followed by the path; when that is no web address (a base that
// is not http or https), nothing is asked for and a placeholder shows.
TEST_F(EmojiFixture, APictureAddressThatIsNotAWebAddressIsNotFetched) {
  StartRound();
  NetworkConstants::PROFILE_PIC_BASE_URL = "file:///etc/";
  ::testing::internal::CaptureStderr();
  Event(emoji::QUESTION_EVENT, QuestionJson("CAT", {"passwd", "emoji/1f431.png"}).dump());
  Frames(3);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("no web address"));
  for (const auto& r : web->requests) EXPECT_EQ(r.url.rfind("file:", 0), std::string::npos);
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Get(emoji::PICTURES).ChildCount(), 2u);
}

// Blanks around and between the words are the server's slip, not part of the answer.
TEST_F(EmojiFixture, BlanksAroundAndBetweenWordsAreDropped) {
  StartRound();
  Question("  big   cat ");
  EXPECT_EQ(Section().correctAnswerOfCurrentQuestion, "BIG CAT");
  EXPECT_EQ(Boxes().size(), 6u);
  EnterRight("BIG CAT");
  ASSERT_EQ(SentNamed("checkGuessTheEmojiGameAnswer").size(), 1u);
  EXPECT_EQ(SentNamed("checkGuessTheEmojiGameAnswer")[0]["answer"], "BIG CAT");
}

}  // namespace
}  // namespace vg::testing
