/*
 * Drives a DescriptorWatch with a real pipe: each byte written must lead to one callback, and none
 * may follow once the watch is destroyed. A watch on -1 must leave the context without work.
 */
#include "platform/socketio/descriptor_watch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include <boost/asio/io_context.hpp>

#include "tests/platform/socketio/pipe.h"

namespace vg {
namespace {

namespace net = boost::asio;
using namespace std::chrono_literals;

using testing::Pipe;

// Runs the context until `count` reached `n` or a second passed.
void RunUntil(net::io_context& io, const int& count, int n) {
  const auto end = std::chrono::steady_clock::now() + 1s;
  while (count < n && std::chrono::steady_clock::now() < end) {
    // A context that ran out of work stays stopped, and run_one_for would return at once without
    // this.
    io.restart();
    io.run_one_for(10ms);
  }
}

TEST(DescriptorWatch, CallsBackEachTimeTheDescriptorTurnsReadableUntilItIsGone) {
  net::io_context io;
  Pipe pipe;
  int calls = 0;
  auto read = [&] {
    char c;
    // Taking the byte out makes the pipe unreadable again, so the next write is a fresh event.
    ASSERT_EQ(::read(pipe.fd[0], &c, 1), 1);
    ++calls;
  };
  {
    DescriptorWatch watch(io, pipe.fd[0], read);
    for (int i = 1; i <= 3; ++i) {
      ASSERT_EQ(::write(pipe.fd[1], "x", 1), 1);
      RunUntil(io, calls, i);
      EXPECT_EQ(calls, i);
    }
  }
  ASSERT_EQ(::write(pipe.fd[1], "x", 1), 1);
  io.restart();
  io.run_for(20ms);
  EXPECT_EQ(calls, 3);  // the watch is gone; its cancelled wait completed without calling back
}

TEST(DescriptorWatch, OfNoDescriptorWatchesNothing) {
  net::io_context io;
  DescriptorWatch watch(io, -1, [] { FAIL(); });
  io.restart();
  EXPECT_EQ(io.poll(), 0u);
}

}  // namespace
}  // namespace vg
