#pragma once
// AppLifecycle: the app being sent to the background and brought back, gaining and losing the
// focus, and quitting, as notifications components subscribe to:
//
//   Subscribe<&ServerConnection::OnApplicationPause>(lifecycle.pause);   // void(bool paused)
//
// The window delivers them as the platform reports them (minimise and restore are pause and
// resume on the desktop). Once the automation interface simulates one, events from the platform
// are dropped, so a test's run is not disturbed by a real window losing the focus.
// Every notification runs synchronously on the main loop, in the platform-events phase.
#include "platform/scene/channel.h"

namespace vg {

enum class LifecycleEvent { Pause, Resume, Focus, Blur, Quit };

class AppLifecycle {
 public:
  Channel<void(bool paused)> pause;
  Channel<void(bool focused)> focus;
  Channel<void()> quit;

  // From the platform (the window); ignored once simulated.
  void Deliver(LifecycleEvent event) {
    if (!simulated_) Publish(event);
  }
  // From the automation interface; from now on only these arrive.
  void Simulate(LifecycleEvent event) {
    simulated_ = true;
    Publish(event);
  }
  bool Simulated() const { return simulated_; }
  bool Paused() const { return paused_; }
  bool Focused() const { return focused_; }

 private:
  void Publish(LifecycleEvent event) {
    switch (event) {
      case LifecycleEvent::Pause:
        paused_ = true;
        pause.Publish(true);
        break;
      case LifecycleEvent::Resume:
        paused_ = false;
        pause.Publish(false);
        break;
      case LifecycleEvent::Focus:
        focused_ = true;
        focus.Publish(true);
        break;
      case LifecycleEvent::Blur:
        focused_ = false;
        focus.Publish(false);
        break;
      case LifecycleEvent::Quit:
        quit.Publish();
        break;
    }
  }

  bool simulated_ = false;
  bool paused_ = false;
  bool focused_ = true;
};

}  // namespace vg
