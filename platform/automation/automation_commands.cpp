// The automation's commands: what each request does to the scene, the device and the loop, and
// the reply it gets.
#include <cmath>
#include <limits>

#include "platform/automation/automation.h"
#include "platform/automation/automation_json.h"
#include "platform/render/sdl_keys.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"

namespace vg {
namespace {

using json = nlohmann::json;
using automation::Args;
using automation::CommandOf;
using automation::Round3;

// Checked before the milliseconds are rounded and cast, so the result fits an int.
constexpr double MAX_PING_MS = 600000;

}  // namespace

// Runs one command and returns the members of its reply. Handle turns an "error" member into ok
// false and copies the rest beside the id, so an empty object means plain success. With defer set,
// Handle writes nothing and keeps the id for Drain to answer later.
json Automation::Run(const json& request, bool& defer) {
  const std::string cmd = CommandOf(request);
  // Keeps the first error only, so one check after several reads is enough, but it must come
  // before the command acts.
  Args args{request, {}};
  auto fail = [](std::string e) { return json{{"error", std::move(e)}}; };
  // Returns an empty string on success; out may be used only then. An empty path is refused
  // whatever Find returns for it.
  auto target = [&](GameObject*& out) -> std::string {
    const std::string path = args.Text("path");
    if (!args.error.empty()) return args.error;
    out = scene_.Root().Find(path);
    if (!out || path.empty()) return "no object at " + path;
    return {};
  };
  // Layout groups settle first so that rectangles read as drawn.
  LayoutSystem::Of(scene_).ApplyAll();

  if (cmd == "panels") {
    json shown = json::array();
    for (GameObject* p : Panels())
      if (p->ActiveSelf()) shown.push_back(p->Name());
    return json{{"shown", shown}};
  }
  if (cmd == "tree") {
    const bool all = args.Flag("all", false);
    if (!args.error.empty()) return fail(args.error);
    json tree = json::array();
    // A named object is described even when it is inactive. Without a path, inactive panels are
    // left out unless "all" is true.
    if (request.contains("path")) {
      GameObject* o = nullptr;
      if (auto e = target(o); !e.empty()) return fail(e);
      tree.push_back(Describe(*o, true, all));
    } else {
      for (GameObject* p : Panels())
        if (all || p->ActiveSelf()) tree.push_back(Describe(*p, true, all));
    }
    return json{{"tree", tree}};
  }
  if (cmd == "get") {
    GameObject* o = nullptr;
    if (auto e = target(o); !e.empty()) return fail(e);
    return json{{"object", Describe(*o, false, false)}};
  }
  if (cmd == "click") {
    GameObject* o = nullptr;
    if (auto e = target(o); !e.empty()) return fail(e);
    // Looks at the ancestors too: a button that is active itself but under an inactive parent is
    // refused.
    if (!o->ActiveInHierarchy()) return fail("not active");
    auto* b = o->GetComponent<Button>();
    if (!b) return fail("no button");
    // Press is tried only on an interactable button, and a press that returns false gets the same
    // error.
    if (!b->Interactable() || !b->Press()) return fail("not interactable");
    return json::object();
  }
  if (cmd == "select" || cmd == "deselect" || cmd == "type") {
    GameObject* o = nullptr;
    if (auto e = target(o); !e.empty()) return fail(e);
    auto* f = o->GetComponent<InputField>();
    if (!f) return fail("no input field");
    if (!o->ActiveInHierarchy()) return fail("not active");
    // Deselect skips the interactable test that the other two make, so a field disabled while
    // focused can still be left.
    if (cmd == "deselect") {
      f->Deselect();
    } else if (cmd == "select") {
      if (!f->Interactable()) return fail("not interactable");
      f->Select();
    } else {
      // Read only for "type", and before SetText, so a missing text leaves the field alone. An
      // empty text is accepted.
      const std::string text = args.Text("text");
      if (!args.error.empty()) return fail(args.error);
      if (!f->Interactable()) return fail("not interactable");
      f->SetText(text);
    }
    return json::object();
  }
  if (cmd == "key") {
    const std::string name = args.Text("key");
    const bool shift = args.Flag("shift", false);
    if (!args.error.empty()) return fail(args.error);
    const SDL_Keycode key = KeycodeFromName(name);
    if (key == SDLK_UNKNOWN) return fail("unknown key \"" + name + "\"");
    EventSystem& events = EventSystem::Of(scene_);
    // Text input is on or off for the whole stroke, as it was when the key went down: a key that
    // gives a field the focus does not type into it.
    for (const SDL_Event& e : KeyStroke(key, shift, events.WantsTextInput()))
      DeliverKeyboardEvent(events, e);
    // Read after the stroke, so the reply tells where the key left the focus.
    GameObject* focus = events.KeyFocus();
    return json{{"focus", focus ? json(focus->Path()) : json(nullptr)}};
  }
  if (cmd == "wait") {
    const auto it = request.find("seconds");
    if (it == request.end() || !it->is_number() || !(it->get<double>() >= 0))
      return fail("\"seconds\" must be a number of 0 or more");
    double seconds = it->get<double>();
    // A longer wait still succeeds, only shorter: 900 becomes 600, with a warning in the log.
    if (seconds > MAX_WAIT_SECONDS) {
      log::Warn("automation", "wait of " + it->dump() + " s cut to " +
                                  std::to_string(int(MAX_WAIT_SECONDS)) + " s");
      seconds = MAX_WAIT_SECONDS;
    }
    // From here Drain holds the later requests and sends the reply once the scene time is reached:
    // a wait of 2.5 at time 12 ends at 14.5. A wait of 0 ends within the same Drain.
    waiting_ = true;
    waitUntil_ = scene_.Time() + seconds;
    defer = true;
    return json::object();
  }
  if (cmd == "lifecycle") {
    const std::string state = args.Text("state");
    if (!args.error.empty()) return fail(args.error);
    static const std::pair<const char*, LifecycleEvent> STATES[] = {
        {"pause", LifecycleEvent::Pause},
        {"resume", LifecycleEvent::Resume},
        {"focus", LifecycleEvent::Focus},
        {"blur", LifecycleEvent::Blur},
        {"quit", LifecycleEvent::Quit}};
    // The "quit" state only simulates the lifecycle event here; it is the "quit" command that
    // makes Handle ask the loop to quit.
    for (const auto& [name, event] : STATES) {
      if (state != name) continue;
      device_.lifecycle.Simulate(event);
      return json::object();
    }
    return fail("unknown state \"" + state + "\"");
  }
  if (cmd == "network") {
    const std::string r = args.Text("reachability");
    if (!args.error.empty()) return fail(args.error);
    if (r == "none")
      device_.network.Simulate(Reachability::NotReachable);
    else if (r == "carrier")
      device_.network.Simulate(Reachability::ReachableViaCarrierDataNetwork);
    else if (r == "lan")
      device_.network.Simulate(Reachability::ReachableViaLocalAreaNetwork);
    else
      return fail("unknown reachability \"" + r + "\"");
    return json::object();
  }
  if (cmd == "ping") {
    // The mode may be a text or an object, so it is not read with Args::Text, which takes texts
    // only. Comparing a JSON value of another type with a text is simply false. Milliseconds are
    // rounded: 42.6 becomes 43, while anything above the limit is refused before rounding.
    const auto it = request.find("mode");
    if (it != request.end() && *it == "real")
      device_.ping.UseReal();
    else if (it != request.end() && *it == "fail")
      device_.ping.SimulateFail();
    else if (it != request.end() && it->is_object() && it->contains("ms") &&
             (*it)["ms"].is_number() && (*it)["ms"].get<double>() >= 0 &&
             (*it)["ms"].get<double>() <= MAX_PING_MS)
      device_.ping.SimulateFixed(static_cast<int>(std::lround((*it)["ms"].get<double>())));
    else
      return fail("mode must be \"real\", \"fail\" or {\"ms\": N}, N up to " +
                  std::to_string(int(MAX_PING_MS)));
    return json::object();
  }
  if (cmd == "screenshot") {
    const std::string file = args.Text("file");
    if (!args.error.empty()) return fail(args.error);
    // A renderer from the options comes first. Otherwise an offscreen one is made at the first
    // screenshot and kept for later ones; if that gave null, the next request tries again.
    Renderer* r = options_.renderer;
    if (!r) {
      if (!ownRenderer_) ownRenderer_ = Renderer::Offscreen(int(CANVAS_WIDTH), int(CANVAS_HEIGHT));
      r = ownRenderer_.get();
    }
    if (!r) return fail("no renderer");
    const ScreenshotResult shot = r->Screenshot(scene_, file);
    if (!shot.ok) return fail(shot.error);
    return json{{"width", shot.width}, {"height", shot.height}};
  }
  if (cmd == "settings") {
    const std::string key = args.Text("key");
    if (!args.error.empty()) return fail(args.error);
    // With a "value" this writes first and then falls through to the read, so the reply shows what
    // the settings now hold. A value of a wrong kind returns before anything is written. The range
    // test comes before the cast because converting a double beyond the float range is undefined.
    if (auto it = request.find("value"); it != request.end()) {
      if (it->is_string())
        device_.settings.SetString(key, it->get<std::string>());
      else if (it->is_number() && std::abs(it->get<double>()) <= std::numeric_limits<float>::max())
        device_.settings.SetFloat(key, static_cast<float>(it->get<double>()));
      else
        return fail("value must be a text or a number in the float range");
    }
    const auto v = device_.settings.Get(key);
    // Stays null when the key has no value. Numbers are rounded in the reply only: 0.12345 is
    // reported as 0.123.
    json value = nullptr;
    if (v && std::holds_alternative<std::string>(*v))
      value = std::get<std::string>(*v);
    else if (v)
      value = Round3(std::get<float>(*v));
    return json{{"value", value}};
  }
  // Nothing is done here: Handle writes the reply first and then asks the loop to quit, so the
  // script gets its answer.
  if (cmd == "quit") return json::object();
  // CommandOf gives an empty text both for a missing field and for one of another type; contains
  // tells them apart.
  if (cmd.empty())
    return fail(request.contains("cmd") ? "\"cmd\" is not a text" : "missing \"cmd\"");
  return fail("unknown command \"" + cmd + "\"");
}

}  // namespace vg
