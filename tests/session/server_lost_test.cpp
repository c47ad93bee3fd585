// The game server lost, on the real scene: the player is told at once, shown the lost-server panel
// with its retry sign and its way out after 10 s, and can leave the game and the module without a
// server to confirm it; a server that comes back starts a new search.
#include <algorithm>
#include <vector>

#include "audio/static_player_prefs_data.h"
#include "tests/gameplay/gameplay_fixture.h"

namespace vg::testing {
namespace {

// Cuts the in-memory server's connection at chosen moments and steps the time to see what the
// player is told. A loss during a game shows a notice at once and, if no server returns within 10
// s, the lost-server panel in its place; without a game only the panel comes. A refusal and a
// pause of the app also end the connection but must not show the notice. Exits to the host app are
// counted through a probe subscribed for the life of each test.
constexpr const char* LOST = "ServerDisconnected";
constexpr const char* LOST_EXIT = "ServerDisconnected/Card/exitBtn";
constexpr const char* SPINNER = "ServerDisconnected/Card/retrySpinner";
constexpr const char* NOTICE = "ConnectionLostNotice/noticeObject/noticeTxt";

struct ServerLostTest : GameplayFixture {
  int hostExits = 0;
  // The subscription names a member function and an object to call it on, so the counter is
  // reached through this small object and its pointer.
  struct ExitProbe {
    int* n;
    void On() { ++*n; }
  } probe{&hostExits};
  ServerLostTest() { host.exitClicked.Subscribe<&ExitProbe::On>(&probe); }
  // The probe is a member of this struct and is destroyed before the base fixture is, so it has to
  // be unsubscribed here, or the signal would keep a pointer to a dead object.
  ~ServerLostTest() override { host.exitClicked.Unsubscribe<&ExitProbe::On>(&probe); }
  bool Shown(UIPanelEnum p) const { return PanelShown(p); }
  // Dots are numbered from 0; the reduced-motion case reads 0 to 7.
  float SpinnerAlpha(int dot) const {
    return Get(std::string(SPINNER) + "/Dot#" + std::to_string(dot))
        .GetComponent<Image>()
        ->GetColor()
        .a;
  }
};

TEST_F(ServerLostTest, LostMidRoundTheGameIsInterruptedAtOnceAndLeavingNeedsNoServer) {
  PartnerRound("tikora");
  ASSERT_TRUE(Shown(UIPanelEnum::GamePlayPanel));
  server.Last().Disconnect();
  Frames(1);
  EXPECT_TRUE(Shown(UIPanelEnum::ConnectionLostNotice)) << "told at once";
  EXPECT_EQ(TextAt(NOTICE), "Connection lost: the game is interrupted");
  EXPECT_FALSE(Shown(UIPanelEnum::ServerDisconnected));

  // The exit of the round, confirmed here: what the server's confirmation would have done.
  const std::size_t sent = Sent().size();
  // The number of sent events was taken just before, and it must be the same after the confirmed
  // exit: the game is left on this side alone, with no event and no answer.
  EXPECT_TRUE(Click(play::EXIT)) << "the notice takes no presses";
  EXPECT_TRUE(Click("ConfirmExitGameplayRoundPanel/Card/yesBtn"));
  Frames(1);
  EXPECT_TRUE(Shown(UIPanelEnum::PairMatchingPanel));
  EXPECT_FALSE(Shown(UIPanelEnum::GamePlayPanel));
  EXPECT_FALSE(Shown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
  EXPECT_EQ(Game().matchingPartnerDataObject.User_Id, "") << "the session is over";
  EXPECT_EQ(Sent().size(), sent) << "nothing could be sent";
  EXPECT_TRUE(Shown(UIPanelEnum::ConnectionLostNotice)) << "still said over the pairing screen";

  Seconds(10);
  EXPECT_TRUE(Shown(UIPanelEnum::ServerDisconnected)) << "10 s after the loss, over pairing";
  EXPECT_FALSE(Shown(UIPanelEnum::ConnectionLostNotice));
  EXPECT_EQ(server.Last().closeCount, 0) << "the retries go on";
  // The sign is judged by one dot's alpha at two moments 0.3 s apart, since any change shows that
  // it is running.
  const float before = SpinnerAlpha(0);
  Seconds(0.3f);
  EXPECT_NE(SpinnerAlpha(0), before) << "the retry sign moves";
  EXPECT_TRUE(Click(LOST_EXIT));
  EXPECT_EQ(hostExits, 1);
}

TEST_F(ServerLostTest, ANewScreenShownAloneStillShowsThePanelWhileTheServerIsAway) {
  PartnerRound("yesOrNoGame");
  server.Last().Disconnect();
  Seconds(10.1f);
  ASSERT_TRUE(Shown(UIPanelEnum::ServerDisconnected));
  // This action shows one panel and hides the others, which would take the lost-server panel away
  // while the server is still gone; a frame later it must be visible.
  ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::PairMatchingPanel);
  Frames(1);
  EXPECT_TRUE(Shown(UIPanelEnum::ServerDisconnected));
}

TEST_F(ServerLostTest, AServerBackSoonHidesTheNoticeAndItsUserConnectStartsANewSearch) {
  PartnerRound("guess the emoji");
  server.Last().Disconnect();
  Seconds(3);
  // Back after 3 s, inside the 10 s. The connection alone removes the notice; the new search
  // starts from the userConnect that follows.
  server.Last().Connect();
  Frames(1);
  EXPECT_FALSE(Shown(UIPanelEnum::ConnectionLostNotice));
  Event("userConnect", R"({"user":[{"user_id":"u1","player_name_en":"Asha Verma",
      "gender":"Female","language":"English","profile_photo":"own.png"}]})");
  Frames(2);
  EXPECT_TRUE(Shown(UIPanelEnum::PairMatchingPanel));
  EXPECT_FALSE(Shown(UIPanelEnum::GamePlayPanel));
  // 3 s before the return and 10 s after it make 13, so a wait that was not stopped by the new
  // connection would have opened the panel by now.
  Seconds(10);
  EXPECT_FALSE(Shown(UIPanelEnum::ServerDisconnected));
}

