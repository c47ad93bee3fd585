/*
 * Parses JSON in one pass into a flat array of slots and packs the result into a single shared
 * block. Parser descends through the text and appends a slot for each value or key, with decoded
 * strings and array element indices in side buffers. A container's slot comes before its contents
 * and gets its end and counts when it closes. Parse runs the parser of the current thread, then
 * copies the three buffers behind a Document, so a finished document does not depend on the input
 * text or on the parser.
 */
#include "platform/json/json_tape.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/json/utf8.h"

namespace vg::json_tape {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of "\uXXXX" at p, or -1.
int Unit(const char* p, const char* end) {
  if (end - p < 6 || p[0] != '\\' || p[1] != 'u') return -1;
  int unit = 0;
  for (int k = 2; k < 6; ++k) {
    const int h = Hex(p[k]);
    if (h < 0) return -1;
    // Each digit shifts the earlier ones up by four bits: 00e9 goes 0, 0, 14, 233.
    unit = unit * 16 + h;
  }
  return unit;
}

// Parses into buffers kept from one text to the next: a steady stream of payloads allocates
// only the finished document.
class Parser {
 public:
  bool Run(std::string_view text, int maxDepth) {
    p_ = text.data();
    end_ = p_ + text.size();
    maxDepth_ = maxDepth;
    // Clearing keeps the capacity for the next text. It is also needed after a refused text, which
    // can leave entries in any of these buffers, open_ included.
    slots_.clear();
    strings_.clear();
    elements_.clear();
    open_.clear();
    if (!Value(0)) return false;
    Space();
    // Only white space may follow the value, so "1 2" is refused.
    return p_ == end_;
  }
  std::vector<Slot> slots_;
  std::string strings_;
  std::vector<std::uint32_t> elements_;  // each array's element slots, once the array is closed

