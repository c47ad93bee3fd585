#pragma once
// The frame loop as the program runs it, for the benchmarks that time network work through it:
// a scene drawn offscreen at the window's size (540 x 960) whenever something on it changed, the
// network polled each frame and, when `waits`, waited on between frames with the io_context.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>

#include "platform/render/renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/main_loop.h"
#include "platform/socketio/network_wait.h"
#include "platform/socketio/socket_io.h"
#include "platform/ui/label.h"

namespace vg::bench {

// A static screen: one label, which draws once.
inline std::unique_ptr<Scene> OneLabel(const std::string& title) {
  auto scene = std::make_unique<Scene>();
  GameObject& o = scene->Root().AddChild("title");
  o.Rect().SetSize({800, 100});
  o.AddComponent<Label>().SetText(title);
  scene->Load();
  return scene;
}

class RunningLoop {
 public:
  // `scene` is loaded already and outlives the loop; `poll` runs in the network phase after the
  // io_context has been polled.
  RunningLoop(boost::asio::io_context& io, Scene& scene, bool waits,
              std::function<void()> poll = {})
      : scene_(scene), loop_(scene, clock_), io_(io), waiter_(io) {
    loop_.AddHook(LoopPhase::Network, [this, poll = std::move(poll)] {
      PollNetwork(io_);
      if (poll) poll();
    });
    loop_.AddHook(LoopPhase::Draw, [this] { renderer_->DrawIfChanged(scene_); });
    if (waits) loop_.SetWaiter([this](double seconds) { return waiter_.Wait(seconds); });
    loop_.RunFrame();
    drawnAtStart_ = renderer_->FramesDrawn();
  }

  MainLoop& Loop() { return loop_; }

  // Frames drawn after the first one: none, while nothing on the screen changes.
  std::uint64_t FramesDrawnSinceStart() const { return renderer_->FramesDrawn() - drawnAtStart_; }

 private:
  Scene& scene_;
  SteadyClock clock_;
  MainLoop loop_;
  boost::asio::io_context& io_;
  std::unique_ptr<Renderer> renderer_ = Renderer::Offscreen(540, 960);
  NetworkWaiter waiter_;
  std::uint64_t drawnAtStart_ = 0;
};

}  // namespace vg::bench
