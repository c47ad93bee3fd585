#pragma once
// Test peers: a server started as a child process, whose standard output the test reads line by
// line, and bounded waits on the network loop.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>

namespace vg::test {

using namespace std::chrono_literals;

// A child process with its standard output on a pipe. The child dies with the test (SIGKILL on
// the parent's death, and in the destructor at the latest).
class Peer {
 public:
  explicit Peer(std::vector<std::string> argv);
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // The next line of output without its line break, or nothing after `timeout` or at the end.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = 10s);
  // Reads lines until one starts with `prefix`; returns the rest of that line.
  std::optional<std::string> WaitFor(const std::string& prefix,
                                     std::chrono::milliseconds timeout = 10s);
  // Kills the child at once (SIGKILL) and reaps it.
  void Kill();
  bool Running() const { return pid_ > 0; }

 private:
  int pid_ = -1;
  int out_ = -1;
  std::string pending_;
};

// The npm socket.io server of this folder, listening on `port` (0: chosen by the system).
struct NodeServer {
  explicit NodeServer(std::vector<std::string> extraArgs = {}, int port = 0);
  Peer peer;
  int port = 0;
  std::string Url(const char* scheme = "ws") const;
};

// Runs the context's handlers until `done` holds or `timeout` passes; true when done.
bool RunUntil(boost::asio::io_context& io, const std::function<bool()>& done,
              std::chrono::milliseconds timeout = 10s);
// Runs the context's handlers for the whole duration.
void RunFor(boost::asio::io_context& io, std::chrono::milliseconds duration);

// A self-signed certificate and its key, made with openssl in this process's folder of the build
// tree; `altNames` is the subjectAltName ("DNS:localhost,IP:127.0.0.1").
struct Certificate {
  std::string cert, key;
};
Certificate MakeCertificate(const std::string& name, const std::string& altNames);

std::string SourcePath(const std::string& relative);  // below the repository root
std::string BuildPath(const std::string& relative);   // below the build tree, folders made

}  // namespace vg::test