 private:
  void Space() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }
  // Compares just the letters of the word. In "truex" the x is left over, and the caller refuses
  // it because it is neither a comma, a closing bracket nor the end.
  bool Word(const char* word, Type type) {
    const std::size_t n = std::strlen(word);
    if (std::size_t(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return false;
    p_ += n;
    Slot& s = Push(type);
    // end is the index one past the value's last slot; for a scalar that is the slot right after
    // it.
    s.end = std::uint32_t(slots_.size());
    return true;
  }
  // The reference holds only until the next Push, which may move the vector. Containers therefore
  // remember an index and look their slot up again after parsing their contents.
  Slot& Push(Type type) {
    Slot& s = slots_.emplace_back();
    s.type = type;
    return s;
  }

  // depth is the number of containers around this value. On success p_ stands right behind the
  // value, and white space after it is left to the caller.
  bool Value(int depth) {
    Space();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return Object(depth + 1);
      case '[':
        return Array(depth + 1);
      case '"':
        return String();
      case 't':
        return Word("true", Type::True);
      case 'f':
        return Word("false", Type::False);
      case 'n':
        return Word("null", Type::Null);
      default:
        return Number();
    }
  }

  bool Array(int depth) {
    if (depth > maxDepth_) return false;
    ++p_;
    const std::size_t at = slots_.size();
    Push(Type::Array);
    std::uint32_t count = 0;
    // Nested arrays close first; their elements are set aside above this one's until then.
    const std::size_t firstOpen = open_.size();
    Space();
    if (p_ < end_ && *p_ == ']') {
      ++p_;
    } else {
      for (;;) {
        // Value pushes the element's own slot before anything inside it, so the current size is
        // the index that slot will get.
        open_.push_back(std::uint32_t(slots_.size()));
        // A closing bracket after a comma ends up in Number and fails there, so [1,] is refused.
        if (!Value(depth)) return false;
        ++count;
        Space();
        if (p_ == end_) return false;
        if (*p_ == ',') {
          ++p_;
          continue;
        }
        if (*p_ != ']') return false;
        ++p_;
        break;
      }
    }
    slots_[at].count = count;
    slots_[at].s.offset = std::uint32_t(elements_.size());
    // Moves this array's indices over in one run, which lets an element be found by offset plus
    // index. For [[1,2],3] the inner array closes first and stores 2, 3 at offset 0; the outer one
    // then stores 1, 4 at offset 2.
    elements_.insert(elements_.end(), open_.begin() + std::ptrdiff_t(firstOpen), open_.end());
    open_.resize(firstOpen);
    slots_[at].end = std::uint32_t(slots_.size());
    return true;
  }

  bool Object(int depth) {
    if (depth > maxDepth_) return false;
    ++p_;
    const std::size_t at = slots_.size();
    Push(Type::Object);
    std::uint32_t members = 0;
    Space();
    if (p_ < end_ && *p_ == '}') {
      ++p_;
    } else {
      for (;;) {
        Space();
        // The key takes exactly one slot, so its value is always the next one. A comma must be
        // followed by another key, so {"a":1,} is refused.
        if (p_ == end_ || *p_ != '"' || !String()) return false;
        Space();
        if (p_ == end_ || *p_ != ':') return false;
        ++p_;
        if (!Value(depth)) return false;
        ++members;
        Space();
        if (p_ == end_) return false;
        if (*p_ == ',') {
          ++p_;
          continue;
        }
        if (*p_ != '}') return false;
        ++p_;
        break;
      }
    }
    // members is the number of pairs written, which walking the slots needs; count is the number
    // of different keys.
    slots_[at].members = members;
    slots_[at].count = Distinct(at, members);
    slots_[at].end = std::uint32_t(slots_.size());
    return true;
  }

  // Keys counted once however often they are written, as a map holds them.
  std::uint32_t Distinct(std::size_t object, std::uint32_t members) {
    // Up to 16 keys are compared in pairs, at most 120 comparisons and no allocation.
    if (members > 16) {
      // Sorted, so that a hostile object with many keys costs n log n, not n squared.
      std::vector<std::string_view> keys;
      keys.reserve(members);
      for (std::size_t key = object + 1; keys.size() < members; key = slots_[key + 1].end)
        keys.push_back(KeyText(key));
      std::sort(keys.begin(), keys.end());
      return std::uint32_t(std::unique(keys.begin(), keys.end()) - keys.begin());
    }
    std::uint32_t distinct = 0;
    std::size_t key = object + 1;
    for (std::uint32_t m = 0; m < members; ++m) {
      const std::string_view k = KeyText(key);
      bool seen = false;
      // Looks only at earlier keys, so the first of several equal ones is counted: a, b, a gives
      // 2.
      for (std::size_t other = object + 1; other != key; other = slots_[other + 1].end)
        if (KeyText(other) == k) {
          seen = true;
          break;
        }
      distinct += !seen;
      key = slots_[key + 1].end;
    }
    return distinct;
  }
  // The view points into strings_ and is valid only until more text is appended there.
  std::string_view KeyText(std::size_t slot) const {
    return {strings_.data() + slots_[slot].s.offset, slots_[slot].s.length};
  }

  // The text is valid UTF-8 here.
  bool String() {
    // An offset is kept rather than a pointer, because strings_ may move as it grows.
    const std::size_t offset = strings_.size();
    if (!ReadString(p_, end_, strings_)) return false;
    Slot& s = Push(Type::String);
    s.s.offset = std::uint32_t(offset);
    s.s.length = std::uint32_t(strings_.size() - offset);
    s.end = std::uint32_t(slots_.size());
    return true;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  bool Number() {
    const char* start = p_;
    if (p_ < end_ && *p_ == '-') ++p_;
    if (p_ == end_ || !Digit(*p_)) return false;
    // A leading zero stands alone: in 01 the 1 is left over and the caller refuses it.
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    bool integer = true;
    if (p_ < end_ && *p_ == '.') {
      integer = false;
      ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      integer = false;
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    // The type is filled in once the number is converted. If that fails the whole parse fails, so
    // the provisional Null never reaches a document.
    Slot& s = Push(Type::Null);
    s.end = std::uint32_t(slots_.size());
    // 18446744073709551615 still fits as Uint, while one more falls through and becomes a Float.
    // -0 is stored as Int 0 and loses its sign.
    if (integer) {
      // Negative whole numbers are signed, others unsigned; past their range they are floats.
      if (*start == '-') {
        std::int64_t v;
        const auto r = std::from_chars(start, p_, v);
        if (r.ec == std::errc() && r.ptr == p_) {
          s.type = Type::Int;
          s.i = v;
          return true;
        }
      } else {
        std::uint64_t v;
        const auto r = std::from_chars(start, p_, v);
        if (r.ec == std::errc() && r.ptr == p_) {
          s.type = Type::Uint;
          s.u = v;
          return true;
        }
      }
    }
    double v;
    const auto r = std::from_chars(start, p_, v);
    if (r.ec == std::errc::result_out_of_range) {
      // Told apart as strtod does: past the largest double is refused, below the smallest is 0.
      const std::string digits(start, p_);
      v = std::strtod(digits.c_str(), nullptr);
    } else if (r.ec != std::errc() || r.ptr != p_) {
      return false;
    }
    // 1e400 arrives here as infinity and ends the parse, while 1e-400 arrives as 0 and is kept.
    if (!std::isfinite(v)) return false;
    s.type = Type::Float;
    s.d = v;
    return true;
  }

  const char* p_ = nullptr;
  const char* end_ = nullptr;
  int maxDepth_ = 0;
  std::vector<std::uint32_t> open_;  // element slots of the arrays still open, innermost last
};

}  // namespace

// Appends the decoded string at p to out and leaves p behind the closing quote. On failure p stays
// where reading stopped and out may hold part of the string, so the caller has to discard both.
bool ReadString(const char*& p, const char* end, std::string& out) {
  if (p == end || *p != '"') return false;
  ++p;
  for (;;) {
    // Plain characters are appended as one run instead of byte by byte.
    const char* run = p;
    // Bytes below 0x20 must be escaped.
    while (p < end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
    out.append(run, std::size_t(p - run));
    if (p == end || static_cast<unsigned char>(*p) < 0x20) return false;
    if (*p == '"') {
      ++p;
      return true;
    }
    // A backslash as the last byte has no character to escape.
    if (end - p < 2) return false;
    switch (p[1]) {
      case '"':
      case '\\':
      case '/':
        out += p[1];
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        const int unit = Unit(p, end);
        if (unit < 0) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          // The first escape took six bytes before end, so p + 6 is at most end and Unit can check
          // from there.
          const int low = Unit(p + 6, end);
          if (low >= 0xDC00 && low <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((std::uint32_t(unit) - 0xD800) << 10) +
                                (std::uint32_t(low) - 0xDC00));
            p += 12;
            continue;
          }
          AppendUtf8(out, 0xFFFD);  // unpaired, as JavaScript strings allow
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
          AppendUtf8(out, 0xFFFD);
        } else {
          AppendUtf8(out, std::uint32_t(unit));
        }
        // Only this escape is consumed, so one that follows an unpaired high unit is read on its
        // own. continue skips the two-byte step meant for short escapes.
        p += 6;
        continue;
      }
      default:
        return false;
    }
    p += 2;
  }
}

