// Any label text: the tag reader never crashes and its spans always lie inside the plain text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vg::RichText rich = vg::ParseRichText(text, 44);
  for (const vg::StyleSpan& span : rich.spans)
    if (span.start > span.end || span.end > rich.plain.size()) std::abort();
  if (rich.plain.size() > text.size()) std::abort();  // tags are only ever taken out
  const vg::RichText literal = vg::LiteralText(text);
  if (literal.plain != text || !literal.spans.empty()) std::abort();
  return 0;
}
