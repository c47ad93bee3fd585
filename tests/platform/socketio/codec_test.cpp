#include "platform/socketio/codec.h"

#include <gtest/gtest.h>

#include <string>

namespace vg {
namespace {

// The single argument this system's events carry: a JSON object as text, with everything that
// needs escaping twice over (once inside the object, once as a string in the frame).
const std::string TRICKY_ARG =
    "{\"answer\":\"हाँ\",\"say\":\"\\\"hi\\\" \\\\ back\\nslash\",\"emoji\":\"😀\"}";

TEST(CodecDecode, EnginePackets) {
  struct Case {
    std::string frame;
    EnginePacketType type;
  };
  const Case cases[] = {
      {"1", EnginePacketType::Close},   {"2", EnginePacketType::Ping},
      {"3", EnginePacketType::Pong},    {"2probe", EnginePacketType::Ping},
      {"5", EnginePacketType::Upgrade}, {"6", EnginePacketType::Noop},
  };
  for (const Case& c : cases) {
    const DecodeResult r = DecodeFrame(c.frame);
    ASSERT_TRUE(r.frame) << c.frame << ": " << r.error;
    EXPECT_EQ(r.frame->engine, c.type) << c.frame;
  }

  const DecodeResult open = DecodeFrame(
      R"(0{"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000000})");
  ASSERT_TRUE(open.frame) << open.error;
  EXPECT_EQ(open.frame->engine, EnginePacketType::Open);
  EXPECT_EQ(open.frame->open.sid, "lv_VI97HAXpY6yYWAAAC");
  EXPECT_EQ(open.frame->open.pingInterval, 300);
  EXPECT_EQ(open.frame->open.pingTimeout, 200);
  EXPECT_EQ(open.frame->open.maxPayload, 1000000);
}

TEST(CodecDecode, SocketPackets) {
  const DecodeResult bare = DecodeFrame("40");
  ASSERT_TRUE(bare.frame);
  EXPECT_EQ(bare.frame->engine, EnginePacketType::Message);
  EXPECT_EQ(bare.frame->packet, SocketPacketType::Connect);
  EXPECT_EQ(bare.frame->nsp, "/");
  EXPECT_TRUE(bare.frame->data.is_null());

  const DecodeResult connected = DecodeFrame(R"(40{"sid":"wZX3oN0bSVIhsaknAAAI"})");
  ASSERT_TRUE(connected.frame);
  EXPECT_EQ(connected.frame->packet, SocketPacketType::Connect);
  EXPECT_EQ(connected.frame->data["sid"], "wZX3oN0bSVIhsaknAAAI");

  const DecodeResult refused = DecodeFrame(R"(44{"message":"Not authorized"})");
  ASSERT_TRUE(refused.frame);
  EXPECT_EQ(refused.frame->packet, SocketPacketType::ConnectError);
  EXPECT_EQ(ConnectErrorMessage(refused.frame->data), "Not authorized");
  EXPECT_EQ(ConnectErrorMessage(DecodeFrame(R"(44"bare text")").frame->data), "bare text");

  const DecodeResult gone = DecodeFrame("41");
  ASSERT_TRUE(gone.frame);
  EXPECT_EQ(gone.frame->packet, SocketPacketType::Disconnect);

  const DecodeResult chat = DecodeFrame(R"(42/chat,17["hello",1,{"a":null}])");
  ASSERT_TRUE(chat.frame) << chat.error;
  EXPECT_EQ(chat.frame->nsp, "/chat");
  EXPECT_EQ(chat.frame->ackId, 17u);
  EXPECT_EQ(chat.frame->event, "hello");
  ASSERT_EQ(chat.frame->args.size(), 2u);
  EXPECT_EQ(chat.frame->args[0], 1);
  EXPECT_TRUE(chat.frame->args[1]["a"].is_null());

  const DecodeResult noArgs = DecodeFrame(R"(42["gameResumeAction"])");
  ASSERT_TRUE(noArgs.frame);
  EXPECT_EQ(noArgs.frame->event, "gameResumeAction");
  EXPECT_TRUE(noArgs.frame->args.empty());
}

TEST(CodecEncode, ClientFramesAndTheTextArgumentRoundTrip) {
  EXPECT_EQ(EncodePong(), "3");
  EXPECT_EQ(EncodeConnect(), "40");
  EXPECT_EQ(EncodeConnect({{"token", "a\"b.c"}}), R"(40{"token":"a\"b.c"})");
  EXPECT_EQ(EncodeConnect(nlohmann::json::array()), "40") << "only an object is an auth payload";
  EXPECT_EQ(EncodeDisconnect(), "41");
  EXPECT_EQ(EncodeEvent("sendChatMessage", R"({"playerId":"u7","message":"a\"b"})"),
            R"(42["sendChatMessage","{\"playerId\":\"u7\",\"message\":\"a\\\"b\"}"])");

  const std::string frame = EncodeEvent("checkYesOrNoGameAnswer", TRICKY_ARG);
  EXPECT_NE(frame.find("हाँ"), std::string::npos) << "non-ASCII letters go unescaped";
  EXPECT_EQ(frame.find('\n'), std::string::npos) << "a line break must be escaped in the frame";
  const DecodeResult back = DecodeFrame(frame);
  ASSERT_TRUE(back.frame) << back.error;
  EXPECT_EQ(back.frame->event, "checkYesOrNoGameAnswer");
  ASSERT_EQ(back.frame->args.size(), 1u);
  ASSERT_TRUE(back.frame->args[0].is_string());
  EXPECT_EQ(back.frame->args[0].get<std::string>(), TRICKY_ARG);
  EXPECT_EQ(FirstArgText(back.frame->args), TRICKY_ARG);

  // Ill-formed UTF-8 handed to emit is sent repaired instead of throwing.
  const DecodeResult repaired = DecodeFrame(EncodeEvent("e\xC3", "x\xFF"));
  ASSERT_TRUE(repaired.frame);
  EXPECT_EQ(repaired.frame->event, "e\xEF\xBF\xBD");
  EXPECT_EQ(FirstArgText(repaired.frame->args), "x\xEF\xBF\xBD");
}

