// Any payload text: the lenient reader never crashes, and every accessor answers on every node.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/json/json.h"

namespace {

// Visits the tree as consumers do, bounded so a wide tree stays fast.
void Walk(const vg::JsonNode& node, int depth, int& budget) {
  if (--budget < 0 || depth > 200) return;
  (void)node.Text();
  (void)node.ValueAsText();
  (void)node.Int();
  (void)node.Long();
  (void)node.Float();
  (void)node.Bool();
  (void)node["playerId"].Text();
  const std::size_t count = node.Count();
  if (node.IsArray())
    for (std::size_t i = 0; i < count && budget > 0; ++i) Walk(node[i], depth + 1, budget);
  if (node.IsObject()) (void)node.Dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vg::JsonNode root = vg::JsonNode::Parse(text);
  int budget = 2000;
  Walk(root, 0, budget);
  vg::JsonObjectWriter writer;
  writer.AddText("playerId", text).AddInt("n", static_cast<std::int64_t>(size));
  (void)writer.Text();
  return 0;
}
