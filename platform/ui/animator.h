#pragma once
// Animator: visible effects switched by the component's enabled flag and by boolean parameters.
//
//   auto& a = box.AddComponent<Animator>();
//   a.AddState({"correctAnswer", AnimatorEffectKind::Pulse});
//   a.AddState({"incorrectAnswer", AnimatorEffectKind::Shake, Color::Hex(0xE53935)});
//   a.SetBool("correctAnswer", true);   // the box pulses while the animator is enabled
//
// A state plays while the animator is enabled and its parameter is true (a state with no
// parameter plays whenever the animator is enabled). Effects apply when the object is drawn, as a
// scale about its pivot, an offset and a tint of its own graphics, so they never fight the tweens
// or the layout over the rectangle. With reduced motion (platform/anim/motion.h) pulses and shakes
// keep still and only tints play. As in the game engines the screens were designed for, an
// animator that is disabled forgets its parameters.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace vg {

enum class AnimatorEffectKind : unsigned char { Pulse, Tint, Shake };

struct AnimatorState {
  std::string parameter;  // empty: plays whenever the animator is enabled
  AnimatorEffectKind kind = AnimatorEffectKind::Pulse;
  Color tint{1, 1, 1, 1};  // multiplied into the object's graphics while the state plays
  float amplitude =
      0;  // Pulse: extra scale at the peak (0 picks 0.12); Shake: canvas units (0 picks 18)
  float period = 0.6f;  // seconds per cycle
  float duration = 0;   // seconds; 0 loops for as long as the state plays
};

struct AnimatorEffect {
  Vec2 scale{1, 1};
  Vec2 offset{};
  Color tint{1, 1, 1, 1};
};

class Animator : public Component {
 public:
  void AddState(AnimatorState state);

  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  const std::map<std::string, bool, std::less<>>& Parameters() const { return params_; }

  // What the playing states add up to now; nothing while disabled.
  AnimatorEffect CurrentEffect() const;
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Playing {
    AnimatorState state;
    bool on = false;
    float time = 0;
  };
  bool Wanted(const Playing& p) const;
  void Refresh();

  std::vector<Playing> states_;
  std::map<std::string, bool, std::less<>> params_;
};

}  // namespace vg
