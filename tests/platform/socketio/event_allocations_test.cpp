// The heap allocations a received event costs from its frame text to a handler that has parsed
// it, counted in steady state: a stream of events must not allocate per event more than the
// strings it hands out.
#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "platform/scene/channel.h"
#include "platform/socketio/codec.h"
#include "tests/platform/socketio/count_allocations.h"

namespace vg {
namespace {

// A question-sized payload with Hindi text, as a server sends it.
const std::string FRAME =
    "42[\"newQuestionYesOrNo\"," +
    DumpJson(
        std::string(R"({"questionId":17,"question":"क्या आपको पहाड़ पसंद हैं?","questionNumber":3,)"
                    R"("totalQuestions":10,"timer":15,"expected":"हाँ","players":["u7","p2"]})")) +
    "]";

struct Reader {
  long sum = 0;
  void On(const SocketArgs& args) {
    const JsonNode data = JsonNode::Parse(FirstArgText(args));
    sum += data["questionId"].Int() + long(data["question"].Text().size()) +
           data["players"][1].Count();
  }
};

TEST(EventAllocations, FrameToParsedPayloadStaysWithinBudget) {
  DecodedFrame frame;
  std::string error;
  Channel<void(const SocketArgs&)> channel;
  Reader reader;
  channel.Subscribe<&Reader::On>(&reader);
  auto event = [&] {
    ASSERT_TRUE(DecodeFrameInto(FRAME, frame, error)) << error;
    channel.Publish(frame.args);
  };
  for (int i = 0; i < 3; ++i) event();  // buffers grown once

  constexpr int N = 100;
  long before = test::Allocations();
  for (int i = 0; i < N; ++i) ASSERT_TRUE(DecodeFrameInto(FRAME, frame, error));
  const double decode = double(test::Allocations() - before) / N;
  // The text argument's string and the JSON value around it; the event name and the argument
  // list reuse the frame's.
  EXPECT_LE(decode, 2);

  const std::string payload = FirstArgText(frame.args);
  before = test::Allocations();
  for (int i = 0; i < N; ++i) EXPECT_EQ(JsonNode::Parse(payload)["timer"].Int(), 15);
  EXPECT_LE(double(test::Allocations() - before) / N, 1) << "one block for the whole tree";

  before = test::Allocations();
  for (int i = 0; i < N; ++i) event();
  EXPECT_LE(double(test::Allocations() - before) / N, 6);
  EXPECT_GT(reader.sum, 0);
}

// Ill-formed text still reads, repaired, through the general path: only valid text is exempt.
TEST(EventAllocations, IllFormedTextIsRepairedNotRefused) {
  DecodedFrame frame;
  std::string error;
  ASSERT_TRUE(DecodeFrameInto("42[\"chat\",\"caf\xe9 \\ud800\"]", frame, error)) << error;
  ASSERT_EQ(frame.args.size(), 1u);
  EXPECT_EQ(frame.event, "chat");
  EXPECT_EQ(frame.args[0].get<std::string>(), "caf\xEF\xBF\xBD \xEF\xBF\xBD");
  // The same frame object then reads an event of another shape.
  ASSERT_TRUE(DecodeFrameInto("42[\"score\",{\"n\":1},2]", frame, error)) << error;
  EXPECT_EQ(frame.event, "score");
  ASSERT_EQ(frame.args.size(), 2u);
  EXPECT_EQ(frame.args[0]["n"], 1);
  EXPECT_EQ(frame.nsp, "/");
}

}  // namespace
}  // namespace vg
