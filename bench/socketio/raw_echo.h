#pragma once
// The least a client can do for an echo round trip: a blocking socket that sends one prepared
// WebSocket frame and reads the answer frame without decoding it. What it measures is the server's
// handling, loopback and the kernel, which every client pays: the floor under any client's round
// trip against that server.
#include <string>
#include <vector>

namespace vg::bench {

// `trips` echo round trips (after `warmUp` unmeasured ones) with the Socket.IO server on
// 127.0.0.1:`port`, each sending the event "echo" with `payload` as its one text argument; the
// times in microseconds.
std::vector<double> RawEchoRoundTrips(int port, const std::string& payload, int warmUp, int trips);

}  // namespace vg::bench
