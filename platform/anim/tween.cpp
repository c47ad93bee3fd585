/*
 * Advances queued tweens once a frame and writes their values through setter functions.
 * Tweens::Step takes the whole list, steps each tween, and queues again those that report they
 * still have work. Within a run a tween waits out its delay, captures its start, applies eased
 * progress and then completes, with callbacks in between that may kill, restart or create tweens.
 * The queued_ flag ties both classes together: it keeps a tween from standing in the list twice.
 */
#include "platform/anim/tween.h"

#include <algorithm>

#include "platform/anim/motion.h"

namespace vg {

namespace {

// The eases that reduced motion replaces: for these, Step applies the end value instead of
// evaluating the curve.
bool Springy(Ease e) {
  return e == Ease::OutBounce || e == Ease::OutElastic || e == Ease::OutBack;
}

}  // namespace

Tween::Tween(Tweens& owner, GameObject* target, float duration)
    : owner_(owner), target_(target), duration_(duration) {
  if (target) lifetime_ = target->Lifetime();
}

bool Tween::TargetGone() const {
  // Without a target lifetime_ stays empty, and an empty weak_ptr counts as expired, so this test
  // must come first.
  if (!target_) return false;
  return lifetime_.expired() || target_->IsDestroyed();
}

void Tween::Restart() {
  if (TargetGone()) return;
  elapsed_ = 0;
  started_ = false;
  complete_ = false;
  killed_ = false;
  playing_ = true;
  if (onPlay_) onPlay_();
  // Does nothing if the tween is still queued. captured_ is not reset, so the old start value is
  // used again.
  owner_.Play(shared_from_this());
}

// Only sets flags. The list entry goes at the next Tweens::Step, when Step returns false, so the
// list is not changed here.
void Tween::Kill() {
  killed_ = true;
  playing_ = false;
}

void Tween::Complete() {
  if (!playing_ || TargetGone()) return;
  // Completing during the delay still needs a start value, because Apply interpolates from it.
  if (!started_) {
    started_ = true;
    CaptureStart();
  }
  elapsed_ = delay_ + duration_;
  Apply(1, snap_);
  playing_ = false;
  complete_ = true;
  if (onComplete_) onComplete_();
}

bool Tween::Step(float dt) {
  if (!playing_) return false;
  if (TargetGone()) {
    Kill();
    return false;
  }
  elapsed_ += dt;
  if (elapsed_ < delay_) return true;
  const bool still = Springy(ease_) && Motion::Of(owner_.scene_).Reduced();
  if (!started_) {
    started_ = true;
    CaptureStart();
    if (still && target_) owner_.FadeIn(*target_);
    if (onStart_) onStart_();
    // onStart_ may have killed or completed the tween.
    if (!playing_) return false;
  }
  // Time beyond the delay counts towards the run: with a delay of 0.2, an elapsed_ of 0.25 gives
  // 0.05.
  const float run = elapsed_ - delay_;
  // Testing for a zero duration first keeps the division below from dividing by zero.
  const bool done = duration_ <= 0 || run >= duration_;
  Apply(done || still ? 1.f : Evaluate(ease_, run / duration_), snap_);
  if (onUpdate_) onUpdate_();
  if (!done) return playing_;
  // Set before the callback, so that a Restart() inside it is not overwritten.
  playing_ = false;
  complete_ = true;
  if (onComplete_) onComplete_();  // may Restart() this tween, which queues it again
  return false;
}

template <class T>
std::shared_ptr<ValueTween<T>> Tweens::Make(GameObject* target, std::function<T()> get,
                                            std::function<void(T)> set, T to, float duration) {
  auto t =
      std::make_shared<ValueTween<T>>(*this, target, std::move(get), std::move(set), to, duration);
  Play(t);
  return t;
}

void Tweens::Play(std::shared_ptr<Tween> t) {
  if (t->queued_) return;
  t->queued_ = true;
  playing_.push_back(std::move(t));
}

FloatTweenRef Tweens::Float(GameObject* target, std::function<float()> get,
                            std::function<void(float)> set, float to, float duration) {
  return Make<float>(target, std::move(get), std::move(set), to, duration);
}

Vec2TweenRef Tweens::Vector(GameObject* target, std::function<Vec2()> get,
                            std::function<void(Vec2)> set, Vec2 to, float duration) {
  return Make<Vec2>(target, std::move(get), std::move(set), to, duration);
}

FloatTweenRef Tweens::AnchorX(GameObject& o, float to, float duration) {
  return Float(
      &o, [&o] { return o.Rect().AnchoredPosition().x; },
      [&o](float x) {
        // Reads y afresh at each write, so an AnchorY tween can run on the same object.
        o.Rect().SetAnchoredPosition({x, o.Rect().AnchoredPosition().y});
      },
      to, duration);
}

FloatTweenRef Tweens::AnchorY(GameObject& o, float to, float duration) {
  return Float(
      &o, [&o] { return o.Rect().AnchoredPosition().y; },
      [&o](float y) {
        o.Rect().SetAnchoredPosition({o.Rect().AnchoredPosition().x, y});
      },
      to, duration);
}

Vec2TweenRef Tweens::AnchorPosition(GameObject& o, Vec2 to, float duration) {
  return Vector(
      &o, [&o] { return o.Rect().AnchoredPosition(); },
      [&o](Vec2 p) { o.Rect().SetAnchoredPosition(p); }, to, duration);
}

Vec2TweenRef Tweens::Size(GameObject& o, Vec2 to, float duration) {
  return Vector(
      &o, [&o] { return o.Rect().Size(); }, [&o](Vec2 s) { o.Rect().SetSize(s); }, to, duration);
}

FloatTweenRef Tweens::Scale(GameObject& o, float to, float duration) {
  return Float(
      &o, [&o] { return o.Rect().Scale().x; }, [&o](float s) { o.Rect().SetScale(s); }, to,
      duration);
}

FloatTweenRef Tweens::Alpha(GameObject& o, float to, float duration) {
  return Float(
      &o, [&o] { return o.Rect().Alpha(); }, [&o](float a) { o.Rect().SetAlpha(a); }, to, duration);
}

void Tweens::FadeIn(GameObject& target) {
  const float to = target.Rect().Alpha();
  if (to <= 0) return;
  // Linear is not springy, so this tween does not call FadeIn again.
  Alpha(target, to, Motion::FADE_SECONDS)->From(0).SetEase(Ease::Linear);
}

void Tweens::KillAll(const GameObject& target) {
  for (auto& t : playing_)
    if (t->target_ == &target) t->Kill();
}

void Tweens::Step(float deltaTime) {
  // Tweens created or restarted by callbacks during this step are stepped from the next frame.
  auto running = std::move(playing_);
  playing_.clear();
  for (auto& t : running) {
    // Cleared before stepping so that a Restart() in a callback can queue the tween; the Play
    // below then adds no second entry.
    t->queued_ = false;
    if (t->Step(deltaTime)) Play(t);
  }
}

}  // namespace vg
