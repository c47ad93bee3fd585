/*
 * Turns one WebSocket text frame into a DecodedFrame and builds the text of the frames a client
 * sends. DecodeFrameInto resets the caller's frame, picks the Engine.IO type from the first digit
 * and hands the rest to DecodeOpen or DecodeMessage. DecodeMessage consumes the type digit,
 * namespace and acknowledgement id from left to right; an event then goes to ReadStringEvent
 * first, and to a parsed JSON tree if that declines. A decoder that gives up writes the reason
 * through Failure and returns false, so the frame may be half filled by then.
 */
#include "platform/socketio/codec.h"

#include <algorithm>
#include <limits>

#include "platform/json/json.h"
#include "platform/json/json_tape.h"
#include "platform/json/utf8.h"

namespace vg {
namespace {

// What the decoders return: true, or false with the reason in `error`.
struct Failure {
  // Refers to the caller's string, so a Failure passed by value still writes to the same error.
  std::string& error;
  bool operator()(std::string why) const {
    error = std::move(why);
    return false;
  }
};

void Whitespace(const char*& p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
}

// The length of the JSON string at p up to its closing quote, escapes included.
std::size_t QuotedLength(const char* p, const char* end) {
  // Starts behind the opening quote and steps over an escape as two bytes, so the quote in \" does
  // not end the scan.
  const char* q = p + 1;
  while (q < end && *q != '"') q += *q == '\\' ? 2 : 1;
  // A backslash as the last byte carries q past the end, hence the min.
  return std::size_t(std::min(q, end) - p);
}

// ["name","text",...] with only strings in it, read into the frame; false for anything else,
// which the general path then reads (or refuses) as before.
bool ReadStringEvent(std::string_view payload, DecodedFrame& frame) {
  if (!IsValidUtf8(payload)) return false;  // the general path repairs it
  const char* p = payload.data();
  const char* end = p + payload.size();
  Whitespace(p, end);
  if (p == end || *p++ != '[') return false;
  Whitespace(p, end);
  if (!json_tape::ReadString(p, end, frame.event)) return false;
  for (;;) {
    Whitespace(p, end);
    if (p == end) return false;
    if (*p == ']') break;
    // After the name, each argument needs a comma before it.
    if (*p++ != ',') return false;
    Whitespace(p, end);
    std::string text;
    text.reserve(QuotedLength(p, end));  // unescaped, it is never longer: one allocation
    // A number or object among the arguments ends the fast path here, with the earlier strings
    // already in frame.args; DecodeMessage clears them.
    if (!json_tape::ReadString(p, end, text)) return false;
    frame.args.emplace_back(std::move(text));
  }
  ++p;
  Whitespace(p, end);
  return p == end;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A whole number of 0 or more; one past the signed range reads as its largest value.
std::optional<std::int64_t> NonNegative(const nlohmann::json& open, const char* key) {
  const auto it = open.find(key);
  if (it == open.end() || !it->is_number_integer()) return std::nullopt;
  // Tested before any signed read: a value above INT64_MAX would not survive the conversion, so it
  // is capped while still unsigned.
  if (it->is_number_unsigned())
    return std::int64_t(std::min<std::uint64_t>(it->get<std::uint64_t>(), INT64_MAX));
  if (it->get<std::int64_t>() < 0) return std::nullopt;
  return it->get<std::int64_t>();
}

bool DecodeOpen(std::string_view data, DecodedFrame& frame, Failure Fail) {
  const std::optional<nlohmann::json> open = TryParseJson(data);
  if (!open || !open->is_object()) return Fail("open packet without a JSON object");
  const auto sid = open->find("sid");
  const auto interval = NonNegative(*open, "pingInterval");
  const auto timeout = NonNegative(*open, "pingTimeout");
  if (sid == open->end() || !sid->is_string() || !interval || !timeout)
    return Fail("open packet without sid, pingInterval or pingTimeout");
  // The frame is filled only after every required field has passed.
  frame.engine = EnginePacketType::Open;
  frame.open.sid = sid->get<std::string>();
  frame.open.pingInterval = *interval;
  frame.open.pingTimeout = *timeout;
  // Optional, unlike the timings: missing, negative or fractional all read as 0.
  frame.open.maxPayload = NonNegative(*open, "maxPayload").value_or(0);
  return true;
}

bool DecodeMessage(std::string_view text, DecodedFrame& frame, Failure Fail) {
  // The range check must precede the cast below, which relies on SocketPacketType listing its
  // values in the order of the wire digits 0 to 6.
  if (text.empty() || text[0] < '0' || text[0] > '6') return Fail("unknown Socket.IO packet type");
  frame.engine = EnginePacketType::Message;
  frame.packet = static_cast<SocketPacketType>(text[0] - '0');
  std::size_t at = 1;

  if (frame.packet == SocketPacketType::BinaryEvent || frame.packet == SocketPacketType::BinaryAck)
    return Fail("binary packets are not supported");

  // With "2/chat,[...]" the comma is at 6, so nsp becomes "/chat" and at moves to 7. Without a
  // comma the namespace runs to the end and no payload is left.
  if (at < text.size() && text[at] == '/') {
    const std::size_t comma = text.find(',', at);
    frame.nsp.assign(text.substr(at, comma == std::string_view::npos ? comma : comma - at));
    at = comma == std::string_view::npos ? text.size() : comma + 1;
  }
  if (at < text.size() && IsDigit(text[at])) {
    std::uint64_t id = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
      // Checked before multiplying: as long as id is at most (2^64 - 1 - 9) / 10, id * 10 plus any
      // digit still fits in 64 bits.
      if (id > (std::numeric_limits<std::uint64_t>::max() - 9) / 10)
        return Fail("acknowledgement id out of range");
      id = id * 10 + std::uint64_t(text[at] - '0');
    }
    frame.ackId = id;
  }

  if (frame.packet == SocketPacketType::Event && at < text.size()) {
    if (ReadStringEvent(text.substr(at), frame)) return true;
    // The fast path may have stored the name and some arguments before it gave up.
    frame.event.clear();
    frame.args.clear();
  }

  nlohmann::json payload;  // null when there is none
  if (at < text.size()) {
    std::string why;
    std::optional<nlohmann::json> parsed = TryParseJson(text.substr(at), &why);
    if (!parsed) return Fail("payload " + why);
    payload = std::move(*parsed);
  }

  switch (frame.packet) {
    case SocketPacketType::Connect:
      // A literal null is treated like an absent payload.
      if (!payload.is_null() && !payload.is_object())
        return Fail("connect payload is not an object");
      break;
    case SocketPacketType::Disconnect:
      if (!payload.is_null()) return Fail("disconnect packet with a payload");
      break;
    case SocketPacketType::ConnectError:
      if (!payload.is_object() && !payload.is_string())
        return Fail("connect error without a reason");
      break;
    case SocketPacketType::Event:
      // The order matters: payload[0] may be read only once the payload is known to be a non-empty
      // array.
      if (!payload.is_array() || payload.empty() || !payload[0].is_string())
        return Fail("event payload is not an array starting with a name");
      frame.event = payload[0].get<std::string>();
      // Skips the name and moves the rest out of the parsed tree, which is discarded afterwards.
      frame.args.assign(std::make_move_iterator(payload.begin() + 1),
                        std::make_move_iterator(payload.end()));
      return true;
    case SocketPacketType::Ack:
      // An acknowledgement without its id could not be matched to the event it answers.
      if (!frame.ackId || !payload.is_array()) return Fail("acknowledgement without id or array");
      frame.args.assign(std::make_move_iterator(payload.begin()),
                        std::make_move_iterator(payload.end()));
      return true;
    default:
      break;
  }
  // Reached by Connect, Disconnect and ConnectError; Event and Ack returned above and leave data
  // null.
  frame.data = std::move(payload);
  return true;
}

}  // namespace

DecodeResult DecodeFrame(std::string_view text) {
  DecodeResult result;
  result.frame.emplace();
  // On failure the half-filled frame is dropped, so the result holds either a frame or an error.
  if (!DecodeFrameInto(text, *result.frame, result.error)) result.frame.reset();
  return result;
}

bool DecodeFrameInto(std::string_view text, DecodedFrame& frame, std::string& error) {
  const Failure Fail{error};
  // Back to a fresh frame, keeping what the buffers hold.
  frame.engine = EnginePacketType::Noop;
  frame.packet = SocketPacketType::Connect;
  frame.nsp.assign("/");
  frame.ackId.reset();
  frame.event.clear();
  frame.args.clear();
  // frame.open is not reset: it counts only when engine is Open, and DecodeOpen then overwrites
  // all its fields.
  frame.data = nullptr;
  if (text.empty()) return Fail("empty frame");
  const std::string_view data = text.substr(1);
  switch (text[0]) {
    case '0':
      return DecodeOpen(data, frame, Fail);
    case '4':
      return DecodeMessage(data, frame, Fail);
    // For the types below, whatever follows the digit is ignored.
    case '1':
      frame.engine = EnginePacketType::Close;
      break;
    case '2':
      frame.engine = EnginePacketType::Ping;
      break;
    case '3':
      frame.engine = EnginePacketType::Pong;
      break;
    case '5':
      frame.engine = EnginePacketType::Upgrade;
      break;
    case '6':
      frame.engine = EnginePacketType::Noop;
      break;
    default:
      return Fail("unknown Engine.IO packet type");
  }
  return true;
}

std::chrono::milliseconds HeartbeatWindow(const EngineOpen& open) {
  constexpr std::int64_t LEAST = 100, MOST = 10 * 60 * 1000;
  // 25000 and 20000 give 45 s; 0 and 0 give 200 ms; the longest window is 20 minutes.
  return std::chrono::milliseconds(std::clamp(open.pingInterval, LEAST, MOST) +
                                   std::clamp(open.pingTimeout, LEAST, MOST));
}

std::string EncodePong() {
  return "3";
}
std::string EncodeConnect(const nlohmann::json& auth) {
  if (!auth.is_object()) return "40";
  // The replace handler puts U+FFFD in place of ill-formed UTF-8, where dump would by default
  // throw.
  return "40" + auth.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
std::string EncodeDisconnect() {
  return "41";
}

std::string EncodeEvent(std::string_view event, std::string_view text) {
  // The text travels as a JSON string and is never parsed, so JSON passed in here arrives as one
  // quoted, escaped argument.
  return EncodeEvent(event, SocketArgs{nlohmann::json(std::string(text))});
}

std::string EncodeEvent(std::string_view event, const SocketArgs& args) {
  nlohmann::json payload = nlohmann::json::array();
  payload.push_back(std::string(event));
  for (const nlohmann::json& arg : args) payload.push_back(arg);
  // "4" is the Engine.IO message and "2" the Socket.IO event; without arguments the array holds
  // just the name.
  return "42" + DumpJson(payload);
}

// Empty when the data is neither a text nor an object with a text message.
std::string ConnectErrorMessage(const nlohmann::json& data) {
  if (data.is_string()) return data.get<std::string>();
  if (data.is_object()) {
    const auto it = data.find("message");
    if (it != data.end() && it->is_string()) return it->get<std::string>();
  }
  return {};
}

}  // namespace vg