std::shared_ptr<const Document> Parse(std::string_view text, int maxDepth) {
  // One parser per thread needs no lock and keeps its buffers between calls.
  thread_local Parser parser;
  if (!parser.Run(text, maxDepth)) return nullptr;
  // One block: the document, its slots, its element table, then its string bytes.
  const std::size_t slotBytes = parser.slots_.size() * sizeof(Slot);
  const std::size_t elementBytes = parser.elements_.size() * sizeof(std::uint32_t);
  const std::size_t bytes = sizeof(Document) + slotBytes + elementBytes + parser.strings_.size();
  // Rounds up to whole 8-byte words: 41 bytes take 6.
  const std::size_t words = (bytes + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);
  std::shared_ptr<std::uint64_t[]> block = std::make_shared<std::uint64_t[]>(words);
  static_assert(sizeof(Document) % alignof(Slot) == 0);
  auto* base = reinterpret_cast<char*>(block.get());
  auto* slots = reinterpret_cast<Slot*>(base + sizeof(Document));
  // The parser's slots refer to strings and elements by offset and to other slots by index, so a
  // plain byte copy stays correct at the new address.
  std::memcpy(static_cast<void*>(slots), parser.slots_.data(), slotBytes);
  static_assert(sizeof(Slot) % alignof(std::uint32_t) == 0);
  auto* elements = reinterpret_cast<std::uint32_t*>(base + sizeof(Document) + slotBytes);
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (elementBytes) std::memcpy(elements, parser.elements_.data(), elementBytes);
  char* strings = base + sizeof(Document) + slotBytes + elementBytes;
  if (!parser.strings_.empty())
    std::memcpy(strings, parser.strings_.data(), parser.strings_.size());
  // The returned pointer shares ownership of the block but points at the Document inside it, so
  // slots, elements and strings live as long as any copy of it.
  auto* doc =
      new (base) Document{slots, std::uint32_t(parser.slots_.size()), elements, strings};
  // Document and Slot are trivially destructible: freeing the block is all the clean-up there is.
  return std::shared_ptr<const Document>(std::move(block), doc);
}

}  // namespace vg::json_tape
