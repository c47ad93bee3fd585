/*
 * Routes input to widgets by asking the canvas walk what lies under a point or on top. A pointer
 * press picks its press and drag targets once, in PointerDown; later moves and the release go to
 * those targets, wherever the pointer is by then. Keys go to the text-focused field first, then to
 * key handlers, then to the keyboard focus or a list. Text focus and keyboard focus are separate
 * states. Both, like the pointer targets, are raw pointers paired with a lifetime token, so they
 * must be read through Focused(), KeyFocus() and Target::Get(), since a widget call may destroy
 * objects.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/button.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/graphic.h"
#include "platform/ui/key_handler.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace vg {

GameObject* EventSystem::HitTest(Vec2 p) const {
  GameObject& root = scene_.Root();
  if (!root.ActiveSelf()) return nullptr;
  GameObject* hit = nullptr;
  // The walk follows drawing order, so each later match overwrites the earlier one and the last is
  // the topmost.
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

// Climbs from `from` to the root and stops at the first active handler for which `accept` returns
// true. `accept` may itself deliver the event, as PointerDown and Wheel do, so handlers passed on
// the way have already been called and declined.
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
  // A second press without a release first ends the old one at its last known position, so its
  // handler is not left pressed.
  if (down_) PointerUp(last_);
  SetKeyFocus(nullptr);
  down_ = true;
  dragging_ = false;
  pressAt_ = last_ = p;
  const PointerEvent e{p, p, {}};
  GameObject* hit = HitTest(p);
  press_ = Find(
      hit, [](PointerHandler& h, const PointerEvent& ev) { return h.OnPointerDown(ev); }, e);
  // Looked up separately from the press: a button inside a scroll view can hold the press while
  // the scroll view is the drag candidate.
  drag_ = Find(
      hit, [](PointerHandler& h, const PointerEvent&) { return h.HandlesDrag(); }, e);
  // Pressing anywhere but the focused field takes its focus away.
  if (InputField* f = Focused(); f && static_cast<PointerHandler*>(f) != press_.Get())
    SetFocus(nullptr);
}

void EventSystem::PointerMove(Vec2 p) {
  if (!down_) return;
  const PointerEvent e{p, pressAt_, p - last_};
  // Updated even below the threshold, so the first drag event carries only the latest step, not
  // the whole distance since the press.
  last_ = p;
  if (!dragging_) {
    const Vec2 d = p - pressAt_;
    // A move of (9, 7) is about 11.4 long and stays a press; (9, 8) is about 12.04 and starts a
    // drag. With no drag target the press simply goes on, however far the pointer moves.
    if (std::hypot(d.x, d.y) < DRAG_THRESHOLD || !drag_.Get()) return;
    dragging_ = true;
    // The press becomes a drag: a button under the finger is released without acting.
    if (PointerHandler* h = press_.Get(); h && h != drag_.Get()) h->OnPointerUp(e, false);
    // Dropped so that the release ends the drag only and cannot also count as a tap.
    press_ = {};
    drag_.Get()->OnBeginDrag(e);
  }
  // Fetched again, because OnBeginDrag may have destroyed the target.
  if (PointerHandler* h = drag_.Get()) h->OnDrag(e);
}

void EventSystem::PointerUp(Vec2 p) {
  if (!down_) return;
  // Cleared before the widget call, so a PointerUp made from inside it does nothing.
  down_ = false;
  const PointerEvent e{p, pressAt_, p - last_};
  last_ = p;
  if (dragging_) {
    if (PointerHandler* h = drag_.Get()) h->OnEndDrag(e);
  } else if (PointerHandler* h = press_.Get()) {
    // Judged by where the object is now, not where it was at the press, and a point cut off by a
    // mask counts as outside.
    const bool over = ViewOf(*press_.object).Visible(p);
    h->OnPointerUp(e, over);
  }
  press_ = drag_ = {};
  dragging_ = false;
}

void EventSystem::Wheel(Vec2 p, Vec2 wheel) {
  // The wheel amount travels in the event's delta. A handler whose OnScroll returns false passes
  // the wheel on to the handlers above it.
  Find(
      HitTest(p),
      [](PointerHandler& h, const PointerEvent& e) { return h.OnScroll(e.position, e.delta); },
      PointerEvent{p, p, wheel});
}

void EventSystem::KeyDown(const KeyInput& key) {
  if (InputField* f = Focused()) {
    // Tab leaves the field for the next widget; every other key is the field's. What a key types
    // arrives as text input.
    if (key.key == Key::Tab) {
      // MoveKeyFocus steps from the keyboard focus, which a pointer press has cleared, so it is
      // first put on the field being left.
      SetKeyFocus(&f->Object());
      f->Deselect();
      MoveKeyFocus(key.shift ? -1 : 1);
    } else {
      f->PressKey(key.key);
    }
    return;
  }
  if (OfferToHandlers(key)) return;
  switch (key.key) {
    case Key::Tab:
      MoveKeyFocus(key.shift ? -1 : 1);
      break;
    case Key::Enter:
    case Key::Space:
      // Holding the key down must not press the button again and again.
      if (!key.repeat) PressKeyFocus();
      break;
    case Key::Left:
    case Key::Right:
      StepSlider(key);
      break;
    case Key::Up:
    case Key::Down:
      Scroll(key);
      break;
    default:
      break;
  }
}

void EventSystem::TextInput(std::string_view utf8) {
  if (InputField* f = Focused()) f->TypeText(utf8);
}

InputField* EventSystem::Focused() const {
  // The lifetime is tested before the pointer is followed, since the field may already be gone.
  if (!focused_ || focusedLife_.expired() || focused_->Object().IsDestroyed()) return nullptr;
  return focused_;
}

void EventSystem::SetFocus(InputField* field) {
  InputField* old = Focused();
  if (old == field) return;
  // Cleared before the old field is told, so code run by its deselect notification sees no focused
  // field.
  focused_ = nullptr;
  focusedLife_.reset();
  if (old) old->SetFocused(false);
  // An unusable field does not get the focus, but the old one has lost it by now.
  if (!field || !field->IsActiveAndEnabled() || !field->Interactable()) return;
  focused_ = field;
  focusedLife_ = field->Object().Lifetime();
  field->SetFocused(true);
}

namespace {

// The widget a key can move the focus to: an interactable button, slider or input field.
Selectable* Focusable(const GameObject& o) {
  for (const auto& c : o.Components()) {
    auto* s = dynamic_cast<Selectable*>(c.get());
    if (!s || !s->IsActiveAndEnabled() || !s->Interactable()) continue;
    if (dynamic_cast<Button*>(s) || dynamic_cast<Slider*>(s) || dynamic_cast<InputField*>(s))
      return s;
  }
  return nullptr;
}

// The scroll view whose content holds the object, or null.
ScrollRect* ListAround(const GameObject& o) {
  // Starts at the parent, so a scroll view is not counted as lying in itself.
  for (const GameObject* p = o.Parent(); p; p = p->Parent())
    if (auto* list = p->GetComponent<ScrollRect>(); list && list->IsActiveAndEnabled()) return list;
  return nullptr;
}

// The object of the first pointer handler a press that lands on `from` reaches.
GameObject* FirstHandlerObject(GameObject* from) {
  for (GameObject* o = from; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (dynamic_cast<PointerHandler*>(c.get()) && c->IsActiveAndEnabled()) return o;
  return nullptr;
}

bool Within(const GameObject* o, const GameObject& ancestor) {
  for (; o; o = o->Parent())
    if (o == &ancestor) return true;
  return false;
}

}  // namespace

// Simulates a tap without delivering it: finds the middle of the visible part, hit-tests there and
// climbs to the first handler. If a mask shows only the lower 40 units of a widget 100 high, the
// point is the middle of those 40. Null when nothing of the object shows.
GameObject* EventSystem::TapTarget(const GameObject& object) const {
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return nullptr;
  const NodeView v = ViewOf(object);
  if (v.alpha <= 0) return nullptr;
  const Rect shown = v.clipped ? Intersect(v.canvasRect, v.clip) : v.canvasRect;
  if (shown.w <= 0 || shown.h <= 0) return nullptr;
  return FirstHandlerObject(HitTest(shown.Center()));
}

bool EventSystem::Reachable(const GameObject& object) const {
  // Compares objects exactly: a label on a button still leads up to the button, but a child with
  // its own handler at that point makes the parent unreachable.
  return TapTarget(object) == &object;
}

bool EventSystem::InReach(const GameObject& widget) const {
  const ScrollRect* list = ListAround(widget);
  // For a widget in a list the list is tested instead, and a tap landing on anything inside the
  // list is enough. A null target fails, as Within() then finds nothing to climb.
  return list ? Within(TapTarget(list->Object()), list->Object()) : Reachable(widget);
}

bool EventSystem::PressByKey(Button& button) {
  if (!button.Interactable() || !Reachable(button.Object())) return false;
  // Moved before the press, because the actions may hide or destroy the button.
  SetKeyFocus(&button.Object());
  return button.Press();
}

bool EventSystem::FocusByKey(InputField& field) {
  if (!field.Interactable() || !Reachable(field.Object())) return false;
  SetKeyFocus(&field.Object());
  field.Select();
  // Reports the outcome rather than assuming that Select() took effect.
  return field.IsFocused();
}

GameObject* EventSystem::KeyFocus() const {
  if (!keyFocus_ || keyFocusLife_.expired() || keyFocus_->IsDestroyed()) return nullptr;
  return keyFocus_;
}

void EventSystem::SetKeyFocus(GameObject* widget) {
  if (widget == KeyFocus()) return;
  keyFocus_ = widget;
  keyFocusLife_ = widget ? widget->Lifetime() : std::weak_ptr<void>();
  // The ring is drawn from this state, so moving or removing it needs a redraw.
  scene_.MarkVisualChange();
  if (!widget) return;
  // A widget in a list comes into view, as far as the list can move.
  if (ScrollRect* list = ListAround(*widget)) {
    const Rect view = ViewOf(list->Object()).canvasRect;
    const Rect r = ViewOf(*widget).canvasRect;
    // The smallest move that brings the widget into view. With a view from 100 to 400 and a widget
    // from 380 to 430, dy is min(280, 30) = 30, which lines up the bottoms. A widget from 120 to
    // 620 is taller than the view, so min(20, 220) = 20 lines up the tops and its beginning shows.
    float dy = 0;
    if (r.y < view.y)
      dy = r.y - view.y;
    else if (r.y + r.h > view.y + view.h)
      dy = std::min(r.y - view.y, r.y + r.h - view.y - view.h);
    float dx = 0;
    if (r.x < view.x)
      dx = r.x - view.x;
    else if (r.x + r.w > view.x + view.w)
      dx = std::min(r.x - view.x, r.x + r.w - view.x - view.w);
    if (dx != 0 || dy != 0) list->ScrollBy(Vec2{dx, dy});
  }
}

std::vector<GameObject*> EventSystem::FocusOrder() const {
  struct Entry {
    GameObject* object;
    Rect rect;
  };
  std::vector<Entry> entries;
  GameObject& root = scene_.Root();
  if (!root.ActiveSelf()) return {};
  WalkCanvas(root, RootView(root), [&](GameObject& o, const NodeView& v) {
    // Alpha multiplies down the tree, so nothing below a fully transparent object can show either.
    if (v.alpha <= 0) return false;
    if (!Focusable(o)) return true;
    // A widget a list has scrolled away still counts when the list itself is in reach.
    if (InReach(o)) entries.push_back({&o, v.canvasRect});
    return true;
  });
  // Reading order: rows from the top, each row from the left. A widget joins the row of the first
  // widget of that row when its middle lies within that widget's height.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.rect.y < b.rect.y; });
  std::vector<GameObject*> order;
  for (std::size_t i = 0; i < entries.size();) {
    // A row whose first widget spans 100 to 160 takes in one with its middle at 140, while a
    // middle at 170 starts the next row. `first` refers into the vector, so the end of the row
    // must be found before the sort by x moves the entries.
    const Rect& first = entries[i].rect;
    std::size_t end = i + 1;
    while (end < entries.size() && entries[end].rect.Center().y < first.y + first.h) ++end;
    std::stable_sort(entries.begin() + std::ptrdiff_t(i), entries.begin() + std::ptrdiff_t(end),
                     [](const Entry& a, const Entry& b) { return a.rect.x < b.rect.x; });
    for (std::size_t k = i; k < end; ++k) order.push_back(entries[k].object);
    i = end;
  }
  return order;
}

void EventSystem::MoveKeyFocus(int step) {
  const std::vector<GameObject*> order = FocusOrder();
  if (order.empty()) {
    SetKeyFocus(nullptr);
    return;
  }
  GameObject* now = KeyFocus();
  const auto at = std::find(order.begin(), order.end(), now);
  std::size_t next;
  if (at != order.end()) {
    // Adding the size keeps a step of -1 from wrapping below zero: of five widgets, index 0 goes
    // to (0 + 5 - 1) % 5 = 4, and index 4 with step 1 goes to 0.
    next = (std::size_t(at - order.begin()) + order.size() + std::size_t(step)) % order.size();
  } else if (now && now->ActiveInHierarchy()) {
    // The focus is on a widget that cannot take it now (disabled, covered): go on from its place.
    const Rect r = ViewOf(*now).canvasRect;
    // Uses the same rule as FocusOrder, with the current widget as the first of its row.
    auto before = [&](GameObject* o) {
      const Rect q = ViewOf(*o).canvasRect;
      const bool sameRow = q.Center().y >= r.y && q.Center().y < r.y + r.h;
      return sameRow ? q.x < r.x : q.y < r.y;
    };
    std::size_t firstAfter = 0;
    while (firstAfter < order.size() && before(order[firstAfter])) ++firstAfter;
    // firstAfter is the widget that would follow the current one. With three widgets and
    // firstAfter 3, forward wraps to 0 and backward gives 2.
    next = step > 0 ? firstAfter % order.size() : (firstAfter + order.size() - 1) % order.size();
  } else {
    next = step > 0 ? 0 : order.size() - 1;
  }
  GameObject* target = order[next];
  SetKeyFocus(target);
  // Tabbing onto a field also gives it the text focus, so the next key goes to the field.
  if (auto* field = target->GetComponent<InputField>()) field->Select();
}

void EventSystem::PressKeyFocus() {
  GameObject* now = KeyFocus();
  if (!now) return;
  if (auto* b = now->GetComponent<Button>()) {
    PressByKey(*b);
  } else if (auto* f = now->GetComponent<InputField>()) {
    FocusByKey(*f);
  }
}

void EventSystem::StepSlider(const KeyInput& key) {
  GameObject* now = KeyFocus();
  Slider* s = now ? now->GetComponent<Slider>() : nullptr;
  // The focus may have been covered or disabled since it was set, so this is checked at each key.
  if (!s || !s->Interactable() || !Reachable(*now)) return;
  // A range from 0 to 5 moves by 0.5 a key, or by 1 when only whole numbers are allowed.
  const float step = s->WholeNumbers() ? 1 : (s->MaxValue() - s->MinValue()) / 10;
  s->SetValue(s->Value() + (key.key == Key::Right ? step : -step));
}

void EventSystem::Scroll(const KeyInput& key) {
  ScrollRect* list = nullptr;
  if (GameObject* now = KeyFocus()) list = ListAround(*now);
  if (!list) {
    // The topmost list in reach: a help page, the chat's messages.
    GameObject& root = scene_.Root();
    // Later lists overwrite earlier ones, leaving the one drawn last.
    WalkCanvas(root, RootView(root), [&](GameObject& o, const NodeView&) {
      if (auto* l = o.GetComponent<ScrollRect>();
          l && l->IsActiveAndEnabled() && Within(TapTarget(o), o))
        list = l;
      return true;
    });
  }
  if (!list) return;
  // A quarter of the list's height in its own layout units: a list 800 high moves by 200.
  const float page = ViewOf(list->Object()).local.h / 4;
  list->ScrollBy(Vec2{0, key.key == Key::Down ? page : -page});
}

bool EventSystem::OfferToHandlers(const KeyInput& key) {
  // Collected before any handler runs, because a handler may change the tree and so upset a walk
  // in progress. The lifetimes show which handlers are gone by their turn.
  std::vector<std::pair<KeyHandler*, std::weak_ptr<void>>> handlers;
  GameObject& root = scene_.Root();
  if (!root.ActiveSelf()) return false;
  WalkCanvas(root, RootView(root), [&](GameObject& o, const NodeView&) {
    for (const auto& c : o.Components())
      if (auto* h = dynamic_cast<KeyHandler*>(c.get()); h && c->IsActiveAndEnabled())
        handlers.emplace_back(h, o.Lifetime());
    return true;
  });
  // Topmost first; a handler may hide or destroy others while it runs.
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
    if (it->second.expired()) continue;
    if (it->first->OnKey(key)) return true;
  }
  return false;
}

void EventSystem::PaintFocusRing(Painter& painter) const {
  GameObject* now = KeyFocus();
  if (!now || !now->ActiveInHierarchy()) return;
  if (!InReach(*now)) return;
  const NodeView v = ViewOf(*now);
  // A light ring outside a dark one, so that it shows on light and dark grounds alike.
  const Color light{1, 1, 1, 1}, dark{0.08f, 0.03f, 0.14f, 1};
  // Draws a hollow frame as four strips; the side strips stop short of the top and bottom ones, so
  // corners are not painted twice. Around a 100 x 40 widget, gap 6 and width 4 give a 120 x 60
  // frame with sides 52 high.
  auto frame = [&](float gap, float width, Color color) {
    const Rect r{v.canvasRect.x - gap - width, v.canvasRect.y - gap - width,
                 v.canvasRect.w + 2 * (gap + width), v.canvasRect.h + 2 * (gap + width)};
    painter.Fill(Rect{r.x, r.y, r.w, width}, color, ShapeStyle{});
    painter.Fill(Rect{r.x, r.y + r.h - width, r.w, width}, color, ShapeStyle{});
    painter.Fill(Rect{r.x, r.y + width, width, r.h - 2 * width}, color, ShapeStyle{});
    painter.Fill(Rect{r.x + r.w - width, r.y + width, width, r.h - 2 * width}, color, ShapeStyle{});
  };
  // Lifts the clip, so a list's mask does not cut the ring of a widget at its edge.
  painter.SetClip(nullptr);
  // With gap 6 and width 12, the dark band covers 6 to 10 units outside the widget and the light
  // one 10 to 18.
  frame(FOCUS_RING_GAP + FOCUS_RING_WIDTH / 3, FOCUS_RING_WIDTH * 2 / 3, light);
  frame(FOCUS_RING_GAP, FOCUS_RING_WIDTH / 3, dark);
}

}  // namespace vg
