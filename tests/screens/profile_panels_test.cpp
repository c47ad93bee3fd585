// The own profile and its history lists on the real scene: what an answer shows, what closing
// clears, and answers that are odd, huge or hostile.
#include <gmock/gmock.h>

#include "platform/text/rich_text.h"
#include "platform/ui/scroll_rect.h"
#include "screens/own_player_profile_panel_handler.h"
#include "tests/screens/profile_fixture.h"

namespace vg::testing {
namespace {

using ::testing::ElementsAre;
using OwnProfileTest = ProfileFixture;

// The per-game totals deliberately differ from the sums of the records: Yes-or-No counts add up to
// 2 + 1 + 1 = 4 beside a total of 3. The last two records leave out the other games' counts
// altogether.
constexpr const char* ANSWER = R"({"status":1,
  "userData":[{"totalPlayed":12,"totalWon":5}],
  "playerTotalYesOrNoGame":3,"playerTotalTikoraGame":0,"playerTotalGuessTheEmojiGame":2,
  "userGameHistory":[
    {"opponent_player_name":"Alexandrina Smith","yesOrno_total_count":2,"yesOrno_win_count":1,
     "tikora_total_count":0,"tikora_win_count":0,"emoji_total_count":1,"emoji_win_count":1},
    {"opponent_player_name":"Ravi","yesOrno_total_count":1,"yesOrno_win_count":-3},
    {"yesOrno_total_count":1,"yesOrno_win_count":0}]})";

// Holds the texts as shown and not the numbers, so a comparison also covers how a count is
// displayed.
struct Row {
  std::string name, played, won;
  friend bool operator==(const Row&, const Row&) = default;
  // Lets a failed match print rows as "Ravi/1/0".
  friend std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << r.name << "/" << r.played << "/" << r.won;
  }
};

// Reads rows in child order, so ElementsAre checks their order as well as their contents.
struct OwnProfileRows : ProfileFixture {
  std::vector<Row> RowsOf(const std::string& game) {
    std::vector<Row> out;
    for (GameObject* row : Rows(game))
      out.push_back({RowText(row, "opponentPlayerNameTxt"), RowText(row, "totalGamesPlayedTxt"),
                     RowText(row, "totalMatchesWonTxt")});
    return out;
  }
};

TEST_F(OwnProfileRows, AnAnswerFillsTotalsAndOneRowPerOpponentAndGame) {
  StartAsEnglishPlayer();
  // With the web answer held back, the state before any data can be examined for as long as
  // needed; the answer is then published by hand below.
  NeverAnswer(PROFILE_URL);
  OpenOwnProfile();
  // At once: the own picture and line under the loading cover, the totals at 0.
  EXPECT_TRUE(PanelShown(UIPanelEnum::DataLoadingPanel));
  EXPECT_EQ(TextAt(profile::OWN_LINE), "Asha <size=30%>(24,Pune)</size>");
  EXPECT_EQ(TextAt(profile::OWN_PLAYED), "Total Games Played: <color=#01CEFF>0</color>");
  const RawImage* picture =
      Get(profile::OWN + "/ownPlayerProfilePicRawImage").GetComponent<RawImage>();
  // An ASSERT is used because the next line dereferences the texture.
  ASSERT_NE(picture->GetTexture(), nullptr);
  EXPECT_EQ(picture->GetTexture()->name, "http://pictures.test/own.png");

  // Goes straight to the panel's action with the text a web answer would carry, while the request
  // itself stays open.
  ActionManager::Get().OnSendOwnPlayerProfileDataOnOwnPlayerProfilePanel.Publish(ANSWER);
  Frames(1);
  EXPECT_FALSE(PanelShown(UIPanelEnum::DataLoadingPanel));
  EXPECT_EQ(TextAt(profile::OWN_PLAYED), "Total Games Played: <color=#01CEFF>12</color>");
  EXPECT_EQ(TextAt(profile::OWN_WON), "Total Won: <color=#01CEFF>5</color>");
  // The heading shows the answer's own total, 3, and not the 4 that the records add up to.
  EXPECT_EQ(TextAt(profile::Heading("YesOrNo")), "Yes Or No Game (3)");
  EXPECT_EQ(TextAt(profile::Heading("Tikora")), "Tikora (0)");
  EXPECT_EQ(TextAt(profile::Heading("Emoji")), "Glyphara (2)");
  // Counts 2, 0, 1 give a Yes-or-No row and an emoji row; the first name is cut at ten letters;
  // a negative count shows 0; a missing name is empty.
  EXPECT_THAT(RowsOf("YesOrNo"),
              ElementsAre(Row{"Alexandrin", "2", "1"}, Row{"Ravi", "1", "0"}, Row{"", "1", "0"}));
  // Ravi's record has no count for this game at all and the first record has 0; neither makes a
  // row.
  EXPECT_TRUE(RowsOf("Tikora").empty());
  EXPECT_THAT(RowsOf("Emoji"), ElementsAre(Row{"Alexandrin", "1", "1"}));
  // The note for an empty list is looked for one frame later than the rows.
  Frames(1);
  EXPECT_TRUE(Shown(profile::ScrollView("Tikora") + "/noGamesYetTxt"));
  EXPECT_EQ(TextAt(profile::ScrollView("Tikora") + "/noGamesYetTxt"), "No games yet");
  EXPECT_FALSE(Shown(profile::ScrollView("YesOrNo") + "/noGamesYetTxt"));
  auto* h = refs.Panel(UIPanelEnum::OwnPlayerProfile).GetComponent<OwnPlayerProfilePanelHandler>();
  // The record without a name is kept too, so the list has three entries.
  EXPECT_EQ(h->yesOrNoGameplayHistoryDataList.size(), 3u);
  EXPECT_EQ(h->yesOrNoGameplayHistoryDataList[1].totalMatchWonWithOpponent, -3)
      << "the record keeps what came; only the row shows 0";
}

