/*
 * Holds an editable string and mirrors it into a label and a placeholder. Typed text and keys
 * build a new string and pass it through SetText to Apply, which stores it, refreshes the display
 * and then notifies. Focus takes a round trip: Select and Deselect ask the EventSystem, and
 * SetFocused records the result and raises the events.
 */
#include "platform/ui/input_field.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"

namespace vg {

std::size_t CountCodePoints(std::string_view s) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
  // points: C3 A9 adds one, for C3.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

void PopCodePoint(std::string& s) {
  // Drops continuation bytes from the end until a lead or ASCII byte has gone too; an empty string
  // stays empty.
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) return;
  }
}

void InputField::Apply(std::string text, bool notify) {
  // An equal text ends here, so setting the same value again raises no event.
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) {
  Apply(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
  Apply(std::move(text), false);
}

void InputField::SetTextComponent(Label* label) {
  label_ = label;
  if (label_) label_->SetKeepsEndInView(!multiLine_);
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::Show() {
  if (label_) label_->SetText(text_);
  if (placeholder_) placeholder_->Object().SetActive(text_.empty());
}

void InputField::Select() {
  if (CanUse()) EventSystem::Of(GetScene()).SetFocus(this);
}

void InputField::Deselect() {
  if (focused_) EventSystem::Of(GetScene()).SetFocus(nullptr);
}

void InputField::SetFocused(bool on) {
  if (on == focused_) return;
  // Set before the events run, so a listener that calls Deselect() from onDeselect finds the field
  // already unfocused and does not recurse.
  focused_ = on;
  SetSelected(on);
  if (on)
    onSelect.Invoke(text_);
  else
    onDeselect.Invoke(text_);
}

void InputField::TypeText(std::string_view utf8) {
  if (!focused_ || utf8.empty()) return;
  // Edits a copy, so one call raises at most one onValueChanged however many characters it brings.
  std::string next = text_;
  for (std::size_t i = 0; i < utf8.size();) {
    // One code point at a time, so the limit never cuts one in half.
    std::size_t len = 1;
    while (i + len < utf8.size() && (static_cast<unsigned char>(utf8[i + len]) & 0xC0) == 0x80)
      ++len;
    const std::string_view cp = utf8.substr(i, len);
    i += len;
    // A single-line field drops the newline and keeps the rest: "a\nb" adds "ab".
    if (cp == "\n" && !multiLine_) continue;
    // With a limit of 5 and four characters present, typing "xy" adds x and stops at y.
    if (limit_ > 0 && CountCodePoints(next) >= static_cast<std::size_t>(limit_)) break;
    next += cp;
  }
  SetText(std::move(next));
}

void InputField::PressKey(Key key) {
  if (!focused_) return;
  switch (key) {
    case Key::Backspace: {
      std::string next = text_;
      PopCodePoint(next);
      SetText(std::move(next));
      break;
    }
    case Key::Enter:
      if (multiLine_) {
        TypeText("\n");
      } else {
        onSubmit.Invoke(text_);
        Deselect();
      }
      break;
    case Key::Escape:
      Deselect();
      break;
    default:
      break;  // the caret always stays at the end
  }
}

bool InputField::OnPointerDown(const PointerEvent&) {
  Select();
  return true;
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Deselect();
}

void InputField::OnInteractableChanged() {
  if (!Interactable()) Deselect();
}

}  // namespace vg