TEST_F(ServerLostTest, NoServerAtStartTheLostPanelHasItsRetrySignAndAWayOut) {
  scene->Load();
  Frames(1);  // connecting: nothing answers
  Seconds(9.5f);
  EXPECT_FALSE(Shown(UIPanelEnum::ServerDisconnected));
  // 9.5 s and 0.6 s make 10.1, so the two checks hold the opening of the panel between them.
  Seconds(0.6f);
  ASSERT_TRUE(Shown(UIPanelEnum::ServerDisconnected));
  EXPECT_FALSE(Shown(UIPanelEnum::ConnectionLostNotice)) << "no game to interrupt";
  EXPECT_TRUE(Get(SPINNER).ActiveInHierarchy());
  EXPECT_TRUE(Click(LOST_EXIT));
  EXPECT_EQ(hostExits, 1);
  EXPECT_EQ(server.Last().closeCount, 1) << "leaving closes the connection";
}

TEST_F(ServerLostTest, ThrownOutAfterJoiningIsTheRefusalNotALoss) {
  PartnerRound("tikora");
  server.Last().Disconnect();
  // Comes right after the disconnect with no frame between, so the loss is known to be a refusal
  // before any time passes. The 11 s then outlast the 10 s wait, which must not be running.
  server.Last().Error(SocketErrorCode::Custom, "token expired");
  Seconds(11);
  EXPECT_TRUE(Shown(UIPanelEnum::ConnectionRefusedPanel));
  EXPECT_FALSE(Shown(UIPanelEnum::ConnectionLostNotice));
  EXPECT_FALSE(Shown(UIPanelEnum::ServerDisconnected)) << "nothing is being retried";
  PressKey(Key::Escape);
  EXPECT_EQ(hostExits, 1) << "Escape takes the panel's way back to the app";
}

// With reduced motion the retry sign keeps its dots in place and alike, and only fades; Escape
// takes the panel's way out, as it is the only one.
TEST_F(ServerLostTest, WithReducedMotionTheRetrySignOnlyFadesAndEscapeLeaves) {
  StaticPlayerPrefsData::SetReducedMotionTglBtnState(StaticPlayerPrefsData::STATE_ON);
  scene->Load();
  Seconds(10.1f);
  ASSERT_TRUE(Shown(UIPanelEnum::ServerDisconnected));
  std::vector<float> seen;
  // Six samples 0.2 s apart cover one second of the fade. At each, the other seven dots must equal
  // dot 0; over all six the alpha must differ somewhere, and several samples are taken because two
  // alone could fall on equal values.
  for (int step = 0; step < 6; ++step) {
    for (int dot = 1; dot < 8; ++dot)
      EXPECT_FLOAT_EQ(SpinnerAlpha(dot), SpinnerAlpha(0)) << "no dot runs ahead, dot " << dot;
    seen.push_back(SpinnerAlpha(0));
    Seconds(0.2f);
  }
  EXPECT_NE(*std::min_element(seen.begin(), seen.end()),
            *std::max_element(seen.begin(), seen.end()))
      << "the ring still shows that something is being tried";
  PressKey(Key::Escape);
  EXPECT_EQ(hostExits, 1);
}

TEST_F(ServerLostTest, AClosedConnectionIsNoLoss) {
  PartnerRound("tikora");
  lifecycle.pause.Publish(true);  // the app in the background: its own panel, its own return
  Seconds(11);
  // The lost-server panel is expected here as well, so it is the missing notice that tells a pause
  // from a loss during a round.
  EXPECT_FALSE(Shown(UIPanelEnum::ConnectionLostNotice));
  EXPECT_TRUE(Shown(UIPanelEnum::ServerDisconnected));
  EXPECT_EQ(Sent().back(), "exitFromGame") << "sent while the socket was open";
  EXPECT_TRUE(Shown(UIPanelEnum::GamePlayPanel)) << "the server's answer is gone with it";
}

}  // namespace
}  // namespace vg::testing
