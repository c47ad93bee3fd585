#include "platform/ui/event_system.h"

#include <cmath>

#include "platform/ui/canvas_walk.h"
#include "platform/ui/graphic.h"

namespace vg {

GameObject* EventSystem::HitTest(Vec2 p) const {
  GameObject& root = scene_.Root();
  if (!root.ActiveSelf()) return nullptr;
  GameObject* hit = nullptr;
  WalkCanvas(root, RootView(root), [&](GameObject& o, const NodeView& v) {
    if (!v.Visible(p)) return true;  // children may stick out of their parent
    for (const auto& c : o.Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g && g->RaycastTarget() && g->IsActiveAndEnabled()) {
        hit = &o;
        break;
      }
    }
    return true;
  });
  return hit;
}

EventSystem::Target EventSystem::Find(GameObject* from,
                                      bool (*accept)(PointerHandler&, const PointerEvent&),
                                      const PointerEvent& e) {
  for (GameObject* o = from; o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      if (!c->IsActiveAndEnabled()) continue;
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && accept(*h, e)) return Target{h, o, o->Lifetime()};
    }
  }
  return {};
}

void EventSystem::PointerDown(Vec2 p) {
  if (down_) PointerUp(last_);
  down_ = true;
  dragging_ = false;
  pressAt_ = last_ = p;
  const PointerEvent e{p, p, {}};
  GameObject* hit = HitTest(p);
  press_ = Find(
      hit, [](PointerHandler& h, const PointerEvent& ev) { return h.OnPointerDown(ev); }, e);
  drag_ = Find(
      hit, [](PointerHandler& h, const PointerEvent&) { return h.HandlesDrag(); }, e);
  // Pressing anywhere but the focused field takes its focus away.
  if (InputField* f = Focused(); f && static_cast<PointerHandler*>(f) != press_.Get())
    SetFocus(nullptr);
}

void EventSystem::PointerMove(Vec2 p) {
  if (!down_) return;
  const PointerEvent e{p, pressAt_, p - last_};
  last_ = p;
  if (!dragging_) {
    const Vec2 d = p - pressAt_;
    if (std::hypot(d.x, d.y) < DRAG_THRESHOLD || !drag_.Get()) return;
    dragging_ = true;
    // The press becomes a drag: a button under the finger is released without acting.
    if (PointerHandler* h = press_.Get(); h && h != drag_.Get()) h->OnPointerUp(e, false);
    press_ = {};
    drag_.Get()->OnBeginDrag(e);
  }
  if (PointerHandler* h = drag_.Get()) h->OnDrag(e);
}

void EventSystem::PointerUp(Vec2 p) {
  if (!down_) return;
  down_ = false;
  const PointerEvent e{p, pressAt_, p - last_};
  last_ = p;
  if (dragging_) {
    if (PointerHandler* h = drag_.Get()) h->OnEndDrag(e);
  } else if (PointerHandler* h = press_.Get()) {
    const bool over = ViewOf(*press_.object).Visible(p);
    h->OnPointerUp(e, over);
  }
  press_ = drag_ = {};
  dragging_ = false;
}

void EventSystem::Wheel(Vec2 p, Vec2 wheel) {
  Find(
      HitTest(p),
      [](PointerHandler& h, const PointerEvent& e) { return h.OnScroll(e.position, e.delta); },
      PointerEvent{p, p, wheel});
}

void EventSystem::KeyDown(Key key) {
  if (InputField* f = Focused()) f->PressKey(key);
}

void EventSystem::TextInput(std::string_view utf8) {
  if (InputField* f = Focused()) f->TypeText(utf8);
}

InputField* EventSystem::Focused() const {
  if (!focused_ || focusedLife_.expired() || focused_->Object().IsDestroyed()) return nullptr;
  return focused_;
}

void EventSystem::SetFocus(InputField* field) {
  InputField* old = Focused();
  if (old == field) return;
  focused_ = nullptr;
  focusedLife_.reset();
  if (old) old->SetFocused(false);
  if (!field || !field->IsActiveAndEnabled() || !field->Interactable()) return;
  focused_ = field;
  focusedLife_ = field->Object().Lifetime();
  field->SetFocused(true);
}

}  // namespace vg
