#include "platform/automation/automation.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/json/json.h"
#include "platform/render/sdl_keys.h"
#include "platform/scene/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/slider.h"

namespace vg {
namespace {

using json = nlohmann::json;

double Round3(float v) {
  return std::round(double(v) * 1000) / 1000;
}

json ColorJson(Color c) {
  return json::array({Round3(c.r), Round3(c.g), Round3(c.b), Round3(c.a)});
}

json TextureJson(const TextureRef& t) {
  if (!t) return nullptr;
  return json{{"name", t->name}, {"width", t->width}, {"height", t->height}};
}

// A request field of the expected kind, or an error reply. Fields are read only through here, so a
// request with a field of another type is answered, never thrown over.
struct Args {
  const json& request;
  std::string error;
  std::string Text(const char* key) {
    auto it = request.find(key);
    if (it == request.end() || !it->is_string()) {
      Fail(std::string(it == request.end() ? "missing \"" : "not a text: \"") + key + "\"");
      return {};
    }
    return it->get<std::string>();
  }
  bool Flag(const char* key, bool fallback) {
    auto it = request.find(key);
    if (it == request.end()) return fallback;
    if (!it->is_boolean()) {
      Fail(std::string("not true or false: \"") + key + "\"");
      return fallback;
    }
    return it->get<bool>();
  }
  void Fail(std::string why) {
    if (error.empty()) error = std::move(why);
  }
};

// The command of a request: its "cmd" text, or empty when there is none of that type.
std::string CommandOf(const json& request) {
  const auto it = request.find("cmd");
  return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

constexpr double MAX_PING_MS = 600000;

}  // namespace

Automation::Automation(Scene& scene, MainLoop& loop, Device& device, AutomationOptions options)
    : scene_(scene), loop_(loop), device_(device), options_(std::move(options)) {
  if (!options_.write) {
    options_.write = [](std::string_view line) {
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
    };
  }
  device_.vibration.pulsed.Subscribe<&Automation::OnVibrate>(this);
  if (auto* bridge = dynamic_cast<DesktopHostBridge*>(device_.host))
    bridge->exitClicked.Subscribe<&Automation::OnHostExit>(this);
}

Automation::~Automation() {
  device_.vibration.pulsed.Unsubscribe<&Automation::OnVibrate>(this);
  if (auto* bridge = dynamic_cast<DesktopHostBridge*>(device_.host))
    bridge->exitClicked.Unsubscribe<&Automation::OnHostExit>(this);
}

void Automation::Attach(MainLoop& loop) {
  loop.AddHook(LoopPhase::PlatformEvents, [this] { Poll(); });
}

void Automation::Write(const json& message) {
  options_.write(message.dump(-1, ' ', false, json::error_handler_t::replace));
}

void Automation::EmitEvent(std::string_view name) {
  Write(json{{"event", name}});
}

std::vector<GameObject*> Automation::Panels() const {
  if (options_.panels) return options_.panels();
  std::vector<GameObject*> roots;
  GameObject& root = scene_.Root();
  for (std::size_t i = 0; i < root.ChildCount(); ++i)
    if (!root.Child(i).IsDestroyed()) roots.push_back(&root.Child(i));
  return roots;
}

void Automation::Poll() {
  if (!inputEnded_) {
    char chunk[65536];
    for (;;) {
      pollfd p{options_.inputFd, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) break;
      const ssize_t n = read(options_.inputFd, chunk, sizeof chunk);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) break;
      if (n <= 0) {
        inputEnded_ = true;
        break;
      }
      Take(std::string_view(chunk, static_cast<std::size_t>(n)));
    }
    if (inputEnded_ && !buffer_.empty() && !overlong_)
      HandleLine(buffer_);  // a last line without its newline
    if (inputEnded_) buffer_.clear();
  }
  Drain();
  if (inputEnded_ && options_.quitAtEndOfInput && !waiting_ && queued_.empty() &&
      !loop_.QuitRequested()) {
    log::Trace("automation", "input ended");
    loop_.Quit(0);
  }
}

void Automation::Take(std::string_view data) {
  while (!data.empty()) {
    const std::size_t nl = data.find('\n');
    const std::string_view piece = data.substr(0, nl);
    if (!overlong_ && buffer_.size() + piece.size() > MAX_LINE_BYTES) {
      // Refused as soon as it is too long, not when it ends: a line that never ends must not
      // fill the memory. The rest of it, up to its newline, is dropped unread.
      overlong_ = true;
      buffer_.clear();
      buffer_.shrink_to_fit();
      log::Warn("automation",
                "request line longer than " + std::to_string(MAX_LINE_BYTES) + " bytes refused");
      Write(json{{"id", nullptr},
                 {"ok", false},
                 {"error", "request longer than " + std::to_string(MAX_LINE_BYTES) + " bytes"}});
    }
    if (!overlong_) buffer_.append(piece);
    if (nl == std::string_view::npos) return;
    data.remove_prefix(nl + 1);
    if (!overlong_) HandleLine(buffer_);
    overlong_ = false;
    buffer_.clear();
  }
}

void Automation::HandleLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.find_first_not_of(" \t") == std::string_view::npos) return;
  queued_.emplace_back(line);
  // A quit is never held behind a wait: waits before it end at once and what was queued before it
  // runs, so a script can always end the client.
  if (waiting_) {
    const std::optional<json> request = TryParseJson(line);
    if (request && request->is_object() && CommandOf(*request) == "quit") quitQueued_ = true;
  }
  Drain();
}

