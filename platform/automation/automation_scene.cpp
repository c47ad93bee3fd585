// The scene as the automation reports it: an object, its rectangle and its components as JSON.
#include "platform/automation/automation.h"
#include "platform/automation/automation_json.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/slider.h"

namespace vg {
namespace {

using json = nlohmann::json;
using automation::Round3;

// Always four numbers in the order red, green, blue, alpha.
json ColorJson(Color c) {
  return json::array({Round3(c.r), Round3(c.g), Round3(c.b), Round3(c.a)});
}

// No texture gives null, so the key that holds it is still present in the reply.
json TextureJson(const TextureRef& t) {
  if (!t) return nullptr;
  return json{{"name", t->name}, {"width", t->width}, {"height", t->height}};
}

}  // namespace

// Builds the object's own members first, then one member for each supported component it has; a
// missing component leaves its key out. With withChildren it calls itself for the children, so a
// whole subtree becomes one nested value.
json Automation::Describe(const GameObject& o, bool withChildren, bool all) {
  const NodeView view = ViewOf(o);
  json j{{"name", o.Name()}, {"path", o.Path()}, {"active", o.ActiveSelf()}};
  // Written only when the two differ, as for an active object under an inactive parent. A reader
  // must take a missing key as equal to "active".
  if (o.ActiveInHierarchy() != o.ActiveSelf()) j["activeInHierarchy"] = o.ActiveInHierarchy();
  // Position and size come from the canvas view, while scale and alpha are the object's own
  // values.
  j["rect"] = json{{"x", Round3(view.canvasRect.x)},
                   {"y", Round3(view.canvasRect.y)},
                   {"w", Round3(view.canvasRect.w)},
                   {"h", Round3(view.canvasRect.h)},
                   {"scale", json::array({Round3(o.Rect().Scale().x), Round3(o.Rect().Scale().y)})},
                   {"alpha", Round3(o.Rect().Alpha())}};
  if (auto* l = o.GetComponent<Label>())
    j["label"] = json{{"text", l->Text()},
                      {"font", l->Font().id},
                      {"size", Round3(l->FontSize())},
                      {"color", ColorJson(l->GetColor())},
                      {"richText", l->RichText()}};
  // The texture is reached only when a sprite is set; otherwise "sprite" is null.
  if (auto* i = o.GetComponent<Image>())
    j["image"] =
        json{{"sprite", i->GetSprite() ? json(i->GetSprite().texture->name) : json(nullptr)},
             {"color", ColorJson(i->GetColor())}};
  if (auto* r = o.GetComponent<RawImage>())
    j["rawImage"] = json{{"texture", TextureJson(r->GetTexture())}};
  if (auto* b = o.GetComponent<Button>()) j["button"] = json{{"interactable", b->Interactable()}};
  if (auto* s = o.GetComponent<Slider>())
    j["slider"] = json{{"min", Round3(s->MinValue())},
                       {"max", Round3(s->MaxValue())},
                       {"value", Round3(s->Value())}};
  if (auto* f = o.GetComponent<InputField>())
    j["input"] = json{{"text", f->Text()}, {"focused", f->IsFocused()}};
  if (auto* a = o.GetComponent<Animator>()) {
    // Starts as an object, so an animator without parameters reports {} and not null.
    json params = json::object();
    for (const auto& [name, value] : a->Parameters()) params[name] = value;
    j["animator"] = json{{"enabled", a->Enabled()}, {"params", params}};
  }
  if (auto* line = o.GetComponent<LineRenderer>())
    j["line"] =
        json{{"points",
              json::array({json::array({Round3(line->Point(0).x), Round3(line->Point(0).y)}),
                           json::array({Round3(line->Point(1).x), Round3(line->Point(1).y)})})}};
  // A leaf gets an empty array here, while a call without children has no "children" key at all.
  if (withChildren) {
    json children = json::array();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
      const GameObject& c = o.Child(i);
      // Destroyed children are left out even with "all". Skipping an inactive child drops its
      // whole subtree, including descendants that are active themselves.
      if (c.IsDestroyed() || (!all && !c.ActiveSelf())) continue;
      children.push_back(Describe(c, true, all));
    }
    j["children"] = std::move(children);
  }
  return j;
}

}  // namespace vg
