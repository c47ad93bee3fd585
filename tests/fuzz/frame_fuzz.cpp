// Any text frame a server can send: decoding never crashes, and what decodes re-encodes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/socketio/codec.h"
#include "platform/socketio/socket_args.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vg::DecodeResult result = vg::DecodeFrame(text);
  if (!result.frame) return 0;
  const vg::DecodedFrame& frame = *result.frame;
  if (frame.engine == vg::EnginePacketType::Message &&
      frame.packet == vg::SocketPacketType::Event) {
    // What a listener does with an event: read its first argument as text, then send it back.
    (void)vg::FirstArgText(frame.args);
    (void)vg::EncodeEvent(frame.event, frame.args);
  }
  if (frame.packet == vg::SocketPacketType::ConnectError) (void)vg::ConnectErrorMessage(frame.data);
  return 0;
}
