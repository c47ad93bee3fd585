// The automation's line channel: requests read as they arrive, handled in order (held behind a
// wait), and one JSON line written for each reply and event.
#include "platform/automation/automation.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/automation/automation_json.h"
#include "platform/json/json.h"
#include "platform/scene/log.h"

namespace vg {

using json = nlohmann::json;
using automation::CommandOf;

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
  // A wait ends on a frame, which a quiet loop has only when something is due.
  loop.AddWorkDue([this] {
    return waiting_ ? std::max(0.0, waitUntil_ - scene_.Time())
                    : std::numeric_limits<double>::infinity();
  });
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

}  // namespace vg
