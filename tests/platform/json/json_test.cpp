#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/json/utf8.h"

namespace vg {
namespace {

const char* const PAYLOAD = R"({
  "name": "Asha Rao", "round": 2, "big": 9007199254740993, "ratio": 2.75, "neg": -3.9,
  "ok": true, "off": false, "nothing": null, "digits": "42",
  "huge": 1e300, "wide": 4294967296, "unsigned": 18446744073709551615,
  "list": [10, "x", {"deep": "yes"}], "obj": {"a": 1}
})";

TEST(JsonNode, AccessorsAnswerPerType) {
  const JsonNode data = JsonNode::Parse(PAYLOAD);
  struct Case {
    const char* key;
    std::string text, valueAsText;
    std::int32_t i32;
    std::int64_t i64;
    float f;
    bool b;
  };
  const Case cases[] = {
      {"name", "Asha Rao", "Asha Rao", 0, 0, 0, false},
      {"round", "", "2", 2, 2, 2, false},
      {"big", "", "9007199254740993", std::numeric_limits<std::int32_t>::max(), 9007199254740993,
       9007199254740993.0f, false},
      {"ratio", "", "2.75", 2, 2, 2.75f, false},
      {"neg", "", "-3.9", -3, -3, -3.9f, false},
      {"ok", "", "true", 0, 0, 0, true},
      {"off", "", "false", 0, 0, 0, false},
      {"nothing", "", "", 0, 0, 0, false},
      {"digits", "42", "42", 0, 0, 0, false},  // a string is not a number
      {"huge", "", "1e+300", std::numeric_limits<std::int32_t>::max(),
       std::numeric_limits<std::int64_t>::max(), std::numeric_limits<float>::max(), false},
      {"wide", "", "4294967296", std::numeric_limits<std::int32_t>::max(), 4294967296,
       4294967296.0f, false},
      {"unsigned", "", "18446744073709551615", std::numeric_limits<std::int32_t>::max(),
       std::numeric_limits<std::int64_t>::max(), 18446744073709551615.0f, false},
      {"list", "", "", 0, 0, 0, false},
      {"obj", "", "", 0, 0, 0, false},
      {"missing", "", "", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const JsonNode node = data[c.key];
    EXPECT_EQ(node.Text(), c.text);
    EXPECT_EQ(node.ValueAsText(), c.valueAsText);
    EXPECT_EQ(node.Int(), c.i32);
    EXPECT_EQ(node.Long(), c.i64);
    EXPECT_EQ(node.Float(), c.f);
    EXPECT_EQ(node.Bool(), c.b);
  }
}

TEST(JsonNode, IndexAndCount) {
  const JsonNode data = JsonNode::Parse(PAYLOAD);
  const JsonNode list = data["list"];
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_EQ(list[0].Int(), 10);
  EXPECT_EQ(list[1].Text(), "x");
  EXPECT_EQ(list[2]["deep"].Text(), "yes");
  EXPECT_FALSE(list[3].Exists());
  EXPECT_FALSE(list[-1].Exists());
  EXPECT_EQ(data["obj"].Count(), 1u);
  EXPECT_EQ(data["name"].Count(), 0u);
  // Keys on an array and indexes on an object and a scalar are missing, not errors.
  EXPECT_FALSE(list["deep"].Exists());
  EXPECT_FALSE(data[0].Exists());
  EXPECT_FALSE(data["round"][0]["x"].Exists());
}

TEST(JsonNode, NodesOutliveTheirParent) {
  JsonNode deep;
  {
    const JsonNode data = JsonNode::Parse(R"({"a":{"b":["kept"]}})");
    deep = data["a"]["b"][0];
  }
  EXPECT_EQ(deep.Text(), "kept");
}

TEST(JsonNode, TextThatIsNotJsonReadsAsObjectWithoutKeys) {
  for (const char* text : {"", "not json", "{\"a\":", "[1,2", "{\"a\":1}}", "\"\xff\"x"}) {
    SCOPED_TRACE(text);
    const JsonNode data = JsonNode::Parse(text);
    EXPECT_TRUE(data.IsObject());
    EXPECT_EQ(data.Count(), 0u);
    EXPECT_EQ(data["a"].Int(), 0);
  }
  // Top-level scalars and arrays are JSON and keep their value.
  EXPECT_EQ(JsonNode::Parse("7").Int(), 7);
  EXPECT_EQ(JsonNode::Parse("[1]").Count(), 1u);
}

std::string Nested(int depth, std::string_view inner = "0") {
  return std::string(std::size_t(depth), '[') + std::string(inner) +
         std::string(std::size_t(depth), ']');
}

// Writing or comparing a value recurses once per level: a deep text from a server would overflow
// the stack of whoever touches it, so it is refused where it is read.
TEST(TryParseJson, RefusesNestingDeeperThanTheLimit) {
  std::string why;
  EXPECT_TRUE(TryParseJson(Nested(MAX_JSON_DEPTH), &why)) << why;
  EXPECT_TRUE(TryParseJson("{\"a\":" + Nested(MAX_JSON_DEPTH - 1) + "}"));
  for (const std::string& deep :
       {Nested(MAX_JSON_DEPTH + 1), Nested(100000), "{\"a\":" + Nested(MAX_JSON_DEPTH) + "}",
        std::string(100000, '{')}) {
    why.clear();
    EXPECT_FALSE(TryParseJson(deep, &why)) << deep.substr(0, 80);
    EXPECT_EQ(why, "nested deeper than 64 levels");
  }
  EXPECT_EQ(JsonNode::Parse(Nested(100000)).Count(), 0u) << "read as an object without keys";
  // Brackets inside texts, escaped quotes included, are characters, not nesting.
  const std::string brackets =
      "[\"" + std::string(1000, '[') + "\\\"" + std::string(100, '{') + "\"]";
  const auto text = TryParseJson(brackets, &why);
  ASSERT_TRUE(text) << why;
  EXPECT_EQ((*text)[0].get<std::string>().size(), 1101u);
}

TEST(JsonNode, BadTextFromTheNetworkIsRepairedNotRejected) {
  struct Case {
    const char* what;
    std::string input;
    std::string text;
  };
  const Case cases[] = {
      {"stray continuation byte", "{\"m\":\"a\x80z\"}", "a\xEF\xBF\xBDz"},
      {"truncated Devanagari letter", "{\"m\":\"\xE0\xA4\"}", "\xEF\xBF\xBD"},
      {"lone high surrogate escape", R"({"m":"x\ud83dy"})", "x\xEF\xBF\xBDy"},
      {"lone low surrogate escape", R"({"m":"\ude00"})", "\xEF\xBF\xBD"},
      {"paired surrogate escapes stay an emoji", R"({"m":"\ud83d\ude00"})", "\xF0\x9F\x98\x80"},
      {"escaped backslash before u is not an escape", R"({"m":"\\ud83d"})", "\\ud83d"},
      {"Hindi passes unchanged", "{\"m\":\"हाँ\"}", "हाँ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = JsonNode::Parse(c.input)["m"].Text();
    EXPECT_EQ(text, c.text);
    EXPECT_TRUE(IsValidUtf8(text));
  }
}

TEST(RepairUtf8, MaximalSubpartsBecomeOneReplacementEach) {
  const std::string R = "\xEF\xBF\xBD";
  struct Case {
    std::string input, expected;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"\xC0\xAF", R + R},                  // overlong '/' : C0 is never valid
      {"\xE0\x80\xAF", R + R + R},          // overlong three-byte form
      {"\xED\xA0\x80", R + R + R},          // encoded surrogate
      {"\xF4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
      {"\xF0\x9F\x98", R},                  // truncated emoji: one subpart
      {"\xF0\x9F\x98"
       "a",
       R + "a"},
      {"\xE2\x82\xAC\xFF", "\xE2\x82\xAC" + R},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RepairUtf8(c.input), c.expected) << c.input;
    EXPECT_TRUE(IsValidUtf8(RepairUtf8(c.input)));
  }
}

TEST(JsonObjectWriter, KeysInOrderNumbersAsNumbersCompact) {
  const std::string text = JsonObjectWriter()
                               .AddText("playerId", "u7")
                               .AddText("answer", "हाँ")
                               .AddInt("index", 0)
                               .AddBool("bot", false)
                               .AddFloat("ratio", 0.5)
                               .AddText("quote", "say \"hi\"\\\n")
                               .Text();
  EXPECT_EQ(text,
            "{\"playerId\":\"u7\",\"answer\":\"हाँ\",\"index\":0,\"bot\":false,\"ratio\":0.5,"
            "\"quote\":\"say \\\"hi\\\"\\\\\\n\"}");
  // Adding a key again replaces its value where it stands.
  EXPECT_EQ(JsonObjectWriter().AddText("a", "1").AddText("b", "2").AddInt("a", 3).Text(),
            R"({"a":3,"b":"2"})");
  // Ill-formed UTF-8 from a caller and non-finite numbers still give valid JSON.
  const std::string bad =
      JsonObjectWriter().AddText("m", "x\xFFy").AddFloat("f", std::nan("")).Text();
  EXPECT_EQ(bad, "{\"m\":\"x\xEF\xBF\xBDy\",\"f\":0.0}");
  EXPECT_EQ(JsonNode::Parse(bad)["m"].Text(), "x\xEF\xBF\xBDy");
}

}  // namespace
}  // namespace vg
