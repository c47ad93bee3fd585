#pragma once
// The frame loop as the program runs it, for the benchmarks that time network work through it: a
// static screen (one label) drawn offscreen only when something changed, the network polled
// each frame and, when `waits`, waited on between frames with the io_context.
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

class RunningLoop {
 public:
  // `poll` runs in the network phase after the io_context has been polled.
  RunningLoop(boost::asio::io_context& io, const std::string& title, bool waits,
              std::function<void()> poll = {})
      : io_(io), waiter_(io) {
    GameObject& o = scene_.Root().AddChild("title");
    o.Rect().SetSize({800, 100});
    o.AddComponent<Label>().SetText(title);
    loop_.AddHook(LoopPhase::Network, [this, poll = std::move(poll)] {
      PollNetwork(io_);
      if (poll) poll();
    });
    loop_.AddHook(LoopPhase::Draw, [this] { renderer_->DrawIfChanged(scene_); });
    if (waits) loop_.SetWaiter([this](double seconds) { return waiter_.Wait(seconds); });
    scene_.Load();
    loop_.RunFrame();
    drawnAtStart_ = renderer_->FramesDrawn();
  }

  MainLoop& Loop() { return loop_; }

  // Frames drawn after the first one: none, while nothing on the screen changes.
  std::uint64_t FramesDrawnSinceStart() const { return renderer_->FramesDrawn() - drawnAtStart_; }

 private:
  Scene scene_;
  SteadyClock clock_;
  MainLoop loop_{scene_, clock_};
  boost::asio::io_context& io_;
  std::unique_ptr<Renderer> renderer_ = Renderer::Offscreen(540, 960);
  NetworkWaiter waiter_;
  std::uint64_t drawnAtStart_ = 0;
};

}  // namespace vg::bench
