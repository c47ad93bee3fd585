// Likes, the partner's profile and the own-profile request on the real scene, with the two
// endpoints of an in-memory web server.
#include <gmock/gmock.h>

#include "platform/text/rich_text.h"
#include "screens/matched_partner_like_handler.h"
#include "screens/ui_manager.h"
#include "tests/screens/profile_fixture.h"

namespace vg::testing {
namespace {

using LikesTest = ProfileFixture;
using ::testing::HasSubstr;

TEST_F(LikesTest, AgainstTheBotTheLikeButtonShowsLikedAndSendsNothing) {
  StartAsEnglishPlayer();
  BotOffered();
  ASSERT_TRUE(Shown(profile::PAIRING_LIKE));
  EXPECT_TRUE(ShowsLiked(profile::PAIRING_LIKE));
  EXPECT_FALSE(Interactable(profile::PAIRING_LIKE));
  // Click reports false here because the button is not interactable, which is why the handler is
  // called directly afterwards.
  EXPECT_FALSE(Click(profile::PAIRING_LIKE));
  // Even a press that reaches the handler sends nothing.
  Get(profile::PAIRING_LIKE).GetComponent<MatchedPartnerLikeHandler>()->OnLikeBtnClick();
  // A request would need frames to go out, so a count of zero straight after the press would prove
  // nothing.
  Frames(2);
  EXPECT_EQ(RequestsTo(LIKE_URL), 0);
  // And the partner-profile button opens nothing.
  refs.uiManager->OnMatchedPlayerProfileClick();
  EXPECT_FALSE(PanelShown(UIPanelEnum::MatchedPartnerProfilePanel));
}

TEST_F(LikesTest, TheLikeButtonWaitsForThePartnerAndTakesTheLikeStateOfThePairing) {
  StartAsEnglishPlayer();
  EXPECT_FALSE(Shown(profile::PAIRING_LIKE)) << "no like button while the search runs";
  // The braces override single fields of the default pairing, in which the partner is not liked
  // yet.
  PartnerFound({{"userLike", true}});
  ASSERT_TRUE(Shown(profile::PAIRING_LIKE));
  EXPECT_TRUE(ShowsLiked(profile::PAIRING_LIKE));
  EXPECT_FALSE(Interactable(profile::PAIRING_LIKE));
}

TEST_F(LikesTest, ALikeSendsTheOppositeStateAndATrueAnswerDisablesEveryLikeButton) {
  StartAsEnglishPlayer();
  PartnerFound();
  ASSERT_TRUE(Shown(profile::PAIRING_LIKE));
  EXPECT_FALSE(ShowsLiked(profile::PAIRING_LIKE));
  // The route has to be set before the press, or the request would go out with no answer prepared.
  Answer(LIKE_URL, 200, R"({"status":1,"userLike":true})");
  ASSERT_TRUE(Click(profile::PAIRING_LIKE));
  Frames(2);
  const WebRequest* r = LastRequestTo(LIKE_URL);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->method, "POST");
  // The whole body is compared as text, so the order of the fields counts as well. The record
  // still says not liked at the press, and the request therefore sends true.
  EXPECT_EQ(r->body, R"({"playerId":"u1","opponentPlayerId":"u2","userLike":true})");
  EXPECT_THAT(r->headers, ::testing::Contains(std::pair<std::string, std::string>(
                              "Content-Type", "application/json")));
  EXPECT_TRUE(Game().matchingPartnerDataObject.IsUserLiked);
  EXPECT_TRUE(ShowsLiked(profile::PAIRING_LIKE));
  EXPECT_FALSE(Interactable(profile::PAIRING_LIKE));
  // The partner's profile opened afterwards shows the same.
  ASSERT_TRUE(Click(profile::PAIRING_PROFILE));
  // This is another button on another panel. It was not pressed, so it must take its state from
  // the partner's record or from the announced like.
  EXPECT_TRUE(ShowsLiked(profile::PARTNER_LIKE));
  EXPECT_FALSE(Interactable(profile::PARTNER_LIKE));
}

// With a token from the host app both requests carry it as a Bearer header; without one neither
// has an Authorization header.
std::vector<std::string> AuthorizationOfLikeAndProfile(LikesTest& t) {
  // Starting the session comes first in here, so a test that wants a token must set the handshake
  // before it calls this function.
  t.StartAsEnglishPlayer();
  t.PartnerFound();
  t.Answer(t.LIKE_URL, 200, R"({"status":1,"userLike":true})");
  EXPECT_TRUE(t.Click(profile::PAIRING_LIKE));
  t.Frames(2);
  t.refs.uiManager->OnOwnPlayerProfileClick();
  t.Frames(2);
  std::vector<std::string> auth;
  for (const std::string& url : {t.LIKE_URL, t.PROFILE_URL}) {
    const WebRequest* r = t.LastRequestTo(url);
    // ASSERT_NE cannot be used because it returns without a value and this function returns a
    // vector. The failure is recorded instead, and the loop below then runs over an empty header
    // list.
    if (!r) ADD_FAILURE() << "no request to " << url;
    for (const auto& [name, value] : r ? r->headers : decltype(r->headers){})
      if (name == "Authorization") auth.push_back(url + ": " + value);
  }
  // The like entry comes before the profile entry, following the order of the URL loop; the
  // caller's ElementsAre relies on it.
  return auth;
}

TEST_F(LikesTest, TheTokenOfTheHandshakeGoesAsABearerHeaderOnBothRequests) {
  host.SetHandshake(R"({"gametype":"matchfinding","playerId":"u1","token":"t.o.k"})");
  EXPECT_THAT(AuthorizationOfLikeAndProfile(*this),
              ::testing::ElementsAre(LIKE_URL + ": Bearer t.o.k", PROFILE_URL + ": Bearer t.o.k"));
}

// An empty list would also result if no request had been sent, but the helper reports a missing
// request as a failure of its own.
TEST_F(LikesTest, WithoutATokenTheRequestsHaveNoAuthorizationHeader) {
  EXPECT_THAT(AuthorizationOfLikeAndProfile(*this), ::testing::IsEmpty());
}

// What a like answer does to the state and the button: only a successful answer counts, and an
// answer without "userLike" reads as not liked.
TEST_F(LikesTest, LikeAnswers) {
  struct Case {
    const char* what;
    long status;
    const char* body;
    bool neverAnswers;
    bool liked;  // the state afterwards
  };
  // The refused case says userLike true under a 403, so the HTTP status has to be checked before
  // the body. The liked case has no "status" field: code 200 and userLike are enough.
  const Case cases[] = {
      {"server error", 500, R"({"status":0})", false, false},
      {"refused", 403, R"({"status":0,"userLike":true})", false, false},
      {"no userLike", 200, R"({"status":1})", false, false},
      {"not JSON", 200, "<html>", false, false},
      {"no answer", 200, "", true, false},
      {"liked", 200, R"({"userLike":true})", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case keeps the like state, the routes and the requests of one case
    // out of the next.
    Rebuild();
    StartAsEnglishPlayer();
    PartnerFound();
    web->routes[LIKE_URL] = InMemoryWebClient::Route{c.status, c.body, nullptr, c.neverAnswers};
    ASSERT_TRUE(Click(profile::PAIRING_LIKE));
    // Half a second past the limit ends the unanswered request too, so all the cases can share the
    // checks below.
    Seconds(Game().apiRequestTimeoutSeconds + 0.5f);
    EXPECT_EQ(Game().matchingPartnerDataObject.IsUserLiked, c.liked);
    EXPECT_EQ(ShowsLiked(profile::PAIRING_LIKE), c.liked);
    EXPECT_EQ(Interactable(profile::PAIRING_LIKE), !c.liked) << "the player may press again";
  }
}

TEST_F(LikesTest, ALateOrMisplacedLikeAnswerIsDropped) {
  StartAsEnglishPlayer();
  PartnerFound();
  NeverAnswer(LIKE_URL);
  ASSERT_TRUE(Click(profile::PAIRING_LIKE));
  Seconds(Game().apiRequestTimeoutSeconds + 0.5f);
  // The web server still holds the request after the client has given up on it, which lets the
  // test answer it by hand.
  ASSERT_EQ(web->pending.size(), 1u);
  // The answer comes after the time-out: too late.
  web->pending[0]->body = R"({"userLike":true})";
  web->pending[0]->result = WebResult::Success;
  Frames(2);
  EXPECT_FALSE(Game().matchingPartnerDataObject.IsUserLiked);
  EXPECT_TRUE(Interactable(profile::PAIRING_LIKE));

  // An answer that arrives once another partner is shown is about the one before.
  ASSERT_TRUE(Click(profile::PAIRING_LIKE));
  // The new partner arrives while the second like, meant for u2, is still open. If its answer were
  // applied by arrival alone, u3 would be marked as liked.
  PartnerFound({{"playerId", "u3"}});
  // Index 0 is still the timed-out request from above; the second press added index 1.
  web->pending[1]->body = R"({"userLike":true})";
  web->pending[1]->result = WebResult::Success;
  Frames(2);
  EXPECT_FALSE(Game().matchingPartnerDataObject.IsUserLiked);
}

TEST_F(LikesTest, APressOnAnInertButtonAfterAFalseAnswerStaysInert) {
  StartAsEnglishPlayer();
  PartnerFound({{"userLike", true}});
  // The published false changes the look of the button but does not make it pressable again.
  ActionManager::Get().OnUpdateLikeMatchPartnerProfile.Publish(false);
  EXPECT_FALSE(ShowsLiked(profile::PAIRING_LIKE));
  EXPECT_FALSE(Interactable(profile::PAIRING_LIKE)) << "a like is not taken back from here";
}

// The parameter is the language: true for Hindi, false for English.
struct PartnerProfileTest : ProfileFixture, ::testing::WithParamInterface<bool> {};

TEST_P(PartnerProfileTest, ThePartnersCardOpensTheProfileFilledFromThePairing) {
  const bool hindi = GetParam();
  StartAs(hindi);
  PartnerFound();
  ASSERT_TRUE(Click(profile::PAIRING_PROFILE));
  EXPECT_TRUE(PanelShown(UIPanelEnum::MatchedPartnerProfilePanel));
  EXPECT_TRUE(PanelShown(UIPanelEnum::PairMatchingPanel)) << "opened over the pairing screen";
  if (hindi) {
    // The two languages differ in more than words: the bracket is at 25% here and at 20% in
    // English. In both, the line uses the first name with age and city.
    EXPECT_EQ(TextAt(profile::PARTNER_LINE), "आशा <size=25%>(24,पुणे)</size>");
    EXPECT_EQ(TextAt(profile::PARTNER_GAMES), "कुल खेले गए खेल: <color=#01CEFF>12</color>");
    EXPECT_EQ(TextAt(profile::PARTNER_WON), "कुल जीत: <color=#01CEFF>5</color>");
    EXPECT_EQ(TextAt(profile::PARTNER_TITLE), "प्रोफ़ाइल");
    // Comparing the font families catches Hindi text left in a font meant for the English screen.
    EXPECT_EQ(LabelAt(profile::PARTNER_LINE).Font().families, FontHandle::HindiBold().families);
  } else {
    EXPECT_EQ(TextAt(profile::PARTNER_LINE), "Asha <size=20%>(24,Pune)</size>");
    EXPECT_EQ(TextAt(profile::PARTNER_GAMES), "Total Games Played: <color=#01CEFF>12</color>");
    EXPECT_EQ(TextAt(profile::PARTNER_WON), "Total Won: <color=#01CEFF>5</color>");
    EXPECT_EQ(TextAt(profile::PARTNER_TITLE), "Profile");
  }
  const RawImage* picture = Get(profile::PARTNER_PICTURE).GetComponent<RawImage>();
  ASSERT_NE(picture->GetTexture(), nullptr);
  // The texture is named after its URL, so this tells the partner's own picture from a default
  // one.
  EXPECT_EQ(picture->GetTexture()->name, "http://pictures.test/partner.png");
  ASSERT_TRUE(Click(profile::PARTNER_CLOSE));
  EXPECT_FALSE(PanelShown(UIPanelEnum::MatchedPartnerProfilePanel));
  EXPECT_TRUE(PanelShown(UIPanelEnum::PairMatchingPanel));
}

INSTANTIATE_TEST_SUITE_P(Languages, PartnerProfileTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hindi" : "English"; });

TEST_F(LikesTest, PartnerTextsShowLiterallyAndCut) {
  StartAsEnglishPlayer();
  const std::string longCity(500, 'c');
  // The name is cut at its blank, leaving nine characters with the tags; that is within the limit
  // of ten, so the closing tag survives and the pair could take effect if it were parsed.
  PartnerFound({{"playerName", "<b>Ra</b> X"}, {"city_name", "<size=900%>" + longCity}});
  ASSERT_TRUE(Click(profile::PAIRING_PROFILE));
  const std::string line = TextAt(profile::PARTNER_LINE);
  const RichText rich = ParseRichText(line, 64);
  // One span means the size tag the screen itself adds. Each tag of the partner that was read
  // would add another, and its text would be gone from the plain string checked below.
  ASSERT_EQ(rich.spans.size(), 1u) << "only the line's own size tag is read: " << line;
  EXPECT_EQ(rich.spans[0].kind, StyleSpan::Kind::Size);
  EXPECT_THAT(rich.plain, HasSubstr("<b>Ra</b> (24,<size=900%>ccc"));
  EXPECT_LT(line.size(), 100u) << "the 500-letter city is cut";
  // The cut must fall inside the city and leave the closing bracket and tag whole, or the size
  // would run on.
  EXPECT_THAT(line, HasSubstr("…)</size>"));
}

TEST_F(LikesTest, TheOwnProfileRequestCarriesThePlayerAndItsAnswerFillsTheScreen) {
  StartAsEnglishPlayer();
  Answer(PROFILE_URL, 200,
         R"({"status":1,"userData":[{"totalPlayed":7,"totalWon":3}],"playerTotalYesOrNoGame":2,
             "playerTotalTikoraGame":1,"playerTotalGuessTheEmojiGame":4,
             "userGameHistory":[{"opponent_player_name":"Ravi","yesOrno_total_count":2,
             "yesOrno_win_count":1}]})");
  OpenOwnProfile();
  const WebRequest* r = LastRequestTo(PROFILE_URL);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->method, "POST");
  EXPECT_EQ(r->body, R"({"playerId":"u1"})");
  EXPECT_TRUE(PanelShown(UIPanelEnum::OwnPlayerProfile));
  EXPECT_TRUE(PanelShown(UIPanelEnum::PairMatchingPanel));
  EXPECT_FALSE(PanelShown(UIPanelEnum::DataLoadingPanel));
  EXPECT_EQ(TextAt(profile::OWN_PLAYED), "Total Games Played: <color=#01CEFF>7</color>");
  // Ravi's history entry has counts for Yes or No alone and must give one row in that list.
  ASSERT_EQ(Rows("YesOrNo").size(), 1u);
}

// However the request ends without an answer, the cover closes and the retry line shows; the
// retry asks again under the cover, and its answer replaces the line.
TEST_F(LikesTest, AProfileRequestWithoutAnAnswerEndsOnTheRetryLine) {
  struct Case {
    const char* what;
    long status;
    const char* body;
    bool neverAnswers;
  };
  // Unlike a like answer, a profile answer needs a numeric status of 1: the text "1" under code
  // 200 counts as a refusal.
  const Case cases[] = {
      {"server error", 500, "", false},
      {"unknown player", 404, R"({"status":0})", false},
      {"refused", 200, R"({"status":0})", false},
      {"status as a text", 200, R"({"status":"1"})", false},
      {"not JSON", 200, "oops", false},
      {"no answer", 200, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rebuild();
    StartAsEnglishPlayer();
    web->routes[PROFILE_URL] = InMemoryWebClient::Route{c.status, c.body, nullptr, c.neverAnswers};
    OpenOwnProfile();
    // The other cases have their answer by the time the screen is open; this one keeps the cover
    // up until the time limit has passed.
    if (c.neverAnswers) {
      EXPECT_TRUE(PanelShown(UIPanelEnum::DataLoadingPanel));
      Seconds(Game().apiRequestTimeoutSeconds + 0.5f);
    }
    EXPECT_FALSE(PanelShown(UIPanelEnum::DataLoadingPanel));
    EXPECT_TRUE(Shown(profile::NOT_LOADED));
    // Replacing the route before the retry lets the second request succeed where the first failed.
    Answer(PROFILE_URL, 200, R"({"status":1,"userData":[{"totalPlayed":1,"totalWon":1}]})");
    ASSERT_TRUE(Click(profile::RETRY));
    Frames(1);
    // One request from opening the screen and one from the retry; a higher count would mean
    // something asked again unprompted.
    EXPECT_EQ(RequestsTo(PROFILE_URL), 2);
    EXPECT_FALSE(Shown(profile::NOT_LOADED));
    EXPECT_FALSE(PanelShown(UIPanelEnum::DataLoadingPanel));
    EXPECT_EQ(TextAt(profile::OWN_PLAYED), "Total Games Played: <color=#01CEFF>1</color>");
  }
}

TEST_F(LikesTest, OnlyTheLatestProfileRequestIsAnswered) {
  StartAsEnglishPlayer();
  NeverAnswer(PROFILE_URL);
  OpenOwnProfile();
  CloseOwnProfile();
  EXPECT_FALSE(PanelShown(UIPanelEnum::DataLoadingPanel)) << "closing takes the cover along";
  // The new route serves later requests only. The first one stays pending, so it can be answered
  // after the second has filled the screen.
  Answer(PROFILE_URL, 200,
         R"({"status":1,"userData":[{"totalPlayed":2,"totalWon":0}],"userGameHistory":[
             {"opponent_player_name":"Meera","tikora_total_count":1}]})");
  OpenOwnProfile();
  ASSERT_EQ(Rows("Tikora").size(), 1u);
  ASSERT_EQ(web->pending.size(), 1u);
  // The late answer differs in every visible value, 9 games instead of 2 and Old instead of Meera,
  // so even a partial overwrite would be noticed.
  web->pending[0]->body =
      R"({"status":1,"userData":[{"totalPlayed":9,"totalWon":9}],"userGameHistory":[
          {"opponent_player_name":"Old","tikora_total_count":5}]})";
  web->pending[0]->result = WebResult::Success;
  Frames(2);
  EXPECT_EQ(TextAt(profile::OWN_PLAYED), "Total Games Played: <color=#01CEFF>2</color>");
  // One row, still Meera's: the late answer must neither add a row to the list nor replace the one
  // there.
  ASSERT_EQ(Rows("Tikora").size(), 1u);
  EXPECT_EQ(RowText(Rows("Tikora")[0], "opponentPlayerNameTxt"), "Meera");
}

}  // namespace
}  // namespace vg::testing