TEST_F(OwnProfileRows, ClosingClearsEverythingAndReopeningShowsOnlyTheNewAnswer) {
  StartAsEnglishPlayer();
  Answer(PROFILE_URL, 200, ANSWER);
  OpenOwnProfile();
  // The answer has arrived and its rows are built within the single frame that OpenOwnProfile
  // runs. Three rows here make the empty lists after closing meaningful.
  ASSERT_EQ(Rows("YesOrNo").size(), 3u);
  CloseOwnProfile();
  EXPECT_FALSE(PanelShown(UIPanelEnum::OwnPlayerProfile));
  // The texts are read while the panel is closed, so the clearing is done by closing and not put
  // off until the next opening.
  EXPECT_EQ(TextAt(profile::OWN_PLAYED), "Total Games Played: <color=#01CEFF>0</color>");
  EXPECT_EQ(TextAt(profile::Heading("Emoji")), "Glyphara (0)");
  for (const std::string& game : profile::GAMES) EXPECT_TRUE(Rows(game).empty()) << game;

  // This answer leaves out the per-game totals and the other games' counts, so anything left from
  // the first answer would show up.
  Answer(PROFILE_URL, 200, R"({"status":1,"userData":[{"totalPlayed":1,"totalWon":0}],
      "userGameHistory":[{"opponent_player_name":"Meera Iyer","tikora_total_count":1}]})");
  OpenOwnProfile();
  EXPECT_TRUE(RowsOf("YesOrNo").empty());
  // The name is cut at its first space, and the win count missing from the answer shows as 0.
  EXPECT_THAT(RowsOf("Tikora"), ElementsAre(Row{"Meera", "1", "0"}));
  EXPECT_TRUE(RowsOf("Emoji").empty());
}

