// The automation interface over a real process's standard input and output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

// POSIX leaves this declaration to the program; it is passed on so that the probe runs with the
// test's own environment.
extern char** environ;

namespace {

using json = nlohmann::json;

// Runs the probe with a pipe on its standard input and another on its output. Call Start first,
// then Ask or ReadLine, and Wait to collect the exit code; the destructor only closes the pipe
// ends.
struct Child {
  pid_t pid = -1;
  int in = -1, out = -1;
  // Bytes read but not yet returned, since one read can bring half a line or several.
  std::string pending;
  std::vector<std::string> lines;  // everything the child wrote on standard output

  void Start() {
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // The child must not keep the parent's ends. With its own copy of the writing end open, it
    // would never see the end of its input.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    char* argv[] = {const_cast<char*>(VG_AUTOMATION_PROBE), nullptr};
    ASSERT_EQ(posix_spawn(&pid, VG_AUTOMATION_PROBE, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends, otherwise read would not report the end of output once
    // the child has exited.
    close(toChild[0]);
    close(fromChild[1]);
    in = toChild[1];
    out = fromChild[0];
  }
  // The next line of output, or "" after 20 s.
  std::string ReadLine() {
    // Fixed once, so output that arrives in pieces cannot stretch the 20 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      if (auto nl = pending.find('\n'); nl != std::string::npos) {
        std::string line = pending.substr(0, nl);
        pending.erase(0, nl + 1);
        lines.push_back(line);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return {};
      pollfd p{out, POLLIN, 0};
      // A time-out or an interrupted call goes round again, where the check of the time left ends
      // the loop.
      if (poll(&p, 1, int(left.count())) <= 0) continue;
      char buf[4096];
      const ssize_t n = read(out, buf, sizeof buf);
      if (n <= 0) return {};
      pending.append(buf, std::size_t(n));
    }
  }
  json Ask(const json& request) {
    const std::string text = request.dump() + "\n";
    EXPECT_EQ(write(in, text.data(), text.size()), ssize_t(text.size()));
    const std::string line = ReadLine();
    // Without exceptions, an empty or broken line becomes a discarded value, which fails the
    // caller's comparison instead of throwing.
    return json::parse(line, nullptr, false);
  }
  // Polls for up to 200 * 50 ms = 10 s. Returns the exit code, -1 if a signal ended the child, or
  // -2 if it had to be killed.
  int Wait() {
    int status = 0;
    for (int i = 0; i < 200; ++i) {
      if (waitpid(pid, &status, WNOHANG) == pid)
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -2;
  }
  ~Child() {
    if (in >= 0) close(in);
    if (out >= 0) close(out);
  }
};

TEST(AutomationStdio, HeadlessSessionFromReadyToQuit) {
  Child c;
  c.Start();
  // The ready event has to be read first, or the first Ask would take it for its reply.
  EXPECT_EQ(json::parse(c.ReadLine(), nullptr, false), (json{{"event", "ready"}}));
  EXPECT_EQ(c.Ask({{"id", 1}, {"cmd", "panels"}}),
            (json{{"id", 1}, {"ok", true}, {"shown", {"LoadingPanel"}}}));
  const std::string file = std::string(VG_BINARY_DIR) + "/screenshots/automation_stdio.png";
  std::filesystem::remove(file);
  EXPECT_EQ(c.Ask({{"id", 2}, {"cmd", "screenshot"}, {"file", file}}),
            (json{{"id", 2}, {"ok", true}, {"width", 1080}, {"height", 1920}}));
  EXPECT_TRUE(std::filesystem::exists(file));
  c.Ask({{"id", 3}, {"cmd", "wait"}, {"seconds", 0.2}});
  EXPECT_EQ(
      c.Ask({{"id", 4}, {"cmd", "click"}, {"path", "PairMatchingPanel/playWithBotBtn"}})["ok"],
      false);
  EXPECT_EQ(c.Ask({{"id", 5}, {"cmd", "quit"}}), (json{{"id", 5}, {"ok", true}}));
  EXPECT_EQ(c.Wait(), 0);
  // Standard output carried nothing but JSON objects.
  for (const auto& line : c.lines)
    EXPECT_TRUE(json::parse(line, nullptr, false).is_object()) << line;
}

TEST(AutomationStdio, EndOfInputEndsTheClient) {
  Child c;
  c.Start();
  ASSERT_FALSE(c.ReadLine().empty());
  close(c.in);
  // Marked as closed, so the destructor does not close the same number a second time.
  c.in = -1;
  EXPECT_EQ(c.Wait(), 0);
}

}  // namespace
