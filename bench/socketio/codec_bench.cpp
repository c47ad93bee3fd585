// The pure part of receiving and sending an event: decoding a frame into name and arguments,
// reading the argument as the consumers do, and encoding a client message.
#include <benchmark/benchmark.h>

#include "platform/json/json.h"
#include "platform/socketio/codec.h"
#include "platform/socketio/socket_args.h"

namespace vg {
namespace {

// A question event as the server sends it: one text argument holding a JSON object.
const std::string ARG = R"({"questionId":17,"question":"क्या आपको पहाड़ पसंद हैं?","questionNumber":3,)"
                        R"("totalQuestions":10,"timer":15,"expected":"हाँ","players":["u7","p2"]})";
const std::string FRAME = EncodeEvent("newQuestionInYesNoGameAction", ARG);

void BM_DecodeEventFrame(benchmark::State& state) {
  for (auto _ : state) {
    DecodeResult r = DecodeFrame(FRAME);
    benchmark::DoNotOptimize(r.frame->args.front());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(FRAME.size()));
}
BENCHMARK(BM_DecodeEventFrame);

void BM_DecodeFrameAndReadArgument(benchmark::State& state) {
  for (auto _ : state) {
    DecodeResult r = DecodeFrame(FRAME);
    const JsonNode data = JsonNode::Parse(FirstArgText(r.frame->args));
    benchmark::DoNotOptimize(data["questionNumber"].Int());
  }
}
BENCHMARK(BM_DecodeFrameAndReadArgument);

void BM_EncodeClientMessage(benchmark::State& state) {
  for (auto _ : state) {
    std::string frame =
        EncodeEvent("checkYesOrNoGameAnswer",
                    JsonObjectWriter().AddText("playerId", "u7").AddText("answer", "हाँ").Text());
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_EncodeClientMessage);

}  // namespace
}  // namespace vg
