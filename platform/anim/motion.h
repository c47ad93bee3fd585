#pragma once
// Motion: whether the player asked for less motion. While it is reduced, tweens with a springy
// curve (out-bounce, out-elastic, out-back) show their end value at once and fade their object in
// over FADE_SECONDS instead, still taking their whole duration, so whatever waits for them waits
// as long; effects that shake or pulse keep still; screens stop what moves for long by itself.
#include "platform/scene/scene.h"

namespace vg {

class Motion final : public SceneService {
 public:
  static constexpr float FADE_SECONDS = 0.2f;

  explicit Motion(Scene& scene) : scene_(scene) {}
  static Motion& Of(Scene& scene) { return scene.Service<Motion>(); }

  bool Reduced() const { return reduced_; }
  void SetReduced(bool on) {
    if (on == reduced_) return;
    reduced_ = on;
    scene_.MarkVisualChange();
  }

 private:
  Scene& scene_;
  bool reduced_ = false;
};

}  // namespace vg
