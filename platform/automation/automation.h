#pragma once
// Automation: the JSON Lines interface that lets tests and scripts drive the running client (read
// the scene, press, type, simulate the device, take screenshots). One request per input line,
// one reply per request and unprompted events, each one JSON object on one output line; output
// carries nothing else (logs go to standard error).
//
//   Automation automation(scene, loop, Device::Instance(), options);
//   automation.Attach(loop);   // reads and handles requests in LoopPhase::PlatformEvents
//   ... scene.Load(); automation.EmitEvent("ready");
//
// Input is read without blocking: each frame takes what has arrived and handles the complete
// lines in order. A `wait` (cut to MAX_WAIT_SECONDS) holds the requests after it until the loop has
// run that long, while the loop goes on; a `quit` arriving meanwhile ends the wait at once.
// `network`, `ping` and `lifecycle` switch the device to its simulated providers. Every handler
// runs synchronously on the main loop.
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/scene/main_loop.h"

namespace vg {

struct AutomationOptions {
  int inputFd = 0;  // standard input
  // Writes one line (without its newline). Default: standard output, flushed at once.
  std::function<void(std::string_view line)> write;
  // The panel roots in panel-list order. Default: the canvas root's children in child order.
  std::function<std::vector<GameObject*>()> panels;
  // Draws screenshots. Default: an offscreen software renderer at the canvas size, made on the
  // first screenshot.
  Renderer* renderer = nullptr;
  // When the input ends, ask the loop to quit with status 0 once the pending requests are done.
  bool quitAtEndOfInput = true;
};

class Automation {
 public:
  // The longest `wait`: a longer one is refused, so a mistyped number cannot hold every later
  // request for ever.
  static constexpr double MAX_WAIT_SECONDS = 600;

  Automation(Scene& scene, MainLoop& loop, Device& device, AutomationOptions options = {});
  ~Automation();
  Automation(const Automation&) = delete;
  Automation& operator=(const Automation&) = delete;

  void Attach(MainLoop& loop);
  // Reads what has arrived and handles it; what the PlatformEvents hook does each frame.
  void Poll();
  // Handles one request line now (or queues it behind a wait).
  void HandleLine(std::string_view line);

  // {"event": name}
  void EmitEvent(std::string_view name);
  // Handlers for the device's notifications, subscribed in the constructor.
  void OnVibrate() { EmitEvent("vibrate"); }
  void OnHostExit() { EmitEvent("hostExit"); }

  bool InputEnded() const { return inputEnded_; }
  // The longest request line; a longer one is answered with an error and dropped.
  static constexpr std::size_t MAX_LINE_BYTES = 1u << 20;

  // The JSON of one object as `tree` and `get` report it.
  static nlohmann::json Describe(const GameObject& object, bool withChildren, bool all);

 private:
  void Take(std::string_view data);  // input as it arrives: complete lines are handled
  void Handle(const std::string& line);
  void Drain();
  nlohmann::json Run(const nlohmann::json& request, bool& deferReply);
  void Write(const nlohmann::json& message);
  std::vector<GameObject*> Panels() const;

  Scene& scene_;
  MainLoop& loop_;
  Device& device_;
  AutomationOptions options_;
  std::unique_ptr<Renderer> ownRenderer_;
  std::string buffer_;
  std::deque<std::string> queued_;
  bool waiting_ = false;
  bool quitQueued_ = false;  // a quit arrived while waiting: the wait ends now
  double waitUntil_ = 0;
  nlohmann::json waitId_;
  bool inputEnded_ = false;
  bool overlong_ = false;  // inside a line over MAX_LINE_BYTES, dropping it up to its newline
};

}  // namespace vg
