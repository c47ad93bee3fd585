#pragma once
// PointerHandler: what a widget implements to take presses, drags and wheel turns from the
// EventSystem. All positions are canvas units. Every call runs on the main loop, during the
// platform-events phase (or when a test or the automation interface feeds the EventSystem).
#include "platform/scene/math.h"

namespace vg {

struct PointerEvent {
  Vec2 position;       // where the pointer is now
  Vec2 pressPosition;  // where it went down
  Vec2 delta;          // moved since the previous event
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // A press landed on this widget or on something under it. Returning true takes the press (even
  // when nothing happens, as on a disabled button); false lets it go on to the widget above.
  virtual bool OnPointerDown(const PointerEvent& e) = 0;
  // The press ended; `over` when it ended on this widget. Not called after a drag took over.
  virtual void OnPointerUp(const PointerEvent& e, bool over) {}
  // Widgets that are dragged (sliders, scroll views, scroll bars) answer true. A drag that starts
  // on a button inside a scroll view goes to the scroll view once it has moved a little.
  virtual bool HandlesDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEvent& e) {}
  virtual void OnDrag(const PointerEvent& e) {}
  virtual void OnEndDrag(const PointerEvent& e) {}
  // A wheel turn over the widget (wheel.y > 0: away from the user). True when used.
  virtual bool OnScroll(Vec2 position, Vec2 wheel) { return false; }
};

}  // namespace vg
