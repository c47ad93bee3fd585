#include "platform/json/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

template <typename Int>
Int ClampedNumber(const nlohmann::json* node) {
  if (!node) return 0;
  if (node->is_number_integer() && !node->is_number_unsigned()) {
    const std::int64_t v = node->get<std::int64_t>();
    if (v < std::int64_t(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (v > std::int64_t(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return Int(v);
  }
  if (node->is_number_unsigned()) {
    const std::uint64_t v = node->get<std::uint64_t>();
    if (v > std::uint64_t(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return Int(v);
  }
  if (node->is_number_float()) {
    const double v = std::trunc(node->get<double>());
    // Compare in double: converting an out-of-range double to an integer is undefined.
    if (!(v > double(std::numeric_limits<Int>::min()))) return std::numeric_limits<Int>::min();
    if (!(v < double(std::numeric_limits<Int>::max()))) return std::numeric_limits<Int>::max();
    return Int(v);
  }
  return 0;
}

// Whether brackets outside strings nest deeper than the limit; ill-formed text is left for the
// parser to refuse.
bool NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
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
  if (NestsDeeperThan(text, MAX_JSON_DEPTH)) {
    if (why) *why = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
    return std::nullopt;
  }
  nlohmann::json value =
      nlohmann::json::parse(RepairSurrogateEscapes(RepairUtf8(text)), nullptr, false);
  if (value.is_discarded()) {
    if (why) *why = "not JSON";
    return std::nullopt;
  }
  return value;
}

JsonNode JsonNode::Parse(std::string_view text) {
  std::optional<nlohmann::json> value = TryParseJson(text);
  return Of(value ? std::move(*value) : nlohmann::json::object());
}

JsonNode JsonNode::Of(nlohmann::json value) {
  auto root = std::make_shared<const nlohmann::json>(std::move(value));
  const nlohmann::json* node = root.get();
  return JsonNode(std::move(root), node);
}

JsonNode JsonNode::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  const auto it = node_->find(key);
  if (it == node_->end()) return {};
  return JsonNode(root_, &*it);
}

JsonNode JsonNode::operator[](std::size_t index) const {
  if (!IsArray() || index >= node_->size()) return {};
  return JsonNode(root_, &(*node_)[index]);
}

std::string JsonNode::Text() const {
  if (!node_ || !node_->is_string()) return {};
  return node_->get<std::string>();
}

std::string JsonNode::ValueAsText() const {
  if (!node_) return {};
  if (node_->is_string()) return node_->get<std::string>();
  if (node_->is_number() || node_->is_boolean()) return node_->dump();
  return {};
}

std::int32_t JsonNode::Int() const {
  return ClampedNumber<std::int32_t>(node_);
}
std::int64_t JsonNode::Long() const {
  return ClampedNumber<std::int64_t>(node_);
}

float JsonNode::Float() const {
  if (!node_ || !node_->is_number()) return 0;
  // Narrowing a double beyond the float range is undefined: clamp first.
  constexpr double MAX = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(node_->get<double>(), -MAX, MAX));
}

bool JsonNode::Bool() const {
  return node_ && node_->is_boolean() && node_->get<bool>();
}

std::size_t JsonNode::Count() const {
  if (!node_ || !(node_->is_array() || node_->is_object())) return 0;
  return node_->size();
}

std::string JsonNode::Dump() const {
  return node_ ? DumpJson(*node_) : std::string();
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
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vg
