#pragma once
// TextSize: the player's text size, by which every label of the scene grows. Labels lay their
// texts out again at the next drawing after it changes; layouts that measure texts follow.
//
// Text grows by the factor up to the size of a heading, and larger text by what a heading grows
// by, as phones' nonlinear font scaling does: display text is legible already and has the least
// room to grow, body text needs the growth most.
#include <algorithm>

#include "platform/scene/scene.h"

namespace vg {

class TextSize final : public SceneService {
 public:
  // The sizes a player can choose, and their factors.
  enum class Choice { Normal, Large, Largest };
  static constexpr float FactorOf(Choice c) {
    return c == Choice::Largest ? 1.3f : c == Choice::Large ? 1.15f : 1.f;
  }

  explicit TextSize(Scene& scene) : scene_(scene) {}
  static TextSize& Of(Scene& scene) { return scene.Service<TextSize>(); }

  Choice Chosen() const { return choice_; }
  float Factor() const { return FactorOf(choice_); }
  // The size at which text of `size` (canvas units) is drawn.
  float Grown(float size) const {
    return size + (Factor() - 1) * std::min(size, FULL_GROWTH_UP_TO);
  }
  static constexpr float FULL_GROWTH_UP_TO = 56;
  void Choose(Choice choice) {
    if (choice == choice_) return;
    choice_ = choice;
    scene_.MarkVisualChange();
  }

 private:
  Scene& scene_;
  Choice choice_ = Choice::Normal;
};

}  // namespace vg
