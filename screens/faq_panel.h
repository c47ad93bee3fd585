#pragma once
// The help overlays' pages.
//
// [SECTION] BilingualContent     a body written in both languages, showing the own one
// [SECTION] GameFAQContentHandler one FAQ page: a vertical scroll view
// [SECTION] GameFAQPanelHandler   the pages, slid in and out by Previous and Next
#include <string>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/scene/component.h"

namespace vg {

class Button;
class Image;
class Label;
class ScrollRect;
class Scrollbar;

// [SECTION] BilingualContent

// The FAQ pages and the disclaimer are content of their panels, written in both languages; each
// opening shows the body of the own language.
class BilingualContent : public Component {
 public:
  GameObject* english = nullptr;
  GameObject* hindi = nullptr;

 protected:
  void OnEnable() override;
};

// [SECTION] GameFAQContentHandler

class GameFAQContentHandler : public Component {
 public:
  bool isLogsEnable = false;
  GameObject* contentRectTransform = nullptr;  // the page, moved by its anchored x
  ScrollRect* contentScrollRect = nullptr;
  Image* contentScrollBarImage = nullptr;
  Image* contentScrollBarHandleImage = nullptr;
  Scrollbar* contentScrollBar = nullptr;

  GameObject* ContentRectTransform() const { return contentRectTransform; }
  void SetContentRectTransform(GameObject* value) { contentRectTransform = value; }
  ScrollRect* ContentScrollRect() const { return contentScrollRect; }
  void SetContentScrollRect(ScrollRect* value) { contentScrollRect = value; }
  Image* ContentScrollBarImage() const { return contentScrollBarImage; }
  void SetContentScrollBarImage(Image* value) { contentScrollBarImage = value; }
  Image* ContentScrollBarHandleImage() const { return contentScrollBarHandleImage; }
  void SetContentScrollBarHandleImage(Image* value) { contentScrollBarHandleImage = value; }
  Scrollbar* ContentScrollBar() const { return contentScrollBar; }
  void SetContentScrollBar(Scrollbar* value) { contentScrollBar = value; }

  // True gives the page's scroll view its bar, at the top of the page; false takes it away and
  // hides it.
  void ManageScrollBar(bool enableScrollBar);
};

// [SECTION] GameFAQPanelHandler

class GameFAQPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  std::vector<GameFAQContentHandler*> fAQContentList;  // in reading order
  std::vector<Button*> fAQNavigationButtonsList;       // 0 Previous, 1 Next
  float contentTransitionTime = 1;
  float transitionXPositionValue = 1080;  // a parked page: + not yet read, - already read
  Label* gameFAQPanelTitleTxt = nullptr;
  Label* nextBtnTxt = nullptr;
  Label* previousTxt = nullptr;

  // "Previous" or "Next"; anything else does nothing.
  void OnClickTutorialNavigationBtn(const std::string& previousOrNext);
  void OnCloseBtnClick();
  int ActivePage() const { return fAQContentActive; }

 protected:
  void Awake() override { SetHindiFontOnTextComponent(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Slide(int step);
  void SetNavigationInteractable(bool on);
  void SetButtonInteractable(std::size_t index, bool on);
  GameFAQContentHandler* Page(int index) const;
  void SetHindiFontOnTextComponent();

  int fAQContentActive = 0;
  FloatTweenRef outgoing_, incoming_;
};

}  // namespace vg
