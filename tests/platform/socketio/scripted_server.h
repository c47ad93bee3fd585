#pragma once
// A WebSocket server written byte by byte, on a loopback port and its own thread: the script
// decides how frames fall into TCP segments and reads back exactly what the client sends.
#include <functional>
#include <string>
#include <thread>

#include "tests/platform/socketio/websocket_test_frames.h"

namespace vg::test {

// One accepted connection, read and written with blocking calls that give up after 5 s.
class Connection {
 public:
  explicit Connection(int fd);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Send(const std::string& bytes);
  // Answers the upgrade request, with `after` in the same segment as the answer.
  bool Upgrade(const std::string& after);
  // The client's next frame, unmasked; opcode -1 at the end of the stream or after the wait.
  ClientFrame Next();
  // Waits for the client's first bytes, whatever they are; false if none came.
  bool Heard();
  // Ends the server's side, as a server does once both closes have gone.
  void Shut();
  // True when the client ended its side (nothing more arrives) before the wait was over.
  bool Ended();
  int PeerPort() const { return peerPort_; }  // the client's local port

 private:
  std::size_t Fill(const std::function<std::size_t()>& found);

  int fd_;
  int peerPort_ = 0;
  std::string pending_;
};

// Runs `script` for each connection it accepts, one at a time, numbering them from 0.
class ScriptedServer {
 public:
  explicit ScriptedServer(std::function<void(Connection&, int index)> script);
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  // Accepts no more and waits for the script under way to end.
  void Stop();
  std::string Url(const char* scheme = "ws") const;

 private:
  std::function<void(Connection&, int)> script_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// The socket of this process whose local port is `port` (the client's, as the server saw it
// come), or -1.
int SocketWithLocalPort(int port);

}  // namespace vg::test
