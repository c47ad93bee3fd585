#include "platform/socketio/network_wait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "tests/platform/socketio/pipe.h"

namespace vg {
namespace {

namespace net = boost::asio;

using testing::Pipe;

TEST(NetworkWaiter, RunsNetworkHandlersAsTheyArriveAndSaysSoSoThatAFrameCanShowThem) {
  net::io_context io;
  NetworkWaiter waiter(io);
  bool posted = false, timed = false;
  net::post(io, [&] { posted = true; });
  net::steady_timer timer(io, std::chrono::milliseconds(1));
  timer.async_wait([&](const boost::system::error_code& ec) { timed = !ec; });
  // The first call runs what is ready and returns; called again for what is left, the next one.
  std::vector<WaitEnd> ends;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
  for (;;) {
    const double left =
        std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    ends.push_back(waiter.Wait(left));
    if (ends.back() == WaitEnd::Deadline) break;
  }
  EXPECT_TRUE(posted);
  EXPECT_TRUE(timed);
  // Two returns for the network (one, when the machine stalled past the timer), then the deadline.
  ASSERT_GE(ends.size(), 2u);
  EXPECT_LE(ends.size(), 3u);
  EXPECT_EQ(ends.front(), WaitEnd::Network);
  EXPECT_EQ(ends.back(), WaitEnd::Deadline);
  EXPECT_EQ(waiter.InputWakes(), 0);
}

TEST(NetworkWaiter, InputWaitingEndsTheWaitAndOnlyNewInputCounts) {
  net::io_context io;
  Pipe input;
  NetworkWaiter waiter(io, {input.fd[0]});
  ASSERT_EQ(::write(input.fd[1], "x", 1), 1);
  EXPECT_EQ(waiter.Wait(3600), WaitEnd::Input);  // would hang the test if input did not end it
  EXPECT_EQ(waiter.InputWakes(), 1);
  char c;
  ASSERT_EQ(::read(input.fd[0], &c, 1), 1);  // the pump reads it during the frame
  bool ran = false;
  net::post(io, [&] { ran = true; });
  EXPECT_EQ(waiter.Wait(0.01), WaitEnd::Network);  // nothing new: the network ends it
  EXPECT_TRUE(ran);
  EXPECT_EQ(waiter.InputWakes(), 1);
}

TEST(NetworkWaiter, WithNothingToWaitForItSleepsAndReturns) {
  net::io_context io;
  NetworkWaiter waiter(io, {-1});
  EXPECT_EQ(waiter.Wait(0.001), WaitEnd::Deadline);
  EXPECT_EQ(waiter.InputWakes(), 0);
}

TEST(NetworkWaiter, OutlivedByItsPendingWait) {
  net::io_context io;
  Pipe input;
  { NetworkWaiter(io, {input.fd[0]}).Wait(0.001); }
  ASSERT_EQ(::write(input.fd[1], "x", 1), 1);
  io.restart();
  io.poll();  // the cancelled wait completes on its own without touching the waiter
  SUCCEED();
}

}  // namespace
}  // namespace vg
