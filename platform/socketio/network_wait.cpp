#include "platform/socketio/network_wait.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>

namespace vg {

namespace net = boost::asio;
using steady = std::chrono::steady_clock;

// Shared with the pending waits, which may complete after the waiter is gone.
struct NetworkWaiter::State {
  struct Input {
    explicit Input(net::io_context& io) : descriptor(io) {}
    net::posix::stream_descriptor descriptor;
    bool armed = false;  // its wait is pending
  };
  explicit State(net::io_context& context) : io(context), timer(context) {}
  net::io_context& io;
  std::vector<std::unique_ptr<Input>> inputs;
  net::steady_timer timer;
  bool ready = false;   // input came during this wait
  bool timing = false;  // the timer's wait is pending
  bool due = false;     // the timer reached the deadline
  steady::time_point until;
  unsigned generation = 0;  // of the timer's wait: a cancelled one completes too, and is ignored
  long ownRuns = 0;         // completions of the two waits above, which are not network work
  long wakes = 0;
};

NetworkWaiter::NetworkWaiter(net::io_context& io, std::vector<int> inputDescriptors)
    : state_(std::make_shared<State>(io)) {
  for (const int descriptor : inputDescriptors) {
    // A duplicate: the descriptor stays its owner's, who closes it.
    const int own = descriptor >= 0 ? ::dup(descriptor) : -1;
    if (own < 0) continue;
    auto input = std::make_unique<State::Input>(io);
    boost::system::error_code ec;
    input->descriptor.assign(own, ec);
    if (ec) {
      ::close(own);  // not one the reactor can watch (a regular file)
      continue;
    }
    state_->inputs.push_back(std::move(input));
  }
}

NetworkWaiter::~NetworkWaiter() {
  boost::system::error_code ignored;
  for (auto& input : state_->inputs) input->descriptor.close(ignored);
  state_->timer.cancel();
}

long NetworkWaiter::InputWakes() const {
  return state_->wakes;
}

WaitEnd NetworkWaiter::Wait(double seconds) {
  State& s = *state_;
  const auto until =
      steady::now() + std::chrono::duration_cast<steady::duration>(std::chrono::duration<double>(seconds));
  const std::weak_ptr<State> weak = state_;
  // Input that arrived during the frame was read by its pump; only what comes now counts.
  s.ready = false;
  for (std::size_t i = 0; i < s.inputs.size(); ++i) {
    State::Input& input = *s.inputs[i];
    if (input.armed) continue;
    input.armed = true;
    input.descriptor.async_wait(net::posix::stream_descriptor::wait_read,
                                [weak, i](const boost::system::error_code& ec) {
                                  auto self = weak.lock();
                                  if (!self) return;
                                  ++self->ownRuns;
                                  self->inputs[i]->armed = false;
                                  if (!ec) self->ready = true;
                                });
  }
  // A wait cut short by the network is usually called again for the same deadline: the timer
  // stays as it is then, which spares setting the timerfd twice.
  constexpr auto SAME_DEADLINE = std::chrono::microseconds(50);
  if (!s.timing || until - s.until > SAME_DEADLINE || s.until - until > SAME_DEADLINE) {
    s.until = until;
    s.due = false;
    s.timing = true;
    s.timer.expires_at(until);
    s.timer.async_wait([weak, generation = ++s.generation](const boost::system::error_code& ec) {
      auto self = weak.lock();
      if (!self) return;
      ++self->ownRuns;
      if (generation != self->generation) return;
      self->timing = false;
      if (!ec) self->due = true;
    });
  }
  for (;;) {
    if (s.ready) {
      ++s.wakes;
      return WaitEnd::Input;
    }
    if (s.due) {
      s.due = false;
      return WaitEnd::Deadline;
    }
    s.io.restart();
    const long own = s.ownRuns;
    if (s.io.run_one() == 0) {
      // Stopped from outside: nothing will end this wait but the clock.
      std::this_thread::sleep_until(until);
      return WaitEnd::Deadline;
    }
    if (s.ownRuns != own) continue;
    // Network work ran: the loop decides whether a frame is to start, and calls again for what
    // is left, which runs what is ready next without asking the system (the reactor queued it).
    return WaitEnd::Network;
  }
}

}  // namespace vg
