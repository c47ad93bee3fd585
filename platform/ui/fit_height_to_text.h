#pragma once
// FitHeightToText: keeps its object as tall as the text of a label needs at the label's width,
// plus `padding`, so that a column of texts (a help page, a list) grows with the player's text
// size instead of cutting its texts. The label is the one on the object unless `label` names
// another (one that fills the object, say). It measures again only when the text, its drawn size or
// the width changes; a layout group around it places the grown object in the same frame.
#include <string>

#include "platform/scene/component.h"

namespace vg {

class FitHeightToText : public Component {
 public:
  float padding = 0;
  class Label* label = nullptr;

 protected:
  void Update() override;

 private:
  std::string measuredText_;
  float measuredSize_ = -1;
  float measuredWidth_ = -1;
};

}  // namespace vg