// Answers of the right status with missing parts or parts of the wrong type: the screen shows
// what it can, nothing crashes, and the cover closes.
TEST_F(OwnProfileRows, OddAnswersShowWhatTheyCanAndCloseTheCover) {
  // One odd answer with what should be seen: `what` names the case in a failure message, and the
  // row count is for the Yes-or-No list only.
  struct Case {
    const char* what;
    const char* body;
    const char* played;  // the count in the total line
    std::size_t yesOrNoRows;
  };
  const Case cases[] = {
      {"no history, no totals", R"({"status":1})", "0", 0},
      {"empty history", R"({"status":1,"userGameHistory":[]})", "0", 0},
      {"history of the wrong type", R"({"status":1,"userGameHistory":{"yesOrno_total_count":1}})",
       "0", 0},
      {"totals of the wrong type",
       R"({"status":1,"userData":"lots","playerTotalYesOrNoGame":"<b>9</b>"})", "0", 0},
      {"total as a text", R"({"status":1,"userData":[{"totalPlayed":"<size=900%>1"}]})", "0", 0},
      {"counts as texts",
       R"({"status":1,"userGameHistory":[{"opponent_player_name":"A","yesOrno_total_count":"2"}]})",
       "0", 0},
      {"a name of the wrong type",
       R"({"status":1,"userGameHistory":[{"opponent_player_name":7,"yesOrno_total_count":2}]})",
       "0", 1},
      {"elements of the wrong type", R"({"status":1,"userGameHistory":[1,"x",null,[]]})", "0", 0},
      {"a large total", R"({"status":1,"userData":[{"totalPlayed":123456789012}]})", "123456789012",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new scene, so totals or rows from the one before cannot make it pass. The
    // answer is set afterwards because Rebuild replaces the web client.
    Rebuild();
    StartAsEnglishPlayer();
    Answer(PROFILE_URL, 200, c.body);
    OpenOwnProfile();
    EXPECT_FALSE(PanelShown(UIPanelEnum::DataLoadingPanel));
    // An answer of status 1 with odd contents counts as loaded, so retry is not offered.
    EXPECT_FALSE(Shown(profile::NOT_LOADED));
    // The expected count is a text, so 123456789012, which does not fit in 32 bits, is compared
    // digit by digit. A total that came as a text shows 0, which also keeps its tags off the
    // screen.
    EXPECT_EQ(TextAt(profile::OWN_PLAYED),
              std::string("Total Games Played: <color=#01CEFF>") + c.played + "</color>");
    EXPECT_EQ(Rows("YesOrNo").size(), c.yesOrNoRows);
  }
}

TEST_F(OwnProfileRows, TenThousandOpponentsShowTheFirstRowsAndAMoreLineInAScrollingList) {
  StartAsEnglishPlayer();
  nlohmann::json history = nlohmann::json::array();
  // Each opponent has one game, so all 10000 qualify for a row and only the limit can shorten the
  // list. The " X" gives each name a second word that must not be shown.
  for (int i = 0; i < 10000; ++i)
    history.push_back({{"opponent_player_name", "Player" + std::to_string(i) + " X"},
                       {"yesOrno_total_count", 1},
                       {"yesOrno_win_count", i % 2}});
  Answer(PROFILE_URL, 200, nlohmann::json{{"status", 1}, {"userGameHistory", history}}.dump());
  OpenOwnProfile();
  Frames(2);
  EXPECT_FALSE(PanelShown(UIPanelEnum::DataLoadingPanel));
  const auto rows = Rows("YesOrNo");
  const std::size_t shown = OwnPlayerProfilePanelHandler::HISTORY_ROWS_SHOWN;
  // The closing line is a child of the content as well, hence one more than the limit.
  ASSERT_EQ(rows.size(), shown + 1);
  EXPECT_EQ(RowText(rows[0], "opponentPlayerNameTxt"), "Player0");
  EXPECT_EQ(RowText(rows[shown - 1], "opponentPlayerNameTxt"),
            "Player" + std::to_string(shown - 1));
  // The line counts the opponents left out: if the limit were 50, it would read "+ 9950 more".
  EXPECT_EQ(rows[shown]->GetComponentInChildren<Label>()->Text(),
            "+ " + std::to_string(10000 - shown) + " more");
  ScrollRect* scroll = Get(profile::ScrollView("YesOrNo")).GetComponent<ScrollRect>();
  // The bound is 2400 units, so the content must be far taller than the view and not just slightly
  // too long.
  EXPECT_GT(scroll->ScrollRange().y, 40 * 60) << "the rows reach far below the view";
  // Position 0 is the bottom and 1 the top; reaching 0 shows that the last line can be scrolled
  // to.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(OwnProfileRows, NamesWithTagsOrFiveHundredLettersShowLiterallyAndCut) {
  StartAsEnglishPlayer();
  // There is no space in this name, so cutting at the first word cannot shorten it.
  const std::string longName(500, 'n');
  Answer(PROFILE_URL, 200,
         nlohmann::json{{"status", 1},
                        {"userGameHistory",
                         {{{"opponent_player_name", "<size=900%>Big"}, {"emoji_total_count", 1}},
                          {{"opponent_player_name", longName}, {"emoji_total_count", 1}}}}}
             .dump());
  OpenOwnProfile();
  const auto rows = Rows("Emoji");
  // The rows are indexed below, so a wrong count has to stop the test here.
  ASSERT_EQ(rows.size(), 2u);
  const Label* tagged = rows[0]->Find("opponentPlayerNameTxt")->GetComponent<Label>();
  // The tagged name is exactly 14 characters long, the limit seen in the next row, so it shows
  // whole with its tag as plain text.
  EXPECT_EQ(tagged->Text(), "<size=900%>Big");
  EXPECT_FALSE(tagged->RichText()) << "a member's name is never read for tags";
  // The first 14 letters remain and an ellipsis marks the cut.
  EXPECT_EQ(RowText(rows[1], "opponentPlayerNameTxt"), std::string(14, 'n') + "…");
}

TEST_F(OwnProfileRows, OwnNameWithTagsStaysLiteralInsideTheTaggedLine) {
  StartAs(R"({"user_id":"u1","player_name_en":"<b>Zed","gender":"Male","age":30,
      "city_name_en":"</size><color=#FF0000>Goa","language":"English","profile_photo":"own.png"})");
  NeverAnswer(PROFILE_URL);
  OpenOwnProfile();
  const RichText rich = ParseRichText(TextAt(profile::OWN_LINE), 54);
  ASSERT_EQ(rich.spans.size(), 1u) << TextAt(profile::OWN_LINE);
  EXPECT_EQ(rich.spans[0].kind, StyleSpan::Kind::Size);
}

