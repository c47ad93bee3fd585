/*
 * Steps through a row of help pages, one at x 0 and the others parked to its left or right. Slide
 * starts two tweens, one taking the active page out and one bringing its neighbour in, and changes
 * the active index at once; the tweens' completion callbacks then give the new page its scroll bar
 * and the buttons their state. OnDisable stops both tweens and goes back to the first page, so
 * OnEnable has only page 0 to prepare.
 */
#include "screens/faq_panel.h"

#include "core/action_manager.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "screens/localized.h"

namespace vg {
namespace {
const LocalizedText TITLE{"Game FAQ", "गेम FAQ"};
const LocalizedText NEXT{"Next", "अगला"};
const LocalizedText PREVIOUS{"Previous", "पिछला"};
constexpr std::size_t PREVIOUS_BUTTON = 0;
constexpr std::size_t NEXT_BUTTON = 1;
}  // namespace

// [SECTION] BilingualContent

void BilingualContent::OnEnable() {
  // Asked again at each opening; the two bodies get opposite states, so one language shows at a
  // time.
  const bool hindiShown = OwnLanguageIsHindi();
  if (english) english->SetActive(!hindiShown);
  if (hindi) hindi->SetActive(hindiShown);
}

// [SECTION] GameFAQContentHandler

void GameFAQContentHandler::ManageScrollBar(bool enableScrollBar) {
  log::TraceIf(isLogsEnable, "GameFAQContentHandler",
               std::string("-> ManageScrollBar ") + (enableScrollBar ? "true" : "false"));
  if (!contentScrollBar) return;
  if (enableScrollBar) {
    contentScrollBar->Object().SetActive(true);
    if (contentScrollRect) contentScrollRect->SetVerticalScrollbar(contentScrollBar);
    contentScrollBar->SetValue(1);
  } else {
    // Detached only if the view still holds this very bar; a different bar stays in place.
    if (contentScrollRect && contentScrollRect->VerticalScrollbar() == contentScrollBar)
      contentScrollRect->SetVerticalScrollbar(nullptr);
    contentScrollBar->Object().SetActive(false);
  }
}

// [SECTION] GameFAQPanelHandler

GameFAQContentHandler* GameFAQPanelHandler::Page(int index) const {
  // Null marks the end of the row, which is how Slide stops at the first and last page. The check
  // is made on the int, since -1 cast to size_t would become a huge index.
  if (index < 0 || index >= static_cast<int>(fAQContentList.size())) return nullptr;
  return fAQContentList[static_cast<std::size_t>(index)];
}

void GameFAQPanelHandler::SetButtonInteractable(std::size_t index, bool on) {
  if (index < fAQNavigationButtonsList.size() && fAQNavigationButtonsList[index])
    fAQNavigationButtonsList[index]->SetInteractable(on);
}

void GameFAQPanelHandler::SetNavigationInteractable(bool on) {
  for (std::size_t i = 0; i < fAQNavigationButtonsList.size(); ++i) SetButtonInteractable(i, on);
}

void GameFAQPanelHandler::OnEnable() {
  if (fAQContentActive == 0) {
    SetButtonInteractable(PREVIOUS_BUTTON, false);
    if (GameFAQContentHandler* first = Page(0)) first->ManageScrollBar(true);
  }
  // With a single page there is nowhere to go.
  if (fAQContentList.size() < 2) SetButtonInteractable(NEXT_BUTTON, false);
}

void GameFAQPanelHandler::OnDisable() {
  // A slide still running would carry a page across the reset.
  if (outgoing_) outgoing_->Kill();
  if (incoming_) incoming_->Kill();
  outgoing_.reset();
  incoming_.reset();
  fAQContentActive = 0;
  SetButtonInteractable(PREVIOUS_BUTTON, false);
  // Turned on whatever the number of pages; OnEnable turns it off again when there are fewer than
  // two.
  SetButtonInteractable(NEXT_BUTTON, true);
  // All pages are parked on the right first, then the first is brought back. With three pages and
  // 1080 they end at 0, 1080 and 1080.
  for (GameFAQContentHandler* page : fAQContentList) {
    if (!page) continue;
    page->ManageScrollBar(false);
    if (page->contentRectTransform)
      page->contentRectTransform->Rect().SetAnchoredPosition({transitionXPositionValue, 0});
  }
  if (GameFAQContentHandler* first = Page(0); first && first->contentRectTransform)
    first->contentRectTransform->Rect().SetAnchoredPosition({0, 0});
}

void GameFAQPanelHandler::OnClickTutorialNavigationBtn(const std::string& previousOrNext) {
  log::TraceIf(isLogsEnable, "GameFAQPanelHandler",
               "-> OnClickTutorialNavigationBtn " + previousOrNext);
  if (previousOrNext == "Next")
    Slide(+1);
  else if (previousOrNext == "Previous")
    Slide(-1);
}

void GameFAQPanelHandler::Slide(int step) {
  if (outgoing_ && outgoing_->IsPlaying()) return;  // the buttons are off during a slide anyway
  GameFAQContentHandler* current = Page(fAQContentActive);
  GameFAQContentHandler* coming = Page(fAQContentActive + step);
  if (!current || !coming || !current->contentRectTransform || !coming->contentRectTransform)
    return;
  const int last = static_cast<int>(fAQContentList.size()) - 1;
  auto& tweens = Tweens::Of(GetScene());

  current->ManageScrollBar(false);
  if (step > 0 && fAQContentActive == 0) SetButtonInteractable(PREVIOUS_BUTTON, true);
  if (step < 0 && fAQContentActive == last) SetButtonInteractable(NEXT_BUTTON, true);
  // Moved before the tweens end, so the callbacks below compare the new page's index.
  fAQContentActive += step;
  incoming_ = tweens.AnchorX(*coming->contentRectTransform, 0, contentTransitionTime);
  incoming_->SetSnapping(true).OnComplete([coming] { coming->ManageScrollBar(true); });
  SetNavigationInteractable(false);
  // The old page leaves against the step. With 1080, Next sends it to -1080 and Previous to +1080,
  // the side from which it can be fetched again.
  outgoing_ =
      tweens.AnchorX(*current->contentRectTransform,
                     -static_cast<float>(step) * transitionXPositionValue, contentTransitionTime);
  // Both buttons come on, then the one with nowhere to go goes off. With three pages, arriving at
  // index 2 turns Next off and arriving at 0 turns Previous off.
  outgoing_->SetSnapping(true).OnComplete([this, last] {
    SetNavigationInteractable(true);
    if (fAQContentActive == last) SetButtonInteractable(NEXT_BUTTON, false);
    if (fAQContentActive == 0) SetButtonInteractable(PREVIOUS_BUTTON, false);
  });
}

void GameFAQPanelHandler::OnCloseBtnClick() {
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameFAQPanel);
}

void GameFAQPanelHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({gameFAQPanelTitleTxt, nextBtnTxt, previousTxt});
  if (gameFAQPanelTitleTxt) gameFAQPanelTitleTxt->SetText(TITLE.hindi);
  if (nextBtnTxt) nextBtnTxt->SetText(NEXT.hindi);
  if (previousTxt) previousTxt->SetText(PREVIOUS.hindi);
}

}  // namespace vg
