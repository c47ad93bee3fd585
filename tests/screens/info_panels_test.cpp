// The help overlays: FAQ paging and its scroll bars, the disclaimer, and their header buttons.
#include "platform/ui/scroll_rect.h"
#include "screens/faq_panel.h"
#include "tests/screens/game_over_fixture.h"

namespace vg::testing {
namespace {

constexpr const char* FAQ = "GameFAQPanel";

struct FaqTest : GameOverFixture {
  // Both Get and GetComponent are dereferenced unchecked, so the scene must already hold the panel
  // and its handler.
  GameFAQPanelHandler& Faq() { return *Get(FAQ).GetComponent<GameFAQPanelHandler>(); }
  void OpenFaq() {
    ASSERT_TRUE(ClickIn("PairMatchingPanel", "faqBtn"));
    Frames(1);
  }
  // Page objects are numbered from 1 while ActivePage counts from 0: PageX(1) is the position of
  // the page that ActivePage calls 0.
  float PageX(int page) {
    return Named(FAQ, "FAQPage" + std::to_string(page)).Rect().AnchoredPosition().x;
  }
  bool Previous() const { return InteractableIn(FAQ, "previousBtn"); }
  bool Next() const { return InteractableIn(FAQ, "nextBtn"); }
  int Pages() { return static_cast<int>(Faq().fAQContentList.size()); }
  // Presses Next or Previous and lets the slide finish.
  void Page(const char* button) {
    // A failed ASSERT in a helper returns from the helper alone, so the calling test carries on
    // and may report further failures after this one.
    ASSERT_TRUE(ClickIn(FAQ, button));
    // The extra tenth of a second makes sure the slide has ended. Both buttons are off while it
    // runs, so a second Page call made too early would have nothing to press.
    Seconds(Faq().contentTransitionTime + 0.1f);
  }
  const Scrollbar& BarOf(int page) {
    return *Named(FAQ, "FAQPage" + std::to_string(page))
                .Find("contentScrollBar")
                ->GetComponent<Scrollbar>();
  }
};

TEST_F(FaqTest, PagesSlideOneWayAndTheButtonsAreOffDuringTheSlide) {
  StartAsEnglishPlayer();
  OpenFaq();
  // Three pages are the least this test can use: it reads PageX(3), and Next must still be on
  // after the first move.
  ASSERT_GE(Pages(), 3);
  EXPECT_FALSE(Previous());
  EXPECT_TRUE(Next());
  ASSERT_TRUE(ClickIn(FAQ, "nextBtn"));
  Seconds(Faq().contentTransitionTime / 2);
  EXPECT_FALSE(Previous());
  EXPECT_FALSE(Next());
  // Halfway through, page 1 must lie strictly between its start at 0 and its end on the left,
  // which shows that it slides and does not jump.
  EXPECT_GT(PageX(1), -Faq().transitionXPositionValue);
  EXPECT_LT(PageX(1), 0);
  EXPECT_EQ(PageX(1), std::round(PageX(1))) << "whole units";
  Seconds(Faq().contentTransitionTime / 2 + 0.1f);
  EXPECT_EQ(Faq().ActivePage(), 1);
  // At rest, pages already passed are parked at -1080, the active one is at 0 and those still to
  // come wait at 1080.
  EXPECT_FLOAT_EQ(PageX(1), -1080);
  EXPECT_FLOAT_EQ(PageX(2), 0);
  EXPECT_FLOAT_EQ(PageX(3), 1080);
  EXPECT_TRUE(Previous());
  EXPECT_TRUE(Next());
  Page("previousBtn");
  EXPECT_EQ(Faq().ActivePage(), 0);
  EXPECT_FLOAT_EQ(PageX(1), 0);
  EXPECT_FLOAT_EQ(PageX(2), 1080);
  EXPECT_FALSE(Previous());
  EXPECT_TRUE(Next());
}

TEST_F(FaqTest, NextOnTheSecondToLastPageLeavesNextOff) {
  StartAsEnglishPlayer();
  OpenFaq();
  // Pages() - 1 presses go from index 0 to the last one: with four pages, three presses end at
  // index 3.
  for (int i = 0; i < Pages() - 1; ++i) Page("nextBtn");
  EXPECT_EQ(Faq().ActivePage(), Pages() - 1);
  EXPECT_FALSE(Next());
  EXPECT_TRUE(Previous());
  // Calling the handler directly bypasses the button, so its being off cannot be what keeps the
  // page in place.
  Faq().OnClickTutorialNavigationBtn("next");  // only the exact words move
  Faq().OnClickTutorialNavigationBtn("Next");
  Frames(2);
  EXPECT_EQ(Faq().ActivePage(), Pages() - 1);
}

TEST_F(FaqTest, ReopeningStartsAtTheFirstPageEvenWhenClosedMidSlide) {
  StartAsEnglishPlayer();
  OpenFaq();
  Page("nextBtn");
  Page("nextBtn");
  EXPECT_EQ(Faq().ActivePage(), 2);
  // This starts a slide from the third page to a fourth, so the test needs an FAQ of at least four
  // pages. The panel is then closed before that slide can finish.
  ASSERT_TRUE(ClickIn(FAQ, "nextBtn"));
  Frames(5);
  ASSERT_TRUE(ClickIn(FAQ, "closeBtn"));
  EXPECT_FALSE(PanelShown(UIPanelEnum::GameFAQPanel));
  Seconds(1.5f);  // a slide left running would move the parked pages now
  // Closing puts every later page back at the right and page 1 at the centre, even the pages that
  // had already moved left.
  for (int page = 2; page <= Pages(); ++page) EXPECT_FLOAT_EQ(PageX(page), 1080) << page;
  EXPECT_FLOAT_EQ(PageX(1), 0);
  OpenFaq();
  EXPECT_EQ(Faq().ActivePage(), 0);
  EXPECT_FALSE(Previous());
  EXPECT_TRUE(Next());
  EXPECT_TRUE(BarOf(1).Object().ActiveSelf());
}

TEST_F(FaqTest, OnlyThePageOnScreenHasItsScrollBarAndItStartsAtTheTop) {
  StartAsEnglishPlayer();
  OpenFaq();
  ScrollRect* first = Named(FAQ, "FAQPage1").GetComponent<ScrollRect>();
  // Pointers are compared, so this must be page 1's own bar and not merely one that looks the
  // same.
  EXPECT_EQ(first->VerticalScrollbar(), &BarOf(1));
  EXPECT_FLOAT_EQ(BarOf(1).Value(), 1);
  // Without this check the test could pass on a page too short to scroll, where the bar's position
  // would mean little.
  ASSERT_GT(first->ScrollRange().y, 0) << "the first page is longer than its view";
  ASSERT_TRUE(ClickIn(FAQ, "nextBtn"));
  // The old bar has to be gone as soon as Next is pressed, before the slide time has run.
  EXPECT_EQ(first->VerticalScrollbar(), nullptr);
  EXPECT_FALSE(BarOf(1).Object().ActiveSelf());
  EXPECT_FALSE(BarOf(2).Object().ActiveSelf()) << "attached when the page arrives";
  Seconds(Faq().contentTransitionTime + 0.1f);
  EXPECT_TRUE(BarOf(2).Object().ActiveSelf());
  EXPECT_EQ(Named(FAQ, "FAQPage2").GetComponent<ScrollRect>()->VerticalScrollbar(), &BarOf(2));
  EXPECT_FLOAT_EQ(BarOf(2).Value(), 1);
}

TEST_F(FaqTest, ASinglePageFaqHasNowhereToGo) {
  StartAsEnglishPlayer();
  // The list is cut before the panel opens, since opening decides which buttons are on. With one
  // page, the first is also the last and both stay off.
  Faq().fAQContentList.resize(1);
  OpenFaq();
  EXPECT_FALSE(Next());
  EXPECT_FALSE(Previous());
}

TEST_F(FaqTest, InHindiTheCaptionsAndTheHindiBodyShow) {
  StartAsHindiPlayer();
  OpenFaq();
  EXPECT_EQ(TextIn(FAQ, "gameFAQPanelTitleTxt"), "गेम FAQ");
  EXPECT_EQ(TextIn(FAQ, "nextBtnTxt"), "अगला");
  EXPECT_EQ(TextIn(FAQ, "previousTxt"), "पिछला");
  // The games go by the names the games give themselves.
  std::string text;
  for (int page = 1; page <= Pages(); ++page) {
    GameObject& content = *Named(FAQ, "FAQPage" + std::to_string(page)).Find("Content");
    EXPECT_TRUE(content.Find("HindiContent")->ActiveSelf()) << page;
    EXPECT_FALSE(content.Find("EnglishContent")->ActiveSelf()) << page;
    GameObject& hindi = *content.Find("HindiContent");
    // Only labels on direct children are gathered. The line break after each text lets the search
    // below recognise a name that ends a label.
    for (std::size_t i = 0; i < hindi.ChildCount(); ++i)
      if (const Label* l = hindi.Child(i).GetComponent<Label>()) text += l->Text() + "\n";
  }
  for (const char* name : {"हाँ या नहीं", "टिकोरा", "ग्लिफारा"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
  // The space or line break after the first two keeps them from matching a longer word with the
  // same beginning. The third differs from the accepted spelling by a single dot, which a byte
  // search tells apart.
  for (const char* other : {"हाँ या ना ", "हाँ या ना\n", "ग्लिफ़ारा"})
    EXPECT_EQ(text.find(other), std::string::npos) << other;
}

TEST_F(FaqTest, TheDisclaimerOpensAtTheTopWithItsBarAndClosesWithoutIt) {
  StartAsEnglishPlayer();
  ASSERT_TRUE(ClickIn("PairMatchingPanel", "disclaimerBtn"));
  Frames(2);
  constexpr const char* PANEL = "GameDisclaimerPanel";
  ScrollRect* view = Named(PANEL, "gameDisclaimerScrollRect").GetComponent<ScrollRect>();
  Scrollbar* bar = Named(PANEL, "gameDisclaimerScrollBar").GetComponent<Scrollbar>();
  EXPECT_EQ(view->VerticalScrollbar(), bar);
  ASSERT_GT(view->ScrollRange().y, 0);
  // Moving the bar away from the top gives the check after reopening a meaning: a value of 1 then
  // has to come from a reset.
  bar->SetValue(0);  // read to the end
  ASSERT_TRUE(ClickIn(PANEL, "closeBtn"));
  EXPECT_FALSE(PanelShown(UIPanelEnum::GameDisclaimerPanel));
  // Closing detaches the bar from the view, so reopening has to attach it again.
  EXPECT_EQ(view->VerticalScrollbar(), nullptr);
  ASSERT_TRUE(ClickIn("PairMatchingPanel", "disclaimerBtn"));
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);
  EXPECT_TRUE(PanelShown(UIPanelEnum::PairMatchingPanel)) << "opened over the pairing screen";
}

}  // namespace
}  // namespace vg::testing
