#pragma once
// A pipe for the tests of what watches descriptors: writing to it makes the read end readable.
#include <gtest/gtest.h>
#include <unistd.h>

namespace vg::testing {

struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() { EXPECT_EQ(::pipe(fd), 0); }
  ~Pipe() {
    ::close(fd[0]);
    ::close(fd[1]);
  }
};

}  // namespace vg::testing
