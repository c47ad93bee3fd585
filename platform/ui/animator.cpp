/*
 * Turns boolean parameters and the enabled flag into a scale, an offset and a tint. Changes to
 * either go through Refresh, which switches states on or off; Update advances the clocks of those
 * that are on, and CurrentEffect computes the combined look from these clocks without changing
 * them.
 */
#include "platform/ui/animator.h"

#include <cmath>
#include <numbers>

#include "platform/anim/motion.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace vg {

void Animator::AddState(AnimatorState state) {
  if (state.amplitude == 0)
    state.amplitude = state.kind == AnimatorEffectKind::Shake ? 18.f : 0.12f;
  states_.push_back(Playing{std::move(state)});
  // A state without a parameter has no later SetBool to start it, so it must be checked now.
  Refresh();
}

bool Animator::Wanted(const Playing& p) const {
  if (!IsActiveAndEnabled()) return false;
  return p.state.parameter.empty() || GetBool(p.state.parameter);
}

void Animator::Refresh() {
  bool changed = false;
  for (Playing& p : states_) {
    const bool want = Wanted(p);
    if (want == p.on) continue;
    p.on = want;
    // Only a switch resets the clock, so a state already playing isn't restarted when another one
    // changes.
    p.time = 0;
    changed = true;
  }
  if (changed) Object().MarkVisualChange();
}

void Animator::SetBool(std::string_view parameter, bool value) {
  auto it = params_.find(parameter);
  if (it == params_.end()) it = params_.emplace(std::string(parameter), false).first;
  if (it->second == value) return;
  it->second = value;
  Refresh();
}

bool Animator::GetBool(std::string_view parameter) const {
  auto it = params_.find(parameter);
  return it != params_.end() && it->second;
}

void Animator::OnEnable() {
  Refresh();
}

void Animator::OnDisable() {
  // Written directly rather than through SetBool, so that one Refresh covers them all.
  for (auto& [name, value] : params_) value = false;
  Refresh();
}

void Animator::Update() {
  if (!IsPlaying()) return;
  const float dt = GetScene().DeltaTime();
  for (Playing& p : states_)
    if (p.on) p.time += dt;
  // The step that carries a one-shot past its duration is still marked, so its resting look gets
  // drawn; after that IsPlaying stops the updates.
  Object().MarkVisualChange();
}

bool Animator::IsPlaying() const {
  for (const Playing& p : states_)
    if (p.on && (p.state.duration <= 0 || p.time < p.state.duration)) return true;
  return false;
}

AnimatorEffect Animator::CurrentEffect() const {
  constexpr float TAU = 2 * std::numbers::pi_v<float>;
  // With reduced motion nothing swells or shakes; the tints still say what the motion said.
  const bool still = Motion::Of(GetScene()).Reduced();
  AnimatorEffect e;
  for (const Playing& p : states_) {
    if (!p.on) continue;
    const AnimatorState& s = p.state;
    const bool resting = s.duration > 0 && p.time >= s.duration;  // a finished one-shot
    const float phase = s.period > 0 ? p.time / s.period : 0;
    // 0 -> 1 -> 0 over each cycle.
    const float swell = resting ? 0 : 0.5f - 0.5f * std::cos(TAU * phase);
    Color tint = s.tint;
    switch (s.kind) {
      case AnimatorEffectKind::Pulse:
        if (!still) e.scale = e.scale * (1 + s.amplitude * swell);
        break;
      case AnimatorEffectKind::Shake: {
        if (still) break;
        // Side to side, dying out over each cycle (or over the whole run of a one-shot).
        const float span = s.duration > 0 ? s.duration : s.period;
        // Amplitude 18, period 0.6, looping, at 0.15 s: t = 0.25, so the offset is 18 * 0.75 *
        // sin(1.5 pi) = -13.5. At t = 1 the offset has died out.
        const float t = resting || span <= 0 ? 1 : std::fmod(p.time, span) / span;
        e.offset.x += s.amplitude * (1 - t) * std::sin(3 * TAU * t);
        break;
      }
      case AnimatorEffectKind::Tint: {
        // Breathes between full colour and the tint; a finished one-shot keeps the tint.
        const float k = resting ? 1 : swell;
        // Only r, g and b breathe: red 0.2 at k = 0.5 gives 0.6. Alpha applies in full throughout.
        tint =
            Color{1 + (s.tint.r - 1) * k, 1 + (s.tint.g - 1) * k, 1 + (s.tint.b - 1) * k, s.tint.a};
        break;
      }
    }
    // Tints multiply, so the order of the states doesn't matter. Pulse and Shake apply theirs
    // unvaried, even once finished or under reduced motion.
    e.tint = Color{e.tint.r * tint.r, e.tint.g * tint.g, e.tint.b * tint.b, e.tint.a * tint.a};
  }
  return e;
}

}  // namespace vg
