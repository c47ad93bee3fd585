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
  explicit State(net::io_context& context) : io(context), input(context), timer(context) {}
  net::io_context& io;
  net::posix::stream_descriptor input;
  net::steady_timer timer;
  bool watching = false;
  bool armed = false;   // the input wait is pending
  bool ready = false;   // input came during this wait
  bool timing = false;  // the timer's wait is pending
  bool due = false;     // the timer reached the deadline
  steady::time_point until;
  unsigned generation = 0;  // of the timer's wait: a cancelled one completes too, and is ignored
  long ownRuns = 0;         // completions of the two waits above, which are not network work
  long wakes = 0;
};

NetworkWaiter::NetworkWaiter(net::io_context& io, int inputDescriptor)
    : state_(std::make_shared<State>(io)) {
  // A duplicate: the descriptor stays the display's, which closes it.
  const int own = inputDescriptor >= 0 ? ::dup(inputDescriptor) : -1;
  if (own < 0) return;
  boost::system::error_code ec;
  state_->input.assign(own, ec);
  if (ec) {
    ::close(own);
    return;
  }
  state_->watching = true;
}

NetworkWaiter::~NetworkWaiter() {
  boost::system::error_code ignored;
  state_->input.close(ignored);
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
  if (s.watching && !s.armed) {
    s.armed = true;
    s.input.async_wait(net::posix::stream_descriptor::wait_read,
                       [weak](const boost::system::error_code& ec) {
                         auto self = weak.lock();
                         if (!self) return;
                         ++self->ownRuns;
                         self->armed = false;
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
    // Network work ran. Whatever else is ready now runs with it, within the wait's time, and the
    // loop decides whether a frame is to start.
    s.io.restart();
    while (steady::now() < until && s.io.poll_one() > 0) {
    }
    if (s.ready) {
      ++s.wakes;
      return WaitEnd::Input;
    }
    return WaitEnd::Network;
  }
}

}  // namespace vg
