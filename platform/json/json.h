#pragma once
// The lenient JSON reader and the small writer every consumer of server payloads uses.
//
// Reading never throws and never fails: a text that is not JSON reads as an object without keys,
// and every accessor answers the empty text, 0 or false for a missing key, an index out of range
// or a value of another type. Input is repaired before parsing (ill-formed UTF-8 and lone
// surrogate escapes become U+FFFD), so one bad character from a partner cannot cost a whole event
// and every text read out is valid UTF-8, safe to display.
//
//   JsonNode data = JsonNode::Parse(FirstArgText(args));
//   std::string name = data["partner"]["name"].Text();
//   int round = data["round"].Int();
//
//   std::string text = JsonObjectWriter().AddText("playerId", id).AddInt("index", 4).Text();
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vg {

// How deep arrays and objects may nest. No payload of this system comes near it; a deeper text is
// refused whole, because writing, comparing or copying such a value recurses once per level and a
// hostile sender could overflow the stack with a few hundred kilobytes.
inline constexpr int MAX_JSON_DEPTH = 64;

// The parsed value of a text after repair, or nothing when it is not JSON or nests deeper than
// MAX_JSON_DEPTH (`why`, when given, says which). For callers that keep nlohmann values (the
// Socket.IO codec, the automation interface); everyone else reads through JsonNode.
std::optional<nlohmann::json> TryParseJson(std::string_view text, std::string* why = nullptr);

// A position in a parsed tree: the tree is shared, so nodes are cheap to copy and stay valid on
// their own. A missing node (absent key, index out of range) answers like JSON null.
class JsonNode {
 public:
  JsonNode() = default;  // missing
  // Parses the text; not JSON, or nested too deep, gives an empty object.
  static JsonNode Parse(std::string_view text);
  // Wraps an already parsed value.
  static JsonNode Of(nlohmann::json value);

  JsonNode operator[](std::string_view key) const;  // object member, else missing
  JsonNode operator[](std::size_t index) const;     // array element, else missing
  JsonNode operator[](int index) const {
    return index < 0 ? JsonNode() : (*this)[std::size_t(index)];
  }

  bool Exists() const { return node_ != nullptr; }
  bool IsObject() const { return node_ && node_->is_object(); }
  bool IsArray() const { return node_ && node_->is_array(); }
  bool Has(std::string_view key) const { return (*this)[key].Exists(); }

  std::string Text() const;         // a string's text, else ""
  std::string ValueAsText() const;  // a string as is, a number's decimal digits, "true"/"false"
  std::int32_t Int() const;   // a number, truncated toward zero and clamped to the range; else 0
  std::int64_t Long() const;  // the same for 64 bits
  float Float() const;        // a number, clamped to the float range; else 0
  bool Bool() const;          // a JSON boolean; else false
  std::size_t Count() const;  // elements of an array, members of an object; else 0
  std::string Dump() const;   // compact text of the node; "" when missing

 private:
  JsonNode(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node)
      : root_(std::move(root)), node_(node) {}
  std::shared_ptr<const nlohmann::json> root_;
  const nlohmann::json* node_ = nullptr;
};

// Builds one JSON object with its keys in the order they were added (adding a key again replaces
// its value in place) and writes it as compact text. Distinct method names, because a string
// literal would otherwise pick a bool overload.
class JsonObjectWriter {
 public:
  JsonObjectWriter& AddText(std::string_view key, std::string_view value);
  JsonObjectWriter& AddInt(std::string_view key, std::int64_t value);
  JsonObjectWriter& AddFloat(std::string_view key, double value);
  JsonObjectWriter& AddBool(std::string_view key, bool value);
  // Compact text, non-ASCII letters as they are; ill-formed UTF-8 in a value is written as U+FFFD.
  std::string Text() const;

 private:
  nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

// Compact text of any nlohmann value that never throws on ill-formed UTF-8 (replaced by U+FFFD).
std::string DumpJson(const nlohmann::json& value);

}  // namespace vg
