#pragma once
// The main loop's wait between frames: network handlers run the moment they are ready, and the
// wait ends early once input is waiting, so neither a server event nor a press waits for the
// next frame to be noticed.
//
//   NetworkWaiter waiter(io, {window.InputDescriptor()});
//   loop.SetWaiter([&](double seconds) { return waiter.Wait(seconds); });
//
// The end of a wait is a steady timer of the io_context, which the reactor keeps on a timerfd:
// the wait ends at its deadline to the microsecond, where a timeout given to epoll_wait would be
// rounded up to the next whole millisecond and every frame would start up to a millisecond late.
#include <memory>
#include <vector>

#include "platform/scene/main_loop.h"

namespace boost::asio {
class io_context;
}

namespace vg {

class NetworkWaiter {
 public:
  // Each of `inputDescriptors` becomes readable when input is waiting for the frame to take it
  // (the display connection, the automation interface's requests); -1 stands for none. Without
  // any (headless, no automation) only the network ends a wait early.
  explicit NetworkWaiter(boost::asio::io_context& io, std::vector<int> inputDescriptors = {});
  ~NetworkWaiter();
  NetworkWaiter(const NetworkWaiter&) = delete;
  NetworkWaiter& operator=(const NetworkWaiter&) = delete;

  // Waits at most `seconds`, running network handlers as they become ready. Returns at the
  // deadline, when input is waiting, or once a network handler ran, so that the loop can start a
  // frame for what it changed. Called again for the same deadline (what is left of it), it keeps
  // the timer as it is.
  WaitEnd Wait(double seconds);
  // How many waits input cut short.
  long InputWakes() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vg
