#include "platform/socketio/network_wait.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>

namespace vg {

namespace net = boost::asio;

// Shared with the pending descriptor wait, which may complete after the waiter is gone.
struct NetworkWaiter::State {
  explicit State(net::io_context& context) : io(context), input(context) {}
  net::io_context& io;
  net::posix::stream_descriptor input;
  bool watching = false;
  bool armed = false;
  bool ready = false;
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
}

long NetworkWaiter::InputWakes() const {
  return state_->wakes;
}

void NetworkWaiter::Wait(double seconds) {
  using steady = std::chrono::steady_clock;
  const auto until = steady::now() + std::chrono::duration_cast<steady::duration>(
                                         std::chrono::duration<double>(seconds));
  State& s = *state_;
  // Input that arrived during the frame was read by its pump; only what comes now counts.
  s.ready = false;
  if (s.watching && !s.armed) {
    s.armed = true;
    s.input.async_wait(net::posix::stream_descriptor::wait_read,
                       [weak = std::weak_ptr<State>(state_)](const boost::system::error_code& ec) {
                         auto self = weak.lock();
                         if (!self) return;
                         self->armed = false;
                         if (!ec) self->ready = true;
                       });
  }
  while (!s.ready) {
    s.io.restart();
    if (s.io.run_one_until(until) > 0) continue;
    // Nothing ran: the deadline passed, or there is no work at all to wait for.
    if (steady::now() < until) std::this_thread::sleep_until(until);
    return;
  }
  ++s.wakes;
}

}  // namespace vg
