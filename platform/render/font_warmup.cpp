#include "platform/render/font_warmup.h"

#include "platform/text/rich_text.h"
#include "platform/text/text_engine.h"
#include "platform/ui/label.h"

namespace vg {

bool FontWarmup::Step(GameObject& root, float scale) {
  if (scale != scale_) {
    scale_ = scale;
    pending_.clear();
    next_ = 0;
    Collect(root);
  }
  while (next_ < pending_.size()) {
    const Size& s = pending_[next_++];
    if (TextEngine::Instance().Warm(s.font, s.size, scale_)) break;
  }
  return next_ < pending_.size();
}

void FontWarmup::Collect(GameObject& object) {
  if (const Label* label = object.GetComponent<Label>()) {
    // Warmed at the sizes drawn: at the player's text size, above the floor.
    const float growth = label->Style().growth;
    auto drawn = [growth](float size) { return DrawnTextSize(size, growth); };
    pending_.push_back({label->Font(), drawn(label->FontSize())});
    // The sizes and weights its own tags ask for are loaded too.
    if (label->RichText()) {
      FontHandle bold = label->Font();
      bold.bold = true;
      for (const StyleSpan& span : ParseRichText(label->Text(), label->FontSize()).spans) {
        if (span.kind == StyleSpan::Kind::Size)
          pending_.push_back({label->Font(), drawn(span.size)});
        if (span.kind == StyleSpan::Kind::Bold)
          pending_.push_back({bold, drawn(label->FontSize())});
      }
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i));
}

}  // namespace vg
