// The panel manager and the status panels on the real scene.
#include "screens/ui_manager.h"

#include <gmock/gmock.h>

#include "screens/localized.h"
#include "screens/ui_panels_handler.h"
#include "tests/support/probes.h"
#include "tests/support/scene_fixture.h"

namespace vg::testing {
namespace {

// Counts the activations of a panel.
struct ActivationCounter : Component {
  // Points at a counter in the test. It has to be set before the panel is next activated, because
  // OnEnable writes through it.
  int* count;
  void OnEnable() override { ++*count; }
};

using PanelManagerTest = SceneFixture;

// The cover is up right after the scene loads without any request; the first exclusive switch
// closes it along with opening its target.
TEST_F(PanelManagerTest, SceneLoadShowsTheLoadingCoverAndTheFirstExclusiveSwitchRemovesIt) {
  Start();
  EXPECT_TRUE(PanelShown(UIPanelEnum::LoadingPanel));
  ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::PairMatchingPanel);
  EXPECT_FALSE(PanelShown(UIPanelEnum::LoadingPanel));
  EXPECT_TRUE(PanelShown(UIPanelEnum::PairMatchingPanel));
}

TEST_F(PanelManagerTest, ExclusiveSwitchHidesStatusPanelsAndRunsTheTargetsActivationAgain) {
  Start();
  int activations = 0;
  // Added while the panel is still closed, so the first switch below is counted too.
  refs.Panel(UIPanelEnum::PairMatchingPanel).AddComponent<ActivationCounter>().count = &activations;
  auto& a = ActionManager::Get();
  a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::PairMatchingPanel);
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::InternetConnectionPanel);
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::BadNetworkConnectionPanel);
  // The target is already open here, yet its activation must run again: one count for the first
  // switch and one for this, 2 in total. The two status panels opened in between do not touch the
  // counter.
  a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::PairMatchingPanel);
  EXPECT_FALSE(PanelShown(UIPanelEnum::InternetConnectionPanel));
  EXPECT_FALSE(PanelShown(UIPanelEnum::BadNetworkConnectionPanel));
  EXPECT_EQ(activations, 2);
}

TEST_F(PanelManagerTest, OpenOverAnOpenPanelAndHideAHiddenOneChangeNothing) {
  Start();
  int activations = 0;
  refs.Panel(UIPanelEnum::ServerDisconnected).AddComponent<ActivationCounter>().count =
      &activations;
  auto& a = ActionManager::Get();
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::ServerDisconnected);
  // Unlike the exclusive switch, a plain open of an open panel must not activate it again, so the
  // count stays at 1.
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::ServerDisconnected);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(PanelShown(UIPanelEnum::LoadingPanel));  // opened over, the cover stays
  // This panel was not opened before, so closing it has to be harmless and leave it hidden.
  a.OnDisableOneUIPanel.Publish(UIPanelEnum::BadNetworkConnectionPanel);
  EXPECT_FALSE(PanelShown(UIPanelEnum::BadNetworkConnectionPanel));
  // The overlay opened last is drawn on top.
  EXPECT_EQ(refs.Panel(UIPanelEnum::ServerDisconnected).SiblingIndex(),
            scene->Root().ChildCount() - 1);
}

TEST_F(PanelManagerTest, EnabledCheckReadsThePanelsOwnFlag) {
  Start();
  auto& a = ActionManager::Get();
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::GamePlayPanel);
  // The panel's own flag stays set while its parents are hidden. An answer based on what is
  // visible on screen would be false here.
  scene->Root().SetActive(false);  // every parent hidden (the manager too, so asked directly)
  EXPECT_TRUE(refs.uiManager->CheckIfThisPanelIsEnabled(UIPanelEnum::GamePlayPanel));
  EXPECT_FALSE(refs.uiManager->CheckIfThisPanelIsEnabled(UIPanelEnum::GameFAQPanel));
  // With the parents back, the manager can be reached through the actions again, and both the flag
  // and the object are asked for that way.
  scene->Root().SetActive(true);
  EXPECT_TRUE(a.CheckIfUIPanelIsEnabled.Ask(UIPanelEnum::GamePlayPanel));
  EXPECT_EQ(a.GetUIPanelObject.Ask(UIPanelEnum::GamePlayPanel),
            &refs.Panel(UIPanelEnum::GamePlayPanel));
}

