#pragma once
// DescriptorWatch: runs a callback on the io_context each time a descriptor turns readable, so
// that what the kernel reports (interfaces coming and going) is taken in the loop's wait like the
// network, not looked for every frame.
//
//   DescriptorWatch watch(io, network.ChangeDescriptor(), [&] { network.OnChange(); });
//
// The callback must read what made the descriptor readable, or it runs again at once. A
// descriptor of -1 watches nothing.
#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace vg {

class DescriptorWatch {
 public:
  DescriptorWatch(boost::asio::io_context& io, int descriptor, std::function<void()> onReadable);
  ~DescriptorWatch();
  DescriptorWatch(const DescriptorWatch&) = delete;
  DescriptorWatch& operator=(const DescriptorWatch&) = delete;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vg
