// The play-again handshake on the real scene: echo, countdown, accept, refuse, time-out, the
// partner leaving, and what each side's overlays show.
#include <algorithm>

#include "tests/screens/game_over_fixture.h"

namespace vg::testing {
namespace {

// Plays a finished game's play-again handshake by delivering server events and then reading the
// panels, texts, buttons and sent events. An invite overlay opens on a request event, its side
// chosen by the player id in it, and only an open overlay takes the timer ticks. Presses send a
// request to the server, and most of what follows waits for the server's answer, so a test
// presses, delivers the answer, steps the frames and looks again. Status false and ids of
// strangers are delivered as well, to show what must not react.
constexpr const char* SENT = "GameplayInviteSent";
constexpr const char* RECEIVED = "GameplayInviteReceived";
constexpr const char* DECLINED = "GameplayInviteDeclined";

struct PlayAgainTest : GameOverFixture {
  // An English female own player after a session against Rohan.
  void AfterGameOver() {
    // The partner has to be set before the game ends, because the opponent decides which result
    // panel opens: the bot case below takes the same steps with WithBot and lands on another
    // panel.
    StartAsEnglishPlayer();
    WithPartner();
    GameOver({30, 20, 10}, PARTNER_ID, {10, 20, 40});
  }
  // The id goes into the JSON as it is, with no escaping, so it must hold no quote or backslash.
  // Status is fixed to true here; a test that needs false or no status delivers the event itself.
  void Requested(const std::string& by) {
    Event("playAgainRequestRecivedAction", R"({"status":true,"playerId":")" + by + R"("})");
    Frames(1);
  }
  // Takes the whole payload instead of a number, so that a test can also send one without the
  // value, as "{}".
  void Tick(const std::string& json) {
    Event("playAgainRequestTimerAction", json);
    Frames(1);
  }
  bool Shown(UIPanelEnum p) const { return PanelShown(p); }
  long Count(const std::string& event) const {
    // One local list gives both iterators; begin and end taken from two calls of Sent() could
    // belong to two different lists.
    const auto sent = Sent();
    return std::count(sent.begin(), sent.end(), event);
  }
};

TEST_F(PlayAgainTest, TheEchoOfTheOwnRequestOpensTheSentOverlayAndThePartnersTheReceivedOne) {
  AfterGameOver();
  ASSERT_TRUE(ClickIn(PERSON, "playAgainBtn"));
  EXPECT_EQ(Count("playAgainRequestSent"), 1);
  EXPECT_FALSE(ClickIn(PERSON, "playAgainBtn")) << "pressed once per opening";
  // Three requests that must open nothing: an id that is neither player's with status true, then
  // the partner's id with status false and with none. They come before the valid one, as an
  // overlay already open would hide a wrong opening.
  Requested("u7");
  Event("playAgainRequestRecivedAction", R"({"status":false,"playerId":"u2"})");
  Event("playAgainRequestRecivedAction", R"({"playerId":"u2"})");  // status absent reads false
  Frames(1);
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteSent));
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteReceived));
  Requested(OWN_ID);
  EXPECT_TRUE(Shown(UIPanelEnum::GameplayInviteSent));
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteReceived));
  EXPECT_TRUE(Shown(UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel)) << "opened over it";
  EXPECT_EQ(TextIn(SENT, "inviteSentTxt"), "You've invited Rohan");
  EXPECT_EQ(TextIn(SENT, "responseWaitTxt"), "Please wait for their response.");
  // Closes the sent overlay first, so the partner's request is seen from the bare result panel
  // again.
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteSent);
  Requested(PARTNER_ID);
  EXPECT_TRUE(Shown(UIPanelEnum::GameplayInviteReceived));
  EXPECT_EQ(TextIn(RECEIVED, "inviteReceivedTxt"), "Rohan has requested for the next game.");
}