TEST_F(PanelManagerTest, ExitTextsDependOnThePairingScreenAndTheLanguage) {
  // One exit dialog: the language and the screen it is opened from, then the four texts expected
  // in it.
  struct Case {
    bool hindi;
    UIPanelEnum screen;
    const char* title;
    const char* sub;
    const char* no;
    const char* yes;
  };
  // The last case repeats the second one after two Hindi cases, so that Hindi texts or fonts left
  // over in the dialog would show up.
  const Case cases[] = {
      {false, UIPanelEnum::PairMatchingPanel, "Leave Game?", "Confirm to exit.", "No", "Yes"},
      {false, UIPanelEnum::GamePlayPanel, "Leaving so soon?",
       "Confirm to exit this romantic rendezvous.", "No", "Yes"},
      {true, UIPanelEnum::PairMatchingPanel, "गेम छोड़ें?", "निकास की पुष्टि करें।", "नहीं", "हाँ"},
      {true, UIPanelEnum::GamePlayPanel, "इतनी जल्दी क्यों जा रहे हो?",
       "इस रोमांटिक मुलाकात से बाहर निकलने के लिए पुष्टि करें।", "नहीं", "हाँ"},
      {false, UIPanelEnum::GamePlayPanel, "Leaving so soon?",
       "Confirm to exit this romantic rendezvous.", "No", "Yes"},
  };
  Start();
  for (const Case& c : cases) {
    // Set directly in the player data, and before the exit click, since the dialog takes its
    // language when it opens.
    Game().playerDataObject.selectedLanguage =
        c.hindi ? EnumSelectedLanguage::Hindi : EnumSelectedLanguage::English;
    // The exclusive switch also closes the dialog left open by the previous case, so each case
    // sees a new opening.
    ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(c.screen);
    refs.uiManager->OnExitButtonClick();
    EXPECT_TRUE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
    EXPECT_EQ(TextAt("ConfirmExitGameplayRoundPanel/Card/confirmExitGameplayTxt"), c.title);
    EXPECT_EQ(TextAt("ConfirmExitGameplayRoundPanel/Card/confirmExitGameplaySubTxt"), c.sub);
    // The title is compared by font family alone, the button caption further down by its whole
    // font.
    EXPECT_EQ(LabelAt("ConfirmExitGameplayRoundPanel/Card/confirmExitGameplayTxt").Font().families,
              c.hindi ? FontHandle::HindiBold().families : FontHandle::LatinBold().families);
    const Label& no = LabelAt("ConfirmExitGameplayRoundPanel/Card/noBtn/noBtnTxt");
    EXPECT_EQ(no.Text(), c.no);
    EXPECT_EQ(no.Font(), c.hindi ? FontHandle::HindiBold() : FontHandle::LatinBold());
    EXPECT_EQ(TextAt("ConfirmExitGameplayRoundPanel/Card/yesBtn/yesBtnTxt"), c.yes);
  }
}

TEST_F(PanelManagerTest, ExitYesHandsBackOnPairingAndSendsTheExitElsewhere) {
  int hostExits = 0;
  // Counts how often the host is told to exit; it holds a pointer so that the test can read the
  // number.
  struct ExitProbe {
    int* n;
    void On() { ++*n; }
  } probe{&hostExits};
  host.exitClicked.Subscribe<&ExitProbe::On>(&probe);
  StartAsEnglishPlayer();
  refs.uiManager->OnExitButtonClick();
  // "No" closes the dialog and does nothing else that counts as an exit.
  EXPECT_TRUE(Click("ConfirmExitGameplayRoundPanel/Card/noBtn"));
  EXPECT_FALSE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
  ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::GamePlayPanel);
  refs.uiManager->OnExitButtonClick();
  // From the gameplay panel "Yes" sends the exit message to the server, and the host is not told,
  // so its count stays at 0.
  EXPECT_TRUE(Click("ConfirmExitGameplayRoundPanel/Card/yesBtn"));
  EXPECT_EQ(Sent().back(), "exitFromGame");
  EXPECT_EQ(hostExits, 0);
  // From the pairing screen the same button tells the host once and closes the connection to the
  // server.
  ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::PairMatchingPanel);
  refs.uiManager->OnExitButtonClick();
  EXPECT_TRUE(Click("ConfirmExitGameplayRoundPanel/Card/yesBtn"));
  EXPECT_EQ(hostExits, 1);
  EXPECT_FALSE(server.Last().connected);
  // The probe is a local of this test while the host belongs to the fixture, so the subscription
  // must end before the probe does.
  host.exitClicked.Unsubscribe<&ExitProbe::On>(&probe);
}

