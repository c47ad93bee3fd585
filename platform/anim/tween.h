#pragma once
// Tweens: a value animated from a start to an end over a duration, stepped once a frame by the
// scene's Tweens service and killed with their target object.
//
//   auto t = Tweens::Of(scene).AnchorX(card, 0, 0.5f);
//   t->SetDelay(0.2f).SetEase(Ease::OutBounce).OnComplete([this] { ... });
//
// A tween starts playing when it is created. Its start value is read from the target when the
// delay is over, unless From() gave one. A finished tween can be restarted through its handle; it
// replays from the same start value. Killing or losing the target stops it without callbacks.
// With reduced motion (platform/anim/motion.h) a springy one shows its end at once and fades in.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/easing.h"
#include "platform/scene/math.h"
#include "platform/scene/scene.h"

namespace vg {

class Tweens;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  Tween& SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  // Rounds every intermediate value to whole units.
  Tween& SetSnapping(bool snap) {
    snap_ = snap;
    return *this;
  }
  Tween& OnPlay(std::function<void()> f) {
    onPlay_ = std::move(f);
    return *this;
  }  // each (re)start, before the delay
  Tween& OnStart(std::function<void()> f) {
    onStart_ = std::move(f);
    return *this;
  }  // each run, when the delay is over
  Tween& OnUpdate(std::function<void()> f) {
    onUpdate_ = std::move(f);
    return *this;
  }
  Tween& OnComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
  }

  float Duration() const { return duration_; }
  bool IsPlaying() const { return playing_; }
  bool IsComplete() const { return complete_; }
  bool IsKilled() const { return killed_; }

  // Plays again from the beginning (delay included), also after completion.
  void Restart();
  // Stops where it is; no completion action.
  void Kill();
  // Jumps to the end value and completes.
  void Complete();

 protected:
  Tween(Tweens& owner, GameObject* target, float duration);
  virtual void CaptureStart() = 0;
  virtual void Apply(float eased, bool snap) = 0;

 private:
  friend class Tweens;
  bool Step(float dt);  // false once it is finished or killed
  bool TargetGone() const;

  Tweens& owner_;
  GameObject* target_;  // used only while lifetime_ has not expired
  std::weak_ptr<void> lifetime_;
  float duration_;
  float delay_ = 0;
  Ease ease_ = DEFAULT_EASE;
  bool snap_ = false;
  float elapsed_ = 0;
  bool started_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
  bool queued_ = false;  // in the service's list
  std::function<void()> onPlay_, onStart_, onUpdate_, onComplete_;
};

template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(Tweens& owner, GameObject* target, std::function<T()> get,
             std::function<void(T)> set, T to, float duration)
      : Tween(owner, std::move(target), duration),
        get_(std::move(get)),
        set_(std::move(set)),
        to_(to) {}

  ValueTween& From(T from) {
    from_ = from;
    fixedFrom_ = true;
    return *this;
  }

 protected:
  void CaptureStart() override {
    if (!fixedFrom_ && !captured_) from_ = get_();
    captured_ = true;
  }
  void Apply(float eased, bool snap) override {
    T v = Lerp(from_, to_, eased);
    if (snap) v = Round(v);
    set_(v);
  }

 private:
  static float Round(float v) { return std::round(v); }
  static Vec2 Round(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_{};
  T to_;
  bool fixedFrom_ = false;
  bool captured_ = false;  // a restart replays from the first start value
};

using TweenRef = std::shared_ptr<Tween>;
using FloatTweenRef = std::shared_ptr<ValueTween<float>>;
using Vec2TweenRef = std::shared_ptr<ValueTween<Vec2>>;

class Tweens final : public SceneService {
 public:
  explicit Tweens(Scene& scene) : scene_(scene) {}
  static Tweens& Of(Scene& scene) { return scene.Service<Tweens>(); }

  // Any value with a getter and a setter; target may be null for a value owned by nobody.
  FloatTweenRef Float(GameObject* target, std::function<float()> get,
                      std::function<void(float)> set, float to, float duration);
  Vec2TweenRef Vector(GameObject* target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                      Vec2 to, float duration);

  // The RectTransform animations the screens use.
  FloatTweenRef AnchorX(GameObject& target, float to, float duration);
  FloatTweenRef AnchorY(GameObject& target, float to, float duration);
  Vec2TweenRef AnchorPosition(GameObject& target, Vec2 to, float duration);
  Vec2TweenRef Size(GameObject& target, Vec2 to, float duration);
  FloatTweenRef Scale(GameObject& target, float to, float duration);  // uniform
  FloatTweenRef Alpha(GameObject& target, float to, float duration);  // the subtree's alpha

  // Kills every tween whose target is this object.
  void KillAll(const GameObject& target);
  std::size_t PlayingCount() const { return playing_.size(); }

  void Step(float deltaTime) override;
  // A tween in its delay changes nothing on the screen yet and still needs every frame.
  bool Busy() const override { return !playing_.empty(); }

 private:
  friend class Tween;
  void Play(std::shared_ptr<Tween> t);
  template <class T>
  std::shared_ptr<ValueTween<T>> Make(GameObject* target, std::function<T()> get,
                                      std::function<void(T)> set, T to, float duration);

  // A springy tween under reduced motion: its object fades in where it ends.
  void FadeIn(GameObject& target);

  Scene& scene_;
  std::vector<std::shared_ptr<Tween>> playing_;
};

}  // namespace vg
