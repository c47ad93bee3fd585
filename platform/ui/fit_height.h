#pragma once
// FitHeightToText: its object's height follows what its label's text needs at the object's width,
// plus a margin, for texts of a fixed width that a layout group stacks (pages of help). Measuring
// is a layout of the whole text, so it waits until the object is shown: a page nobody opens costs
// nothing, and start-up lays out only what the first screen shows. Shown again, it measures again
// only if the text, its style or the width changed.
#include <string>

#include "platform/scene/component.h"
#include "platform/text/text_engine.h"

namespace vg {

class FitHeightToText : public Component {
 public:
  float margin = 4;

 protected:
  void OnEnable() override;

 private:
  std::string text_;  // what the height was measured for
  TextStyle style_;
  float width_ = -1;
};

}  // namespace vg