TEST_F(PanelManagerTest, SharedAssetsAndThePartnerProfileButtonAgainstTheBot) {
  Start();
  auto& a = ActionManager::Get();
  EXPECT_EQ(a.GetDefaultGenderTextureForProfile.Ask(EnumGender::Female)->name, "default-female");
  EXPECT_EQ(a.GetDefaultGenderTextureForProfile.Ask(EnumGender::Male)->name, "default-male");
  EXPECT_EQ(a.GetSpriteForMatchedPartnerLikeUnlike.Ask(true).texture->name, "like");
  EXPECT_EQ(a.GetSpriteForMatchedPartnerLikeUnlike.Ask(false).texture->name, "unlike");
  EXPECT_EQ(a.GetHindiFont.Ask(), FontHandle::HindiRegular());
  // Counts publications of the profile action, so the test sees whether a click was passed on
  // without opening the profile itself.
  auto& opened = refs.services->AddComponent<PublicationCounter>(
      ActionManager::Get().OnMatchedPlayerProfileBtnClick);
  // The first click falls in a bot game and publishes nothing; the second, with the flag off,
  // publishes once. Hence a count of 1 after two clicks.
  StaticData::isPlayingWithBot = true;
  refs.uiManager->OnMatchedPlayerProfileClick();
  StaticData::isPlayingWithBot = false;
  refs.uiManager->OnMatchedPlayerProfileClick();
  EXPECT_EQ(opened.count, 1);
}

TEST_F(PanelManagerTest, AKeyMissingFromTheListIsIgnored) {
  Start();
  auto& list = refs.services->GetComponent<UIPanelsHandler>()->uIPanelsList;
  // The enum value is used as the index, which relies on the list being in enum order. Erasing
  // shifts the later entries, so a lookup by position would now hit another panel.
  list.erase(list.begin() + int(UIPanelEnum::GameFAQPanel));
  // Opening the absent key must do nothing, and the two queries below answer false and null.
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::GameFAQPanel);
  EXPECT_FALSE(ActionManager::Get().CheckIfUIPanelIsEnabled.Ask(UIPanelEnum::GameFAQPanel));
  EXPECT_EQ(ActionManager::Get().GetUIPanelObject.Ask(UIPanelEnum::GameFAQPanel), nullptr);
}

using StatusPanelTest = SceneFixture;

TEST_F(StatusPanelTest, EachPanelTakesTheOwnLanguageAtEveryOpening) {
  // A panel, one label in it with its text in both languages, and the font that the Hindi text
  // uses, which is regular for one panel and bold for the others.
  struct Case {
    UIPanelEnum panel;
    const char* label;
    const char* english;
    const char* hindi;
    FontHandle hindiFont;
  };
  const Case cases[] = {
      {UIPanelEnum::InternetConnectionPanel, "InternetConnectionPanel/Card/noInternetTxt",
       "No Internet!", "इंटरनेट कनेक्शन नहीं है!", FontHandle::HindiBold()},
      {UIPanelEnum::BadNetworkConnectionPanel,
       "BadNetworkConnectionPanel/Card/tryAgainBtn/tryAgainBtnTxt", "Try Again", "पुनः प्रयास करें",
       FontHandle::HindiBold()},
      {UIPanelEnum::ServerDisconnected, "ServerDisconnected/Card/serverReconnectingAlertTxt",
       "Reconnecting server...", "सर्वर कनेक्ट कर रहा है...", FontHandle::HindiRegular()},
      {UIPanelEnum::DataLoadingPanel, "DataLoadingPanel/loadingTxt", "Loading.", "लोड हो रहा है.",
       FontHandle::HindiBold()},
  };
  Start();  // no "userConnect" yet: the language is not known
  auto& a = ActionManager::Get();
  // Each panel is opened in English, Hindi and English again; the third opening shows that neither
  // the Hindi text nor its font sticks.
  for (const Case& c : cases) {
    Game().playerDataObject.selectedLanguage = EnumSelectedLanguage::English;
    a.OnEnableOneUIPanel.Publish(c.panel);
    EXPECT_EQ(TextAt(c.label), c.english);
    // Closed before the language changes, because opening an already open panel does not activate
    // it and so would not refresh the text.
    a.OnDisableOneUIPanel.Publish(c.panel);
    Game().playerDataObject.selectedLanguage = EnumSelectedLanguage::Hindi;
    a.OnEnableOneUIPanel.Publish(c.panel);
    EXPECT_EQ(TextAt(c.label), c.hindi);
    EXPECT_EQ(LabelAt(c.label).Font(), c.hindiFont) << c.label;
    a.OnDisableOneUIPanel.Publish(c.panel);
    Game().playerDataObject.selectedLanguage = EnumSelectedLanguage::English;
    a.OnEnableOneUIPanel.Publish(c.panel);
    EXPECT_EQ(TextAt(c.label), c.english);
    // The English font must differ in family, not just in weight, from the Hindi one.
    EXPECT_FALSE(LabelAt(c.label).Font().families == c.hindiFont.families) << c.label;
    a.OnDisableOneUIPanel.Publish(c.panel);
  }
}

