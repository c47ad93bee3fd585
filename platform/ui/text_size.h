#pragma once
// TextSize: the player's text size, by which every label of the scene grows (how a size grows by
// it is DrawnTextSize's, in platform/text/text_engine.h). Labels lay their texts out again at the
// next drawing after it changes; layouts that measure texts follow.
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
