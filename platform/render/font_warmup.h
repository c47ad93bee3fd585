#pragma once
// FontWarmup: the font sizes of every label of the scene, shown or not, warmed one a frame, so
// that the first showing of a panel does not wait for Pango to load fonts at its sizes (see
// TextEngine::Warm). The renderer steps it after each frame from the second one on: the first
// frame, on which the start-up waits, does nothing more. The labels are read again whenever the
// output's scale changes, since the sizes Pango loads are pixel sizes.
#include <cstddef>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/text/font.h"

namespace vg {

class FontWarmup {
 public:
  // Warms at most one size not warmed before; true while some are left.
  bool Step(GameObject& root, float scale);
  std::size_t Left() const { return pending_.size() - next_; }
  // Every size of the labels read at the last scale is warm (false before the first Step).
  bool Finished() const { return scale_ != 0 && next_ >= pending_.size(); }

 private:
  struct Size {
    FontHandle font;
    float size;
  };
  void Collect(GameObject& object);

  std::vector<Size> pending_;
  std::size_t next_ = 0;
  float scale_ = 0;
};

}  // namespace vg