TEST_F(PlayAgainTest, TheCountdownShowsOnBothOverlaysAndZeroEndsTheHandshakeOnThisSide) {
  AfterGameOver();
  Requested(PARTNER_ID);
  Tick(R"({"playAgainRequestTimer":12})");
  EXPECT_EQ(TextIn(RECEIVED, "waitTimerTxt"), "12 sec");
  EXPECT_TRUE(InteractableIn(RECEIVED, "inviteRequestAcceptBtn"));
  EXPECT_FALSE(Game().isPlayAgainTimerOver);
  // Zero alone ends it: no rejection from the server is delivered here, yet the accept button goes
  // off, the flag is set and the declined overlay opens with the time-out text. The tick of 12
  // before it shows that a running countdown does none of this.
  Tick(R"({"playAgainRequestTimer":0})");
  EXPECT_EQ(TextIn(RECEIVED, "waitTimerTxt"), "0 sec");
  EXPECT_FALSE(InteractableIn(RECEIVED, "inviteRequestAcceptBtn"));
  EXPECT_TRUE(Game().isPlayAgainTimerOver);
  EXPECT_TRUE(Shown(UIPanelEnum::GameplayInviteReceived)) << "the invite overlay stays";
  EXPECT_TRUE(Shown(UIPanelEnum::GameplayInviteDeclined));
  EXPECT_EQ(TextIn(DECLINED, "inviteDeclinedTxt"), "Play Again request\ntimed out.");
}

TEST_F(PlayAgainTest, ATickWithoutItsValueReadsAsZeroOnTheSentOverlay) {
  AfterGameOver();
  Requested(OWN_ID);
  // A 7 goes first so that "0 sec" after the empty payload must come from that tick and cannot be
  // a text that was there before.
  Tick(R"({"playAgainRequestTimer":7})");
  EXPECT_EQ(TextIn(SENT, "waitTimerTxt"), "7 sec");
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteDeclined));
  Tick("{}");
  EXPECT_EQ(TextIn(SENT, "waitTimerTxt"), "0 sec");
  EXPECT_TRUE(Shown(UIPanelEnum::GameplayInviteDeclined));
  EXPECT_EQ(TextIn(DECLINED, "inviteDeclinedTxt"), "Play Again request\ntimed out.");
}

TEST_F(PlayAgainTest, TimerTicksReachOnlyAnOpenOverlay) {
  AfterGameOver();
  // The same zero that ends the handshake in the cases above; with just the result panel open it
  // must neither set the flag nor open the declined overlay.
  Tick(R"({"playAgainRequestTimer":0})");
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteDeclined));
  EXPECT_FALSE(Game().isPlayAgainTimerOver);
}

TEST_F(PlayAgainTest, AcceptingDisablesBothButtonsUntilTheOverlayClosesAndReopens) {
  AfterGameOver();
  Requested(PARTNER_ID);
  ASSERT_TRUE(ClickIn(RECEIVED, "inviteRequestAcceptBtn"));
  EXPECT_EQ(Count("playAgainRequestAccept"), 1);
  EXPECT_FALSE(InteractableIn(RECEIVED, "inviteRequestAcceptBtn"));
  EXPECT_FALSE(InteractableIn(RECEIVED, "exitGameBtn"));
  EXPECT_TRUE(Shown(UIPanelEnum::GameplayInviteReceived)) << "until the server answers";
  // Closing and asking again stands for a second invitation. The buttons were switched off by the
  // press, and without being enabled again this invitation could be neither accepted nor refused.
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteReceived);
  Requested(PARTNER_ID);
  EXPECT_TRUE(InteractableIn(RECEIVED, "inviteRequestAcceptBtn"));
  EXPECT_TRUE(InteractableIn(RECEIVED, "exitGameBtn"));
}

TEST_F(PlayAgainTest, AcceptedLeadsBothToPairingWithTheSameOpponentAndFreshScores) {
  AfterGameOver();
  Requested(PARTNER_ID);
  ASSERT_TRUE(ClickIn(RECEIVED, "inviteRequestAcceptBtn"));
  // Status false must leave the invitation as it is. It is tried before the true one, which closes
  // the invitation and would leave nothing to check.
  Event("playAgainRequestAcceptedAction", R"({"status":false})");
  Frames(1);
  EXPECT_TRUE(Shown(UIPanelEnum::GameplayInviteReceived));
  Event("playAgainRequestAcceptedAction", R"({"status":true})");
  Frames(1);
  EXPECT_TRUE(Shown(UIPanelEnum::PairMatchingPanel));
  EXPECT_FALSE(Shown(UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel));
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteReceived));
  // The flag tells this pairing from a search: the partner's id and name are kept and only the
  // points return to 0. Compare finding a new partner, where the id is emptied.
  EXPECT_TRUE(Game().isGameplayWithSameOpponent);
  EXPECT_EQ(Game().playerDataObject.TotalGameplayPoints, 0);
  EXPECT_EQ(Game().matchingPartnerDataObject.TotalGameplayPoints, 0);
  EXPECT_EQ(Game().matchingPartnerDataObject.User_Id, PARTNER_ID) << "the partner stays";
  EXPECT_EQ(TextAt("PairMatchingPanel/Cards/matchedPartnerProfilePicFrame/"
                   "matchedPartnerProfileNameTxt"),
            "Rohan");
}

