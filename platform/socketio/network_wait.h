#pragma once
// The main loop's wait between frames: network handlers run the moment they are ready, and the
// wait ends early once input is waiting, so neither a server event nor a press waits for the
// next frame to be noticed.
//
//   NetworkWaiter waiter(io, window.InputDescriptor());
//   loop.SetWaiter([&](double seconds) { waiter.Wait(seconds); });
#include <memory>

namespace boost::asio {
class io_context;
}

namespace vg {

class NetworkWaiter {
 public:
  // `inputDescriptor` becomes readable when input is waiting (the display connection), or is -1
  // when there is none (headless): then only the network ends a wait early.
  explicit NetworkWaiter(boost::asio::io_context& io, int inputDescriptor = -1);
  ~NetworkWaiter();
  NetworkWaiter(const NetworkWaiter&) = delete;
  NetworkWaiter& operator=(const NetworkWaiter&) = delete;

  // Runs network handlers as they become ready, for at most `seconds`; returns earlier when input
  // is waiting. With nothing to wait for it simply sleeps.
  void Wait(double seconds);
  // How many waits input cut short.
  long InputWakes() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vg