// A refusal may come before the language is known (the first connection) or after (a refused
// reconnection): the panel takes the own language each time it opens, and leads back to the app.
TEST_F(StatusPanelTest, TheRefusalTakesTheOwnLanguageEachTimeAndLeadsBackToTheApp) {
  Start();
  auto& a = ActionManager::Get();
  const std::string card = "ConnectionRefusedPanel/Card/";
  // No language has been set yet, and the panel falls back to English.
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::ConnectionRefusedPanel);
  EXPECT_EQ(TextAt(card + "connectionRefusedTxt"), "Could not join the game");
  EXPECT_EQ(TextAt(card + "backToAppBtn/backToAppBtnTxt"), "Back to the App");
  a.OnDisableOneUIPanel.Publish(UIPanelEnum::ConnectionRefusedPanel);
  // The change is made while the panel is closed; the next opening has to pick it up for title,
  // hint and button.
  Game().playerDataObject.selectedLanguage = EnumSelectedLanguage::Hindi;
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::ConnectionRefusedPanel);
  EXPECT_EQ(TextAt(card + "connectionRefusedTxt"), "गेम में शामिल नहीं हो सके");
  EXPECT_EQ(TextAt(card + "connectionRefusedHintTxt"), "कृपया ऐप से गेम फिर से खोलें");
  EXPECT_EQ(TextAt(card + "backToAppBtn/backToAppBtnTxt"), "ऐप पर वापस जाएँ");
  EXPECT_EQ(LabelAt(card + "connectionRefusedTxt").Font(), FontHandle::HindiBold());
  int exits = 0;
  struct ExitProbe {
    int* n;
    void On() { ++*n; }
  } probe{&exits};
  host.exitClicked.Subscribe<&ExitProbe::On>(&probe);
  // The button reaches the host directly, with no confirmation dialog in between.
  EXPECT_TRUE(Click(card + "backToAppBtn"));
  EXPECT_EQ(exits, 1);
  // Ends the subscription before the local probe goes out of scope.
  host.exitClicked.Unsubscribe<&ExitProbe::On>(&probe);
}

TEST_F(StatusPanelTest, BadNetworkButtonsCloseIt) {
  Start();
  for (const char* button :
       {"BadNetworkConnectionPanel/Card/tryAgainBtn", "BadNetworkConnectionPanel/Card/closeBtn"}) {
    // Opened anew for each button, since the click on the previous one closed the panel.
    ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::BadNetworkConnectionPanel);
    EXPECT_TRUE(Click(button)) << button;
    EXPECT_FALSE(PanelShown(UIPanelEnum::BadNetworkConnectionPanel)) << button;
  }
}

TEST_F(StatusPanelTest, LoadingDotsCycleEveryFifteenHundredthsAndRestartAtEachActivation) {
  Start();
  auto& a = ActionManager::Get();
  const char* label = "DataLoadingPanel/loadingTxt";
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::DataLoadingPanel);
  // The first text is read before any tick, so four ticks of 0.15 s give five entries: one, two,
  // three, one and two dots.
  std::vector<std::string> seen{TextAt(label)};
  for (int i = 0; i < 4; ++i) {
    scene->Tick(0.15f);
    seen.push_back(TextAt(label));
  }
  EXPECT_THAT(seen, ::testing::ElementsAre("Loading.", "Loading. .", "Loading. . .", "Loading.",
                                           "Loading. ."));
  // 0.1 s is less than a step of 0.15 s, so the two dots stay.
  scene->Tick(0.1f);
  EXPECT_EQ(TextAt(label), "Loading. .");  // not yet the next step
  // Closing and reopening starts again at one dot instead of going on from two, and the text is
  // right before the next tick.
  a.OnDisableOneUIPanel.Publish(UIPanelEnum::DataLoadingPanel);
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::DataLoadingPanel);
  EXPECT_EQ(TextAt(label), "Loading.");
}

// Minutes have no leading zero and seconds have two digits: 75 is one minute and 15 seconds,
// "1:15". Fractions are dropped, so 59.9 gives "0:59" and not "1:00", and negative times are held
// at "0:00".
TEST(Countdown, FormatTable) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {{75, "1:15"},   {9, "0:09"},  {5, "0:05"}, {600, "10:00"},
                        {59.9, "0:59"}, {60, "1:00"}, {0, "0:00"}, {-3, "0:00"}};
  for (const Case& c : cases) EXPECT_EQ(FormatCountdown(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace vg::testing
