#pragma once
// InputField: a single- or multi-line text entry. It takes the focus when pressed (or on
// Select()), loses it when something else is pressed, on Enter in single-line mode, on Escape or
// on Deselect(), and while it has the focus it receives the keyboard and text input.
//
// Notifications, all on the main loop and synchronous:
//   onSelect(text)        when it takes the focus
//   onDeselect(text)      when it loses it (also when it is disabled while focused)
//   onValueChanged(text)  after every change of the text, typed or set by SetText
//   onSubmit(text)        Enter in single-line mode, before the focus goes
//
// What is typed is shown literally: a member's "<b>" is not a tag.
#include <string>
#include <string_view>

#include "platform/ui/keys.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace vg {

class InputField : public Selectable, public PointerHandler {
 public:
  UiEvent<const std::string&> onSelect;
  UiEvent<const std::string&> onDeselect;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onSubmit;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // Limit in characters (code points); 0 is none.
  void SetCharacterLimit(int limit) { limit_ = limit; }
  void SetMultiLine(bool on) {
    multiLine_ = on;
    if (label_) label_->SetKeepsEndInView(!on);
  }

  // The label that shows the text and the graphic shown while the text is empty. A single-line
  // field's label keeps the end of a long text in view, where typing goes on.
  void SetTextComponent(Label* label);
  void SetPlaceholder(Graphic* placeholder);
  Label* TextComponent() const { return label_; }

  bool IsFocused() const { return focused_; }
  void Select();
  void Deselect();

  // Input while focused; ignored otherwise. Text is UTF-8 and may hold several characters.
  void TypeText(std::string_view utf8);
  void PressKey(Key key);

  bool OnPointerDown(const PointerEvent& e) override;

 protected:
  void OnDisable() override;
  void OnInteractableChanged() override;

 private:
  friend class EventSystem;
  void SetFocused(bool on);  // the EventSystem's side of Select and Deselect
  void Apply(std::string text, bool notify);
  void Show();

  std::string text_;
  int limit_ = 0;
  bool multiLine_ = false;
  bool focused_ = false;
  Label* label_ = nullptr;
  Graphic* placeholder_ = nullptr;
};

// Code points in a UTF-8 text, and the text without its last code point.
std::size_t CountCodePoints(std::string_view utf8);
void PopCodePoint(std::string& utf8);

}  // namespace vg