TEST(CodecDecode, MalformedFramesAreRefusedWithAReason) {
  const char* const frames[] = {
      "",                  // empty
      "7",                 // no such Engine.IO type
      "x42[\"a\"]",        // junk type
      "0",                 // open without handshake data
      "0{\"sid\":\"a\"}",  // open without ping times
      "0{\"sid\":1,\"pingInterval\":1,\"pingTimeout\":1}",
      "0{\"sid\":\"a\",\"pingInterval\":-5,\"pingTimeout\":1}",
      "4",                                              // message without a Socket.IO packet
      "49",                                             // no such Socket.IO type
      "42",                                             // event without payload
      "42[]",                                           // event without name
      "42[7,\"x\"]",                                    // name not a text
      "42{\"a\":1}",                                    // payload not an array
      "42[\"a\"",                                       // cut short
      "42[\"a\"]trailing",                              // junk after the payload
      "40[1]",                                          // connect payload not an object
      "41{}",                                           // disconnect with payload
      "44",                                             // connect error without reason
      "43[1]",                                          // ack without id
      "451-[\"a\",{\"_placeholder\":true,\"num\":0}]",  // binary attachments: not supported
      "4299999999999999999999[\"a\"]",                  // ack id overflow
  };
  for (const char* frame : frames) {
    const DecodeResult r = DecodeFrame(frame);
    EXPECT_FALSE(r.frame) << "accepted: " << frame;
    EXPECT_FALSE(r.error.empty()) << frame;
  }
}

TEST(CodecDecode, AnEventNestedTooDeepIsRefusedWithItsReason) {
  const std::string deep =
      "42[\"userConnect\"," + std::string(100000, '[') + std::string(100000, ']') + "]";
  const DecodeResult r = DecodeFrame(deep);
  EXPECT_FALSE(r.frame);
  EXPECT_EQ(r.error, "payload nested deeper than 64 levels");
}

// A server may announce any heartbeat; a sum that overflows or a window of nothing would either
// be undefined or declare the connection dead at once, over and over.
TEST(HeartbeatWindow, HoldsEachTimeToASaneRange) {
  struct Case {
    std::int64_t interval, timeout, windowMs;
  };
  const Case cases[] = {
      {25000, 20000, 45000},      {300, 200, 500}, {INT64_MAX, INT64_MAX, 2 * 600000},
      {INT64_MAX, 20000, 620000}, {0, 0, 200},
  };
  const DecodeResult beyond =
      DecodeFrame(R"(0{"sid":"s","pingInterval":18446744073709551615,"pingTimeout":1e3})");
  EXPECT_FALSE(beyond.frame) << "a time that is not a whole number is refused";
  const DecodeResult unsignedMax =
      DecodeFrame(R"(0{"sid":"s","pingInterval":18446744073709551615,"pingTimeout":5})");
  ASSERT_TRUE(unsignedMax.frame) << unsignedMax.error;
  EXPECT_EQ(HeartbeatWindow(unsignedMax.frame->open).count(), 600000 + 100);
  for (const Case& c : cases) {
    const DecodeResult r =
        DecodeFrame("0{\"sid\":\"s\",\"pingInterval\":" + std::to_string(c.interval) +
                    ",\"pingTimeout\":" + std::to_string(c.timeout) + "}");
    ASSERT_TRUE(r.frame) << r.error;
    EXPECT_EQ(HeartbeatWindow(r.frame->open).count(), c.windowMs) << c.interval << "+" << c.timeout;
  }
}

}  // namespace
}  // namespace vg
