// The round result's line of how many questions the pair answered alike.
#include "tests/games/yes_or_no/yes_or_no_fixture.h"

namespace vg::testing {
namespace {

// One question of the round: what each side answered ("" for no answer).
struct Answered {
  const char* own;
  const char* partner;
};

struct AlikeCase {
  const char* name;
  bool hindi;
  std::vector<Answered> questions;
  std::string line;  // "" when hidden
};

void PrintTo(const AlikeCase& c, std::ostream* os) {
  *os << c.name;
}

struct AnsweredAlike : YesOrNoFixture, ::testing::WithParamInterface<AlikeCase> {
  // Plays the questions as the server reports them: each side's verdict, right or wrong.
  void Play(const std::vector<Answered>& questions) {
    int n = 0;
    for (const Answered& q : questions) {
      Question(++n, int(questions.size()));
      if (*q.own) Verdict(ownId, n % 2 == 0, q.own);
      if (*q.partner) Verdict(partnerId, n % 3 == 0, q.partner);
    }
  }
};

TEST_P(AnsweredAlike, CountsTheQuestionsBothAnswered) {
  const AlikeCase& c = GetParam();
  RoundResult();
  StartRound(c.hindi);
  Play(c.questions);
  EXPECT_EQ(AlikeLine(), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, AnsweredAlike,
    ::testing::Values(
        AlikeCase{"AllAnswered",
                  false,
                  {{"Yes", "Yes"}, {"No", "Yes"}, {"No", "No"}, {"Yes", "No"}, {"Yes", "Yes"}},
                  "You and Rohan answered alike on 3 of 5 questions"},
        // The partner plays in Hindi: "हाँ" and "Yes" are the same answer.
        AlikeCase{"WordsOfBothLanguages",
                  true,
                  {{"हाँ", "Yes"}, {"नहीं", "no"}, {"हाँ", "No"}},
                  "आपने और रोहन ने 3 में से 2 प्रश्नों के एक जैसे उत्तर दिए"},
        AlikeCase{"UnansweredQuestionsLeftOut",
                  false,
                  {{"Yes", "Yes"}, {"", "No"}, {"No", ""}, {"No", "Yes"}, {"", ""}},
                  "You and Rohan answered alike on 1 of 2 questions"},
        AlikeCase{"OneQuestionInCommon",
                  false,
                  {{"Yes", "Yes"}, {"", "No"}},
                  "You and Rohan answered alike on 1 of 1 question"},
        AlikeCase{"OwnPlayerAnsweredNothing", false, {{"", "Yes"}, {"", "No"}}, ""},
        AlikeCase{"PartnerAnsweredNothing", true, {{"Yes", ""}, {"No", ""}}, ""},
        AlikeCase{"NoAnswerWordCountsAsNoAnswer", false, {{"YES", "Yes"}}, ""}),
    [](const ::testing::TestParamInfo<AlikeCase>& info) { return info.param.name; });

using AnsweredAlikeElsewhere = YesOrNoFixture;

TEST_F(AnsweredAlikeElsewhere, AgainstTheBotTheLineStaysHidden) {
  RoundResult();
  StartRound(false, /*bot=*/true);
  Question(1);
  Verdict(ownId, true, "Yes");
  Verdict(botId, true, "Yes", 1, 10, /*botAnswer=*/true);
  EXPECT_EQ(AlikeLine(), "");
}

TEST_F(AnsweredAlikeElsewhere, TheLineIsThereWhenTheRoundResultOpensAndGoneForTheNextGame) {
  ResultGameplayRoundOverPanelHandler& result = RoundResult();
  StartRound(false);
  Question(1, 2);
  Verdict(ownId, true, "Yes");
  Verdict(partnerId, true, "Yes");
  Question(2, 2);
  Verdict(partnerId, false, "No");
  Verdict(ownId, false, "No");
  Event("yesOrNoQuestionRoundOverAction", R"({"status":true,"playerData":[]})");
  EXPECT_TRUE(PanelShown(UIPanelEnum::ResultGameplayRoundOverPanel));  // the frame opens it
  EXPECT_EQ(AlikeLine(), "You and Rohan answered alike on 2 of 2 questions");
  EXPECT_TRUE(result.answeredAlikeTxt->Object().ActiveInHierarchy());
  // The next round is the board game: its result has no such line.
  StaticData::nextGameToBePlayed = EnumGameplay::Tikora;
  ShowAlone(UIPanelEnum::GamePlayPanel);
  EXPECT_EQ(AlikeLine(), "");
}

}  // namespace
}  // namespace vg::testing
