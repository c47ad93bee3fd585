#pragma once
// What a drawn frame did to its texts: each shown label's text as it was last drawn, checked for
// being cut (an ellipsis, or a word broken inside), for leaving the surface it sits on (the
// nearest card, button or box that draws), and for overlapping another text, or a button it is
// not part of and is drawn over. What a text covers is its glyphs' ink, not its line boxes.
// Labels in a scrolling list are checked for cuts only: the list's mask is their limit.
#include <map>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"

namespace vg::testing {

struct DrawnText {
  const Label* label;
  Rect rect;  // the ink, canvas units
  bool listed = false;
  int order = 0;    // in drawing order
  int surface = 0;  // the drawing order of the surface it is on (0: none)
};

// Texts that stick out by less than this, or overlap by less, are rounding.
inline constexpr float TEXT_SLACK = 3;

inline bool Overlap(const Rect& a, const Rect& b) {
  const Rect i = Intersect(a, b);
  return i.w > TEXT_SLACK && i.h > TEXT_SLACK;
}

inline bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - TEXT_SLACK && inner.y >= outer.y - TEXT_SLACK &&
         inner.x + inner.w <= outer.x + outer.w + TEXT_SLACK &&
         inner.y + inner.h <= outer.y + outer.h + TEXT_SLACK;
}

inline bool Within(const GameObject& o, const GameObject& ancestor) {
  for (const GameObject* p = &o; p; p = p->Parent())
    if (p == &ancestor) return true;
  return false;
}

// The nearest ancestor that draws something: what the text is seen on.
inline const GameObject* Surface(const GameObject& label) {
  for (const GameObject* p = label.Parent(); p && p->Parent(); p = p->Parent())
    for (const auto& c : p->Components())
      if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->IsActiveAndEnabled()) return p;
  return nullptr;
}

inline std::string Describe(const Rect& r) {
  return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " +
         std::to_string(int(r.w)) + " x " + std::to_string(int(r.h)) + ")";
}

// The shown, visible texts under `root`, as last drawn.
// Labels shown as pictures (emoji icons, the logo: those that keep their size) are not texts.
inline std::vector<DrawnText> DrawnTexts(GameObject& root) {
  std::vector<DrawnText> texts;
  std::map<const GameObject*, int> orders;
  WalkCanvas(root, ViewOf(root), [&](GameObject& o, const NodeView& v) {
    if (v.alpha <= 0.05f) return false;
    const int order = int(orders.size()) + 1;
    orders[&o] = order;
    const auto* label = o.GetComponent<Label>();
    if (!label || !label->IsActiveAndEnabled() || label->Text().empty() ||
        label->GetColor().a <= 0.05f || !label->FollowsTextSize())
      return true;
    const auto drawn = label->LastDrawn();
    if (!drawn || drawn->ink.w <= 0) return true;
    const GameObject* surface = Surface(o);
    const auto at = surface ? orders.find(surface) : orders.end();
    texts.push_back({label, drawn->ink, v.clipped, order, at == orders.end() ? 0 : at->second});
    return true;
  });
  return texts;
}

// One line per fault; empty when the texts under `root` are whole and apart.
inline std::vector<std::string> AuditTexts(GameObject& root) {
  std::vector<std::string> faults;
  const std::vector<DrawnText> texts = DrawnTexts(root);
  std::vector<std::pair<const Button*, int>> buttons;  // and their place in the drawing order
  int order = 0;
  WalkCanvas(root, ViewOf(root), [&](GameObject& o, const NodeView& v) {
    if (v.alpha <= 0.05f) return false;
    ++order;
    if (auto* b = o.GetComponent<Button>(); b && b->IsActiveAndEnabled())
      buttons.emplace_back(b, order);
    return true;
  });
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const DrawnText& t = texts[i];
    const GameObject& o = t.label->Object();
    const std::string name = o.Path() + " \"" + t.label->Text().substr(0, 40) + "\"";
    if (t.label->LastDrawn()->cut) faults.push_back(name + " is cut");
    if (t.listed) continue;
    if (const GameObject* s = Surface(o); s && !Inside(t.rect, ViewOf(*s).canvasRect))
      faults.push_back(name + " " + Describe(t.rect) + " leaves " + s->Path() + " " +
                       Describe(ViewOf(*s).canvasRect));
    for (std::size_t k = i + 1; k < texts.size(); ++k)
      // A text whose surface is drawn over the other one covers it, as an overlay's card does.
      if (!texts[k].listed && texts[k].surface < t.order && Overlap(t.rect, texts[k].rect))
        faults.push_back(name + " " + Describe(t.rect) + " overlaps " +
                         texts[k].label->Object().Path() + " " + Describe(texts[k].rect));
    for (const auto& [b, drawnAt] : buttons) {
      // A text under a button is covered by it, as the layout meant; a text on a surface drawn
      // over the button covers it.
      if (Within(o, b->Object()) || drawnAt > t.order || drawnAt < t.surface) continue;
      if (Overlap(t.rect, ViewOf(b->Object()).canvasRect))
        faults.push_back(name + " " + Describe(t.rect) + " overlaps the button " +
                         b->Object().Path());
    }
  }
  return faults;
}

}  // namespace vg::testing