TEST_F(PlayAgainTest, RefusingClosesTheInvitationAtOnceAndTheServersAnswerOpensTheDeclinedOne) {
  AfterGameOver();
  Requested(PARTNER_ID);
  // The press closes the invitation on this side without waiting, but the declined overlay needs
  // the server's event, so between the two neither is shown.
  ASSERT_TRUE(ClickIn(RECEIVED, "exitGameBtn"));
  EXPECT_EQ(Count("playAgainRequestReject"), 1);
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteReceived));
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteDeclined));
  Event("playAgainRequestRejectedAction", R"({"status":true,"playerId":"u1"})");
  Frames(1);
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteDeclined)) << "a refusal comes with false";
  Event("playAgainRequestRejectedAction", R"({"status":false,"playerId":"u1"})");
  Frames(1);
  EXPECT_TRUE(Shown(UIPanelEnum::GameplayInviteDeclined));
  // The id in the rejection picks the text: the own id "u1" gives this sentence, the partner's
  // "u2" the one with their name.
  EXPECT_EQ(TextIn(DECLINED, "inviteDeclinedTxt"), "You have declined the Play Again request.");
}

TEST_F(PlayAgainTest, ThePartnersRefusalNamesThemUnlessTheTimeRanOut) {
  AfterGameOver();
  Requested(OWN_ID);
  Event("playAgainRequestRejectedAction", R"({"status":false,"playerId":"u2"})");
  Frames(1);
  EXPECT_EQ(TextIn(DECLINED, "inviteDeclinedTxt"), "Rohan has declined\nyour request.");
  // Closed before the next event, since an overlay left open from the first refusal would look as
  // if the stranger's had opened it.
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteDeclined);
  // Somebody unknown is not a refusal of this request.
  Event("playAgainRequestRejectedAction", R"({"status":false,"playerId":"u9"})");
  Frames(1);
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteDeclined));

  // Zero marks the time as over, and from then on the id no longer decides the text: the same "u2"
  // refusal that named Rohan above now reads as a time-out.
  Tick(R"({"playAgainRequestTimer":0})");
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteDeclined);
  Event("playAgainRequestRejectedAction", R"({"status":false,"playerId":"u2"})");
  Frames(1);
  EXPECT_EQ(TextIn(DECLINED, "inviteDeclinedTxt"), "Play Again request\ntimed out.");
}

TEST_F(PlayAgainTest, FindNewPartnerOnTheDeclinedOverlaySendsTheExitAndTheConfirmationSearches) {
  AfterGameOver();
  Requested(OWN_ID);
  Event("playAgainRequestRejectedAction", R"({"status":false,"playerId":"u2"})");
  Frames(1);
  ASSERT_TRUE(ClickIn(DECLINED, "findNewPartnerBtn"));
  EXPECT_FALSE(ClickIn(DECLINED, "findNewPartnerBtn")) << "one exit, not two";
  EXPECT_EQ(Count("exitFromGame"), 1);
  EXPECT_EQ(Game().matchingPartnerDataObject.User_Id, "") << "the partner record is reset";
  // The press sends the exit and empties the partner record, but pairing waits for this
  // confirmation carrying the own id. The same event with the partner's id means that they left,
  // as the last case of this file shows.
  Event("playerExitRoomAction", R"({"status":true,"playerId":"u1"})");
  Frames(2);
  EXPECT_TRUE(Shown(UIPanelEnum::PairMatchingPanel));
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteDeclined));
}

TEST_F(PlayAgainTest, ThePartnerLeavingOpensThePartnerLeftOverlay) {
  AfterGameOver();
  Requested(OWN_ID);
  Event("opponentPlayerLeftAction", R"({"status":false,"playerId":"u2"})");
  Frames(1);
  EXPECT_FALSE(Shown(UIPanelEnum::PartnerLeftGameplayRoundPanel));
  Event("opponentPlayerLeftAction", R"({"status":true,"playerId":"u2"})");
  Frames(1);
  EXPECT_TRUE(Shown(UIPanelEnum::PartnerLeftGameplayRoundPanel));
  EXPECT_TRUE(Shown(UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel));
  // Siblings later in the list are drawn later, so the last index, the child count less one, puts
  // this panel over the sent overlay, which is still open.
  EXPECT_EQ(refs.Panel(UIPanelEnum::PartnerLeftGameplayRoundPanel).SiblingIndex(),
            scene->Root().ChildCount() - 1)
      << "drawn over the sent overlay";
  ASSERT_TRUE(ClickIn("PartnerLeftGameplayRoundPanel", "findNewPartnerBtn"));
  EXPECT_FALSE(ClickIn("PartnerLeftGameplayRoundPanel", "findNewPartnerBtn"));
  EXPECT_EQ(Count("exitFromGame"), 1);
  Event("playerExitRoomAction", R"({"status":true,"playerId":"u1"})");
  Frames(2);
  EXPECT_TRUE(Shown(UIPanelEnum::PairMatchingPanel));
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::PartnerLeftGameplayRoundPanel);
  EXPECT_TRUE(InteractableIn("PartnerLeftGameplayRoundPanel", "findNewPartnerBtn"))
      << "enabled again at the next opening";
}