void Automation::Drain() {
  for (;;) {
    if (waiting_) {
      if (scene_.Time() + 1e-9 < waitUntil_ && !quitQueued_) return;
      waiting_ = false;
      Write(json{{"id", waitId_}, {"ok", true}});
    }
    if (queued_.empty() || loop_.QuitRequested()) return;
    const std::string line = std::move(queued_.front());
    queued_.pop_front();
    Handle(line);
  }
}

void Automation::Handle(const std::string& line) {
  std::string why;
  const std::optional<json> parsed = TryParseJson(line, &why);
  if (!parsed || !parsed->is_object()) {
    if (parsed || why == "not JSON") why = "not a JSON object";
    log::Warn("automation", "request refused (" + why + "): " + line.substr(0, 200));
    Write(json{{"id", nullptr}, {"ok", false}, {"error", why}});
    return;
  }
  const json& request = *parsed;
  const json id = request.contains("id") ? request["id"] : json(nullptr);
  bool defer = false;
  json reply = Run(request, defer);
  if (defer) {
    waitId_ = id;
    return;
  }
  json out{{"id", id}};
  const bool ok = !reply.contains("error");
  out["ok"] = ok;
  for (auto& [k, v] : reply.items()) out[k] = v;
  Write(out);
  if (ok && CommandOf(request) == "quit") loop_.Quit(0);
}

json Automation::Describe(const GameObject& o, bool withChildren, bool all) {
  const NodeView view = ViewOf(o);
  json j{{"name", o.Name()}, {"path", o.Path()}, {"active", o.ActiveSelf()}};
  if (o.ActiveInHierarchy() != o.ActiveSelf()) j["activeInHierarchy"] = o.ActiveInHierarchy();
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
    json params = json::object();
    for (const auto& [name, value] : a->Parameters()) params[name] = value;
    j["animator"] = json{{"enabled", a->Enabled()}, {"params", params}};
  }
  if (auto* line = o.GetComponent<LineRenderer>())
    j["line"] =
        json{{"points",
              json::array({json::array({Round3(line->Point(0).x), Round3(line->Point(0).y)}),
                           json::array({Round3(line->Point(1).x), Round3(line->Point(1).y)})})}};
  if (withChildren) {
    json children = json::array();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
      const GameObject& c = o.Child(i);
      if (c.IsDestroyed() || (!all && !c.ActiveSelf())) continue;
      children.push_back(Describe(c, true, all));
    }
    j["children"] = std::move(children);
  }
  return j;
}

json Automation::Run(const json& request, bool& defer) {
  const std::string cmd = CommandOf(request);
  Args args{request, {}};
  auto fail = [](std::string e) { return json{{"error", std::move(e)}}; };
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
    if (!o->ActiveInHierarchy()) return fail("not active");
    auto* b = o->GetComponent<Button>();
    if (!b) return fail("no button");
    if (!b->Interactable() || !b->Press()) return fail("not interactable");
    return json::object();
  }
  if (cmd == "select" || cmd == "deselect" || cmd == "type") {
    GameObject* o = nullptr;
    if (auto e = target(o); !e.empty()) return fail(e);
    auto* f = o->GetComponent<InputField>();
    if (!f) return fail("no input field");
    if (!o->ActiveInHierarchy()) return fail("not active");
    if (cmd == "deselect") {
      f->Deselect();
    } else if (cmd == "select") {
      if (!f->Interactable()) return fail("not interactable");
      f->Select();
    } else {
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
    GameObject* focus = events.KeyFocus();
    return json{{"focus", focus ? json(focus->Path()) : json(nullptr)}};
  }
  if (cmd == "wait") {
    const auto it = request.find("seconds");
    if (it == request.end() || !it->is_number() || !(it->get<double>() >= 0))
      return fail("\"seconds\" must be a number of 0 or more");
    double seconds = it->get<double>();
    if (seconds > MAX_WAIT_SECONDS) {
      log::Warn("automation", "wait of " + it->dump() + " s cut to " +
                                  std::to_string(int(MAX_WAIT_SECONDS)) + " s");
      seconds = MAX_WAIT_SECONDS;
    }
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
    if (auto it = request.find("value"); it != request.end()) {
      if (it->is_string())
        device_.settings.SetString(key, it->get<std::string>());
      else if (it->is_number() && std::abs(it->get<double>()) <= std::numeric_limits<float>::max())
        device_.settings.SetFloat(key, static_cast<float>(it->get<double>()));
      else
        return fail("value must be a text or a number in the float range");
    }
    const auto v = device_.settings.Get(key);
    json value = nullptr;
    if (v && std::holds_alternative<std::string>(*v))
      value = std::get<std::string>(*v);
    else if (v)
      value = Round3(std::get<float>(*v));
    return json{{"value", value}};
  }
  if (cmd == "quit") return json::object();
  if (cmd.empty())
    return fail(request.contains("cmd") ? "\"cmd\" is not a text" : "missing \"cmd\"");
  return fail("unknown command \"" + cmd + "\"");
}

}  // namespace vg
