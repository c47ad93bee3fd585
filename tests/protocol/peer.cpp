/*
 * Runs a test server as a child process and gives tests bounded ways to wait for it. Peer forks
 * the child and keeps the read end of its output pipe; ReadLine collects bytes in a buffer and
 * cuts lines from it, and WaitFor filters those lines by prefix. NodeServer builds on this to
 * learn its port before its constructor returns. RunUntil and RunFor drive the io_context on the
 * caller's thread, while the remaining helpers make certificates and paths.
 */
#include <algorithm>
#include "tests/protocol/peer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace vg::test {

Peer::Peer(std::vector<std::string> argv) {
  int fds[2];
  // Close-on-exec keeps both pipe ends out of the programs started later. The copy that dup2 puts
  // on standard output lacks the flag and so survives the exec.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that dies after prctl. If it died between fork and
    // prctl, the parent id has changed and the child leaves by itself.
    if (getppid() != parent) _exit(127);
    dup2(fds[1], STDOUT_FILENO);
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit skips the exit handlers and stream buffers copied from
    // the test; the parent just sees the output end.
    _exit(127);
  }
  // While the parent held a write end, read would never report the end of output after the child's
  // death.
  close(fds[1]);
  out_ = fds[0];
}

Peer::~Peer() {
  Kill();
  if (out_ >= 0) close(out_);
}

void Peer::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  // Makes a second Kill, such as the destructor's, do nothing, so a process id already reaped is
  // not signalled again.
  pid_ = -1;
}

std::optional<std::string> Peer::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Buffered lines come first, even after the pipe has closed. With "PORT 5000\nCONN" pending,
    // this returns "PORT 5000" and keeps "CONN" for the next read.
    const std::size_t newline = pending_.find('\n');
    if (newline != std::string::npos) {
      std::string line = pending_.substr(0, newline);
      pending_.erase(0, newline + 1);
      return line;
    }
    if (out_ < 0) return std::nullopt;
    // Rounded up, and polled once even when the time is up, so that a short timeout still reads
    // what is already there.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, int(std::max<long>(left.count(), 0))) <= 0) {
      if (left.count() <= 0) return std::nullopt;
      continue;
    }
    char chunk[4096];
    const ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) {
      close(out_);
      out_ = -1;
      return std::nullopt;
    }
    pending_.append(chunk, std::size_t(n));
  }
}

std::optional<std::string> Peer::WaitFor(const std::string& prefix,
                                         std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    // The timeout covers the whole search: each skipped line leaves less time for the next, and
    // skipped lines are lost to later calls.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    std::optional<std::string> line = ReadLine(left);
    if (!line) return std::nullopt;
    if (line->rfind(prefix, 0) == 0) return line->substr(prefix.size());
  }
  return std::nullopt;
}

namespace {
std::vector<std::string> NodeArgs(std::vector<std::string> extra, int port) {
  std::vector<std::string> argv = {"node", SourcePath("tests/protocol/sio_server.js"), "--port",
                                   std::to_string(port)};
  argv.insert(argv.end(), extra.begin(), extra.end());
  return argv;
}
}  // namespace

NodeServer::NodeServer(std::vector<std::string> extraArgs, int wantedPort)
    : peer(NodeArgs(std::move(extraArgs), wantedPort)) {
  const std::optional<std::string> line = peer.WaitFor("PORT ");
  // A child that fails to start ends its output, so this throws without waiting out the timeout.
  if (!line) throw std::runtime_error("the socket.io test server did not start");
  port = std::stoi(*line);
}

std::string NodeServer::Url(const char* scheme) const {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
}

bool RunUntil(boost::asio::io_context& io, const std::function<bool()>& done,
              std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    // An io_context that ran out of work stays stopped, and run_one_for would return at once
    // without this.
    io.restart();
    // Wakes for each handler, and at least every few milliseconds to look at `done` again.
    if (io.run_one_for(std::min<std::chrono::steady_clock::duration>(deadline - now, 5ms)) == 0 &&
        io.stopped())
      std::this_thread::sleep_for(1ms);  // nothing in flight at all
  }
  return true;
}

void RunFor(boost::asio::io_context& io, std::chrono::milliseconds duration) {
  RunUntil(
      io, [] { return false; }, duration);
}

Certificate MakeCertificate(const std::string& name, const std::string& altNames) {
  // BuildPath creates only the parent of the path it is given, so the dummy "x" makes it create
  // the tls folder itself. The process id keeps parallel test runs apart.
  const std::filesystem::path folder =
      std::filesystem::path(BuildPath("tests/protocol/tls-" + std::to_string(getpid()) + "/x"))
          .parent_path();
  Certificate c{(folder / (name + ".crt")).string(), (folder / (name + ".key")).string()};
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
      " -subj /CN=" +
      name + " -addext subjectAltName=" + altNames + " -keyout " + c.key + " -out " + c.cert +
      " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl failed: " + command);
  return c;
}

std::string SourcePath(const std::string& relative) {
  return std::string(VG_SOURCE_DIR) + "/" + relative;
}

std::string BuildPath(const std::string& relative) {
  const std::filesystem::path path = std::filesystem::path(VG_BINARY_DIR) / relative;
  std::filesystem::create_directories(path.parent_path());
  return path.string();
}

}  // namespace vg::test