TEST_F(OwnProfileRows, HindiTextsAtTheFirstOpening) {
  // The panel has not been opened before in this scene, so the Hindi texts must be in place on the
  // first opening and not only after a later refresh.
  StartAsHindiPlayer();
  Answer(PROFILE_URL, 200,
         R"({"status":1,"userData":[{"totalPlayed":4,"totalWon":2}],"playerTotalTikoraGame":4,
             "userGameHistory":[{"opponent_player_name":"रोहन मेहता","tikora_total_count":4,
             "tikora_win_count":2}],"playerTotalYesOrNoGame":0})");
  OpenOwnProfile();
  EXPECT_EQ(TextAt(profile::OWN_TITLE), "प्रोफ़ाइल");
  EXPECT_EQ(TextAt(profile::OWN_HISTORY_TITLE), "इतिहास");
  EXPECT_EQ(TextAt(profile::OWN_LINE), "अर्जुन <size=30%>(29,लखनऊ)</size>");
  EXPECT_EQ(TextAt(profile::OWN_PLAYED), "कुल खेले गए खेल: <color=#01CEFF>4</color>");
  EXPECT_EQ(TextAt(profile::OWN_WON), "कुल जीत: <color=#01CEFF>2</color>");
  // This total is sent as 0, while the emoji total is missing from the answer; both headings show
  // (0).
  EXPECT_EQ(TextAt(profile::Heading("YesOrNo")), "हाँ या नहीं गेम (0)");
  EXPECT_EQ(TextAt(profile::Heading("Tikora")), "टिकोरा (4)");
  EXPECT_EQ(TextAt(profile::Heading("Emoji")), "ग्लिफारा (0)");
  // One column title is checked in each list, a different column each time, so all three lists and
  // all three columns are covered.
  EXPECT_EQ(TextAt(profile::List("Emoji") + "/playerNameColumnTitleEmojiTxt"), "खिलाड़ी का नाम");
  EXPECT_EQ(TextAt(profile::List("Tikora") + "/matchesColumnTitleTikoraTxt"), "मैच");
  EXPECT_EQ(TextAt(profile::List("YesOrNo") + "/matchesWonColumnTitleYesOrNoTxt"), "जीत");
  // Only the font families are compared, so the label may use any size.
  EXPECT_EQ(LabelAt(profile::OWN_TITLE).Font().families, FontHandle::HindiBold().families);
  ASSERT_EQ(Rows("Tikora").size(), 1u);
  // The cut at the first space works on Devanagari names too: the given name remains whole and the
  // surname is dropped.
  EXPECT_EQ(RowText(Rows("Tikora")[0], "opponentPlayerNameTxt"), "रोहन");
}

}  // namespace
}  // namespace vg::testing
