#include "platform/socketio/descriptor_watch.h"

#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>

namespace vg {

namespace net = boost::asio;

// Shared with the pending wait, which may complete after the watch is gone.
struct DescriptorWatch::State : std::enable_shared_from_this<State> {
  State(net::io_context& io, std::function<void()> callback)
      : descriptor(io), onReadable(std::move(callback)) {}
  net::posix::stream_descriptor descriptor;
  std::function<void()> onReadable;

  void Arm() {
    descriptor.async_wait(net::posix::stream_descriptor::wait_read,
                          [weak = weak_from_this()](const boost::system::error_code& ec) {
                            auto self = weak.lock();
                            if (!self || ec) return;
                            // Armed again before the callback reads: what arrives after its last
                            // read wakes the new wait (the reactor reports edges, not levels).
                            self->Arm();
                            self->onReadable();
                          });
  }
};

DescriptorWatch::DescriptorWatch(net::io_context& io, int descriptor,
                                 std::function<void()> onReadable)
    : state_(std::make_shared<State>(io, std::move(onReadable))) {
  // A duplicate: the descriptor stays its owner's, who closes it.
  const int own = descriptor >= 0 ? ::dup(descriptor) : -1;
  if (own < 0) return;
  boost::system::error_code ec;
  state_->descriptor.assign(own, ec);
  if (ec) {
    ::close(own);
    return;
  }
  state_->Arm();
}

DescriptorWatch::~DescriptorWatch() {
  boost::system::error_code ignored;
  state_->descriptor.close(ignored);
}

}  // namespace vg
