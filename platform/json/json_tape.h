#pragma once
// The reader behind JsonNode: parses a whole text into a flat tape of values held in a single
// heap block, with every string already unescaped, so that reading a payload costs one
// allocation however many members it has. It accepts exactly what nlohmann::json::parse accepts
// from the same text after the repairs JsonNode documents (ill-formed UTF-8 and unpaired surrogate
// escapes become U+FFFD), and answers the same values; the tests hold the two side by side.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vg::json_tape {

enum class Type : std::uint8_t { Null, False, True, Int, Uint, Float, String, Array, Object };

// One value. An array's elements follow it; an object's members follow it as key, value, key,
// value...; `end` is the slot after the whole value, so a reader can step over it. An array also
// lists where each of its elements starts, from `s.offset` on in the document's element table,
// so that reading element i costs the same whatever i is.
struct Slot {
  Type type = Type::Null;
  std::uint32_t count = 0;  // Array: elements; Object: distinct keys (the last of equal keys wins)
  std::uint32_t members = 0;  // Object: members as written, equal keys included
  std::uint32_t end = 0;
  union {
    std::int64_t i;
    std::uint64_t u;
    double d;
    struct {
      std::uint32_t offset, length;
    } s;
  };
  Slot() : i(0) {}
};

struct Document {
  const Slot* slots;
  std::uint32_t slotCount;
  const std::uint32_t* elements;  // arrays' element slots, each array's in order
  const char* strings;
  std::string_view Text(const Slot& s) const { return {strings + s.s.offset, s.s.length}; }
  // The slot of element i of an array; i must be below its count.
  const Slot& Element(const Slot& array, std::uint32_t i) const {
    return slots[elements[array.s.offset + i]];
  }
};

// The document, or null when the text is not JSON or nests deeper than `maxDepth`.
std::shared_ptr<const Document> Parse(std::string_view text, int maxDepth);

// Reads the JSON string that starts at `p` (its opening quote) and appends its unescaped text to
// `out`, unpaired surrogate escapes as U+FFFD; `p` is left after the closing quote. False when it
// is not a well-formed string. The text must be valid UTF-8.
bool ReadString(const char*& p, const char* end, std::string& out);

}  // namespace vg::json_tape
