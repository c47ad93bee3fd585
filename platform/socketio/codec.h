#pragma once
// The wire format of Engine.IO 4 and Socket.IO 5 over WebSocket, as pure functions: one text frame
// in, one decoded packet out, and the few frames a client sends. No I/O and no state, so every
// frame the server can send is tested here without a server.
//
// A text frame is an Engine.IO packet: a type digit and its data. A message packet ('4') carries a
// Socket.IO packet: a type digit, an optional namespace ("/chat,"), an optional acknowledgement
// id, and a JSON payload, for example
//   0{"sid":"x","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000}
//   2 (ping)   3 (pong)   40 (connect)   40{"sid":"y"} (connected)   41 (disconnect)
//   44{"message":"Not authorized"} (connect refused)   42["userConnect","{\"id\":1}"] (event)
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/socketio/socket_args.h"

namespace vg {

enum class EnginePacketType { Open, Close, Ping, Pong, Message, Upgrade, Noop };
enum class SocketPacketType {
  Connect,
  Disconnect,
  Event,
  Ack,
  ConnectError,
  BinaryEvent,
  BinaryAck
};

// The handshake the server sends first (times in milliseconds).
struct EngineOpen {
  std::string sid;
  std::int64_t pingInterval = 0;
  std::int64_t pingTimeout = 0;
  std::int64_t maxPayload = 0;  // 0 when the server did not say
};

struct DecodedFrame {
  EnginePacketType engine = EnginePacketType::Noop;
  EngineOpen open;  // engine == Open

  // engine == Message: the Socket.IO packet.
  SocketPacketType packet = SocketPacketType::Connect;
  std::string nsp = "/";
  std::optional<std::uint64_t> ackId;
  std::string event;    // Event: its name
  SocketArgs args;      // Event: the arguments after the name; Ack: all of them
  nlohmann::json data;  // Connect: {"sid":..} or null; ConnectError: the error object or text
};

// A decoded frame, or why the text is not one.
struct DecodeResult {
  std::optional<DecodedFrame> frame;
  std::string error;
};

DecodeResult DecodeFrame(std::string_view text);
// The same into a frame kept from one call to the next, so that a steady stream of events reuses
// its buffers; false, with `error` set, when the text is not a frame (the frame is then left in
// an unspecified state). An event whose arguments are all strings, this system's every event, is
// read straight from the text without building a JSON tree first.
bool DecodeFrameInto(std::string_view text, DecodedFrame& frame, std::string& error);

// How long a server may stay silent before the connection counts as dead: pingInterval +
// pingTimeout, each first held to 100 ms .. 10 min. A server may announce any number; without
// the bounds 2^63-1 overflows the sum and 0 declares every connection dead at once.
std::chrono::milliseconds HeartbeatWindow(const EngineOpen& open);

std::string EncodePong();
// "40": join the default namespace; with an auth payload (an object: credentials such as
// {"token":"..."}), "40{...}", where the server reads it as the handshake's auth.
std::string EncodeConnect(const nlohmann::json& auth = nullptr);
std::string EncodeDisconnect();  // "41": leave it
// 42["<event>","<text>"]: an event with one text argument. Never throws: ill-formed UTF-8 in
// either text is sent as U+FFFD.
std::string EncodeEvent(std::string_view event, std::string_view text);
// 42["<event>",args...]: the general form.
std::string EncodeEvent(std::string_view event, const SocketArgs& args);

// The message of a refused namespace connect: {"message":..} or a bare text, as servers differ.
std::string ConnectErrorMessage(const nlohmann::json& data);

}  // namespace vg