TEST_F(PlayAgainTest, TheSentOverlaysExitOpensTheExitConfirmationWhoseYesSendsTheExit) {
  AfterGameOver();
  Requested(OWN_ID);
  // Unlike the button for a new partner, this exit asks first; the yes button is what sends the
  // event.
  ASSERT_TRUE(ClickIn(SENT, "exitBtn"));
  EXPECT_TRUE(Shown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
  EXPECT_EQ(TextIn("ConfirmExitGameplayRoundPanel", "confirmExitGameplayTxt"), "Leaving so soon?");
  ASSERT_TRUE(ClickIn("ConfirmExitGameplayRoundPanel", "yesBtn"));
  EXPECT_EQ(Count("exitFromGame"), 1);
}

// [SECTION] Hindi

struct HindiCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
  // must differ between the cases.
  const char* name;
  const char* gender;  // of the own player
  const char* verbForm;
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case;
// without it the struct would be printed as raw bytes, which here are mere pointers.
void PrintTo(const HindiCase& c, std::ostream* os) {
  *os << c.name;
}
class HindiInvitationTest : public PlayAgainTest,
                            public ::testing::WithParamInterface<HindiCase> {};

TEST_P(HindiInvitationTest, TheFormOfTheVerbFollowsTheOwnPlayersGender) {
  // Spelled out instead of calling AfterGameOver, because the gender changes with the case and the
  // language must be Hindi; the steps after it are the same.
  StartAs(std::string(R"({"user_id":"u1","player_name_en":"Kiran Rao","player_name_hi":"किरण राव",
      "gender":")") +
          GetParam().gender + R"(","language":"हिंदी","profile_photo":"own.png"})");
  WithPartner();
  GameOver({30, 20, 10}, PARTNER_ID, {10, 20, 40});
  Requested(PARTNER_ID);
  Tick(R"({"playAgainRequestTimer":9})");
  EXPECT_EQ(TextIn(RECEIVED, "inviteReceivedTxt"),
            std::string("रोहन आपको अगले खेल में चुनौती दे ") + GetParam().verbForm + " है।");
  // The number keeps its digits and only the unit is translated: 9 gives "9 सेकंड" where English
  // gives "9 sec".
  EXPECT_EQ(TextIn(RECEIVED, "waitTimerTxt"), "9 सेकंड");
  EXPECT_EQ(TextIn(RECEIVED, "inviteRequestAcceptBtnTxt"), "क्या आप तैयार हैं?");
  // The underline is itself a label, made of 14 underscores. It has no words to translate, so it
  // must stay out of the change to the Hindi font that the sentence checked below goes through.
  EXPECT_EQ(TextIn(RECEIVED, "exitGameBtnUnderlineTxt"), std::string(14, '_'));
  EXPECT_EQ(LabelIn(RECEIVED, "exitGameBtnUnderlineTxt").Font().families,
            FontHandle::LatinRegular().families)
      << "the underline keeps its font";
  EXPECT_EQ(LabelIn(RECEIVED, "inviteReceivedTxt").Font().families,
            FontHandle::HindiBold().families);
  ASSERT_TRUE(ClickIn(RECEIVED, "exitGameBtn"));
  Event("playAgainRequestRejectedAction", R"({"status":false,"playerId":"u1"})");
  Frames(1);
  EXPECT_EQ(TextIn(DECLINED, "inviteDeclinedTxt"), "आपने 'फिर से खेलें' अनुरोध को इनकार किया है।");
  EXPECT_EQ(TextIn(DECLINED, "findNewPartnerBtnTxt"), "नया साथी ढूंढें");
}

