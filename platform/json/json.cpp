/*
 * Reads JSON leniently and writes it as compact text. JsonNode::Parse repairs ill-formed UTF-8,
 * builds a tape document and returns a node on its root slot; indexing gives further nodes that
 * share that document, and the accessors convert the slot or answer an empty value. TryParseJson
 * goes another way: it checks depth, repairs the text and hands it to nlohmann for callers that
 * want its values. Value and Of convert between the two forms, and both kinds of output replace
 * bad UTF-8 instead of throwing.
 */
#include "platform/json/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/json/json_tape.h"
#include "platform/json/utf8.h"

namespace vg {
namespace {

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The code unit of the \uXXXX escape at text[i] ('\\'), or -1 when there is none.
int EscapedUnit(std::string_view text, std::size_t i) {
  if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') return -1;
  for (std::size_t k = i + 2; k < i + 6; ++k)
    if (!IsHex(text[k])) return -1;
  // The digits are checked first because std::stoi would also accept a sign, leading spaces or an
  // 0x prefix. Four hex digits give at most 65535, so it cannot throw here.
  return std::stoi(std::string(text.substr(i + 2, 4)), nullptr, 16);
}

bool IsHigh(int unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLow(int unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// JavaScript strings may hold unpaired surrogates and JSON.stringify writes them as escapes,
// which nlohmann (rightly) refuses. Replace each unpaired one inside a string by \ufffd.
std::string RepairSurrogateEscapes(std::string text) {
  if (text.find("\\u") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!inString) {
      if (c == '"') inString = true;
      out += c;
      continue;
    }
    if (c == '"') {
      inString = false;
      out += c;
      continue;
    }
    if (c != '\\' || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    const int unit = EscapedUnit(text, i);
    if (IsHigh(unit) && IsLow(EscapedUnit(text, i + 6))) {
      out.append(text, i, 12);
      // The loop's own ++i adds the twelfth character; the 5 and the 1 below are one short for the
      // same reason.
      i += 11;
    } else if (IsHigh(unit) || IsLow(unit)) {
      out += "\\ufffd";
      i += 5;
    } else {
      out.append(text, i, 2);  // any other escape, kept whole so \\" is not read as a quote
      i += 1;
    }
  }
  return out;
}

using json_tape::Slot;
using json_tape::Type;

template <typename Int>
Int ClampedNumber(const Slot* node) {
  if (!node) return 0;
  if (node->type == Type::Int) {
    const std::int64_t v = node->i;
    if (v < std::int64_t(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (v > std::int64_t(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return Int(v);
  }
  if (node->type == Type::Uint) {
    const std::uint64_t v = node->u;
    if (v > std::uint64_t(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return Int(v);
  }
  if (node->type == Type::Float) {
    const double v = std::trunc(node->d);
    // Compare in double: converting an out-of-range double to an integer is undefined.
    if (!(v > double(std::numeric_limits<Int>::min()))) return std::numeric_limits<Int>::min();
    // The largest 64-bit value rounds up to 2^63 as a double, so the strict comparison also keeps
    // out 2^63 itself, which the cast could not hold.
    if (!(v < double(std::numeric_limits<Int>::max()))) return std::numeric_limits<Int>::max();
    return Int(v);
  }
  return 0;
}

bool IsNumber(const Slot* node) {
  return node && (node->type == Type::Int || node->type == Type::Uint || node->type == Type::Float);
}

// Whether brackets outside strings nest deeper than the limit; ill-formed text is left for the
// parser to refuse.
bool NestsDeeperThan(std::string_view text, int limit) {
  // Counts open brackets without recursion, so the check itself needs no stack however deep the
  // text is. With a limit of 64, the 65th bracket open at once is refused.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<nlohmann::json> TryParseJson(std::string_view text, std::string* why) {
  // Must come before the parse, so that no value deeper than the limit is ever built.
  if (NestsDeeperThan(text, MAX_JSON_DEPTH)) {
    if (why) *why = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
    return std::nullopt;
  }
  // Valid text, the usual case, is parsed where it lies.
  std::string repaired;
  std::string_view input = text;
  if (!IsValidUtf8(input)) {
    repaired = RepairUtf8(input);
    input = repaired;
  }
  if (input.find("\\u") != std::string_view::npos) {
    // input may already point into repaired, so the text is copied into a new string before
    // repaired is overwritten.
    repaired = RepairSurrogateEscapes(std::string(input));
    input = repaired;
  }
  // The last argument turns exceptions off: bad text comes back as a discarded value instead.
  nlohmann::json value = nlohmann::json::parse(input.begin(), input.end(), nullptr, false);
  if (value.is_discarded()) {
    if (why) *why = "not JSON";
    return std::nullopt;
  }
  return value;
}

JsonNode JsonNode::Parse(std::string_view text) {
  std::string repaired;  // ill-formed UTF-8 only; unpaired surrogate escapes the reader mends
  if (!IsValidUtf8(text)) {
    repaired = RepairUtf8(text);
    text = repaired;
  }
  auto doc = json_tape::Parse(text, MAX_JSON_DEPTH);
  if (!doc) doc = json_tape::Parse("{}", MAX_JSON_DEPTH);
  // A container's slot is written before its contents, so slot 0 is the root. It is read here
  // because doc is moved from in the next statement.
  const Slot* root = doc->slots;
  return JsonNode(std::move(doc), root);
}

// Goes through text and a second parse, so the node does not depend on value afterwards. A value
// nested beyond MAX_JSON_DEPTH therefore turns into an empty object.
JsonNode JsonNode::Of(const nlohmann::json& value) {
  return Parse(DumpJson(value));
}

bool JsonNode::IsObject() const {
  return node_ && node_->type == Type::Object;
}
bool JsonNode::IsArray() const {
  return node_ && node_->type == Type::Array;
}

JsonNode JsonNode::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  // Members follow the object as key, value; the last of equal keys wins, as in a map.
  const Slot* found = nullptr;
  const Slot* slots = root_->slots;
  std::uint32_t at = std::uint32_t(node_ - slots) + 1;
  // Runs over members as written, repeats included, and jumps over each value by its end. In
  // {"a":[1,2],"b":3} the key "a" is slot 1 and its array slot 2 with end 5, so the next key is
  // slot 5.
  for (std::uint32_t m = 0; m < node_->members; ++m) {
    if (root_->Text(slots[at]) == key) found = &slots[at + 1];
    at = slots[at + 1].end;
  }
  return found ? JsonNode(root_, found) : JsonNode();
}

JsonNode JsonNode::operator[](std::size_t index) const {
  // The index is compared at full width before it is narrowed, so one beyond 32 bits cannot wrap
  // around to a valid element.
  if (!IsArray() || index >= node_->count) return {};
  return JsonNode(root_, &root_->Element(*node_, std::uint32_t(index)));
}

std::string JsonNode::Text() const {
  if (!node_ || node_->type != Type::String) return {};
  return std::string(root_->Text(*node_));
}

// Null, arrays, objects and a missing node all give the empty text.
std::string JsonNode::ValueAsText() const {
  if (!node_) return {};
  if (node_->type == Type::String) return Text();
  // Written as the JSON library writes numbers, so "1e+300" stays what it was.
  if (IsNumber(node_) || node_->type == Type::True || node_->type == Type::False)
    return Value().dump();
  return {};
}

std::int32_t JsonNode::Int() const {
  return ClampedNumber<std::int32_t>(node_);
}
std::int64_t JsonNode::Long() const {
  return ClampedNumber<std::int64_t>(node_);
}

float JsonNode::Float() const {
  if (!IsNumber(node_)) return 0;
  const double v = node_->type == Type::Int    ? double(node_->i)
                   : node_->type == Type::Uint ? double(node_->u)
                                               : node_->d;
  // Narrowing a double beyond the float range is undefined: clamp first.
  constexpr double MAX = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(v, -MAX, MAX));
}

bool JsonNode::Bool() const {
  // No conversion takes place: the number 1 and the string "true" are both false.
  return node_ && node_->type == Type::True;
}

std::size_t JsonNode::Count() const {
  if (!node_ || !(node_->type == Type::Array || node_->type == Type::Object)) return 0;
  // For an object this is the number of distinct keys, so {"a":1,"a":2} counts 1.
  return node_->count;
}

std::string JsonNode::Dump() const {
  return node_ ? DumpJson(Value()) : std::string();
}

// Builds a separate nlohmann copy, one recursion per level. node_ must not be null here; Dump and
// ValueAsText check it before they call.
nlohmann::json JsonNode::Value() const {
  switch (node_->type) {
    case Type::Null:
      return nullptr;
    case Type::False:
      return false;
    case Type::True:
      return true;
    case Type::Int:
      return node_->i;
    case Type::Uint:
      return node_->u;
    case Type::Float:
      return node_->d;
    case Type::String:
      return Text();
    case Type::Array: {
      nlohmann::json out = nlohmann::json::array();
      for (std::size_t i = 0; i < node_->count; ++i) out.push_back((*this)[i].Value());
      return out;
    }
    case Type::Object: {
      nlohmann::json out = nlohmann::json::object();
      const Slot* slots = root_->slots;
      std::uint32_t at = std::uint32_t(node_ - slots) + 1;
      for (std::uint32_t m = 0; m < node_->members; ++m) {
        // Assignment lets a repeated key overwrite the earlier value, which matches the lookup by
        // key.
        out[std::string(root_->Text(slots[at]))] = JsonNode(root_, &slots[at + 1]).Value();
        at = slots[at + 1].end;
      }
      return out;
    }
  }
  return nullptr;
}

JsonObjectWriter& JsonObjectWriter::AddText(std::string_view key, std::string_view value) {
  object_[std::string(key)] = std::string(value);
  return *this;
}

JsonObjectWriter& JsonObjectWriter::AddInt(std::string_view key, std::int64_t value) {
  object_[std::string(key)] = value;
  return *this;
}

JsonObjectWriter& JsonObjectWriter::AddFloat(std::string_view key, double value) {
  // JSON has no NaN or infinity; nlohmann would write null, which readers take for "missing".
  object_[std::string(key)] = std::isfinite(value) ? value : 0.0;
  return *this;
}

JsonObjectWriter& JsonObjectWriter::AddBool(std::string_view key, bool value) {
  object_[std::string(key)] = value;
  return *this;
}

std::string JsonObjectWriter::Text() const {
  return object_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string DumpJson(const nlohmann::json& value) {
  // The -1 asks for text without line breaks or indentation, and false leaves non-ASCII letters
  // unescaped.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vg
