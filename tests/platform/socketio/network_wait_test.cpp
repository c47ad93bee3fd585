#include "platform/socketio/network_wait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

namespace vg {
namespace {

namespace net = boost::asio;

struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() { EXPECT_EQ(::pipe(fd), 0); }
  ~Pipe() {
    ::close(fd[0]);
    ::close(fd[1]);
  }
};

TEST(NetworkWaiter, RunsNetworkHandlersAsTheyArriveDuringTheWait) {
  net::io_context io;
  NetworkWaiter waiter(io);
  bool posted = false, timed = false;
  net::post(io, [&] { posted = true; });
  net::steady_timer timer(io, std::chrono::milliseconds(1));
  timer.async_wait([&](const boost::system::error_code& ec) { timed = !ec; });
  waiter.Wait(0.05);  // the handlers run, and the wait still lasts until its end (no input)
  EXPECT_TRUE(posted);
  EXPECT_TRUE(timed);
  EXPECT_EQ(waiter.InputWakes(), 0);
}

TEST(NetworkWaiter, InputWaitingEndsTheWaitAndOnlyNewInputCounts) {
  net::io_context io;
  Pipe input;
  NetworkWaiter waiter(io, input.fd[0]);
  ASSERT_EQ(::write(input.fd[1], "x", 1), 1);
  waiter.Wait(3600);  // would hang the test if input did not end it
  EXPECT_EQ(waiter.InputWakes(), 1);
  char c;
  ASSERT_EQ(::read(input.fd[0], &c, 1), 1);  // the pump reads it during the frame
  bool ran = false;
  net::post(io, [&] { ran = true; });
  waiter.Wait(0.01);  // nothing new: it runs the network until the end
  EXPECT_TRUE(ran);
  EXPECT_EQ(waiter.InputWakes(), 1);
}

TEST(NetworkWaiter, WithNothingToWaitForItSleepsAndReturns) {
  net::io_context io;
  NetworkWaiter waiter(io, -1);
  waiter.Wait(0.001);
  EXPECT_EQ(waiter.InputWakes(), 0);
}

TEST(NetworkWaiter, OutlivedByItsPendingWait) {
  net::io_context io;
  Pipe input;
  { NetworkWaiter(io, input.fd[0]).Wait(0.001); }
  ASSERT_EQ(::write(input.fd[1], "x", 1), 1);
  io.restart();
  io.poll();  // the cancelled wait completes on its own without touching the waiter
  SUCCEED();
}

}  // namespace
}  // namespace vg
