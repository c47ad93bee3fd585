#pragma once
// FitHeightToText: its object's height follows what a label's text needs at the label's width,
// plus a margin, for texts that a layout group stacks (pages of help, the round result's texts, a
// verdict), so that a column grows with the player's text size instead of cutting its texts. The
// label is the one on the object unless `label` names another (one that fills the object, say).
// Measuring is a layout of the whole text, so it waits until the object is shown: a page nobody
// opens costs nothing, and start-up lays out only what the first screen shows. While shown it
// measures again only when the text, its style (the text size among it) or the width changed.
#include <string>

#include "platform/scene/component.h"
#include "platform/text/text_engine.h"

namespace vg {

class FitHeightToText : public Component {
 public:
  float margin = 4;
  class Label* label = nullptr;

 protected:
  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
  std::string text_;  // what the height was measured for
  TextStyle style_;
  float width_ = -1;
};

}  // namespace vg