// The last argument names each case by its parameter, so the first one runs as
// Genders/HindiInvitationTest.TheFormOfTheVerbFollowsTheOwnPlayersGender/Male instead of ending in
// an index.
INSTANTIATE_TEST_SUITE_P(Genders, HindiInvitationTest,
                         ::testing::Values(HindiCase{"Male", "Male", "रही"},
                                           HindiCase{"Female", "Female", "रहे"}),
                         [](const auto& info) { return info.param.name; });

// An invitation belongs to the game over against a person: during a round it would cover the
// question with buttons the server no longer answers; after a bot game there is nobody to ask.
TEST_F(PlayAgainTest, InvitationsOutsideTheGameOverAgainstAPersonAreIgnored) {
  StartAsEnglishPlayer();
  WithPartner();
  // These three events in turn bring the scene into round 1. The assertion after them matters: if
  // the round had not opened, the checks for absent overlays would prove nothing about a round.
  Event("gameStartPlayerDataAction", R"({"status":true,"playerData":[]})");
  Event("counterStartAction", R"({"gameStart":1,"StartFirstGame":"yesOrNoGame"})");
  Event("counterOverGameStartAction", R"({"status":true})");
  Frames(2);
  ASSERT_TRUE(Shown(UIPanelEnum::GamePlayPanel));
  Requested(PARTNER_ID);
  Tick(R"({"playAgainRequestTimer":0})");
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteReceived)) << "not over a round";
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteDeclined));
  EXPECT_TRUE(Shown(UIPanelEnum::GamePlayPanel));
  EXPECT_FALSE(Game().isPlayAgainTimerOver);
}

TEST_F(PlayAgainTest, AfterABotGameAnEchoOfTheOwnIdOpensNothing) {
  StartAsEnglishPlayer();
  WithBot();
  GameOver({30, 20, 10}, BOT_ID, {10, 20, 40});
  ASSERT_TRUE(Shown(UIPanelEnum::GameOverResultOnlineOpponentBotPanel));
  Requested(OWN_ID);
  // Against a person this event leads to pairing; here the bot's result panel must stay, so both
  // the echo and the acceptance are ignored.
  Event("playAgainRequestAcceptedAction", R"({"status":true})");
  Frames(1);
  EXPECT_FALSE(Shown(UIPanelEnum::GameplayInviteSent));
  EXPECT_TRUE(Shown(UIPanelEnum::GameOverResultOnlineOpponentBotPanel));
}

// Accepted, then the partner leaves before round 1: the next search is a search, not a card
// for the partner who is gone.
TEST_F(PlayAgainTest, ThePartnerLeavingBetweenAcceptAndRoundOneEndsTheSameOpponentSession) {
  AfterGameOver();
  // A first request ran out (its flag is set), and a second came.
  Requested(PARTNER_ID);
  Tick(R"({"playAgainRequestTimer":0})");
  // The time-out leaves the invitation open beneath the declined overlay, so both are closed
  // before the second request.
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteDeclined);
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteReceived);
  Requested(PARTNER_ID);
  ASSERT_TRUE(ClickIn(RECEIVED, "inviteRequestAcceptBtn"));
  Event("playAgainRequestAcceptedAction", R"({"status":true})");
  Frames(2);
  // Asserted while it is set, so that finding it false at the end shows that leaving cleared it.
  ASSERT_TRUE(Game().isGameplayWithSameOpponent);
  Event("playerExitRoomAction", R"({"status":true,"playerId":"u2"})");
  Frames(1);
  ASSERT_TRUE(Shown(UIPanelEnum::PartnerLeftGameplayRoundPanel));
  ASSERT_TRUE(Click("PartnerLeftGameplayRoundPanel/Card/findNewPartnerBtn"));
  Event("playerExitRoomAction", R"({"status":true,"playerId":"u1"})");
  Frames(2);
  EXPECT_TRUE(Shown(UIPanelEnum::PairMatchingPanel));
  // Both leftovers have to be gone: the same-opponent flag from the acceptance and the time-out
  // flag from the first request. The text and the hidden line below show the same on the screen,
  // as a search for anybody.
  EXPECT_FALSE(Game().isGameplayWithSameOpponent);
  EXPECT_FALSE(Game().isPlayAgainTimerOver);
  EXPECT_EQ(TextAt("PairMatchingPanel/MatchDetailsTxt"), "Searching for Game Partner...");
  EXPECT_FALSE(Get("PairMatchingPanel/PlayedWithMatchedPartnerTxt").ActiveSelf());
}

}  // namespace
}  // namespace vg::testing
