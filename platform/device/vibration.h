#pragma once
// Vibration: one haptic pulse per Vibrate(). The desktop has no motor: each pulse is published on
// `pulsed` (synchronously, on the caller's frame), which the automation interface reports as a
// "vibrate" event.
#include "platform/scene/channel.h"

namespace vg {

class Vibration {
 public:
  Channel<void()> pulsed;

  void Initialize() { initialised_ = true; }
  void Vibrate() {
    ++count_;
    pulsed.Publish();
  }
  bool Initialised() const { return initialised_; }
  int Count() const { return count_; }

 private:
  bool initialised_ = false;
  int count_ = 0;
};

}  // namespace vg
