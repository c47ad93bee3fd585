/*
 * Pins down how JSON text is read, repaired and written. Text goes in through JsonNode::Parse,
 * which answers bad input with defaults, or through TryParseJson, which gives an empty optional
 * and a reason. The tables state expected values by hand, while ExpectReadAlike takes
 * TryParseJson's result as the reference and holds JsonNode to it over CORPUS, nesting around the
 * limit and pseudo-random edits of CORPUS. The tests share only constant texts, so they can run in
 * any order.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/json/utf8.h"

namespace vg {
namespace {

// The numbers sit just past what a narrower path can hold. 9007199254740993 is 2^53 + 1, which a
// double would round to ...992; 4294967296 is 2^32, which plain truncation to 32 bits would turn
// into 0; 18446744073709551615 is 2^64 - 1, which would read as -1 if its bits were taken as
// signed.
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
  // Text() answers for strings alone, while ValueAsText() also spells numbers and booleans and
  // stays empty for null, containers and missing keys. Integers drop the fraction towards zero, so
  // -3.9 gives -3 where rounding down would give -4, and values too large for the type stop at its
  // maximum. There is no conversion between kinds: true is not 1, and 2 is not true.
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
  // A missing node can be indexed again and stays missing, so a caller can write a whole path and
  // check once at the end.
  EXPECT_FALSE(data["round"][0]["x"].Exists());
}

TEST(JsonNode, NodesOutliveTheirParent) {
  JsonNode deep;
  {
    const JsonNode data = JsonNode::Parse(R"({"a":{"b":["kept"]}})");
    // The document's root node dies at the closing brace, so the node kept here must hold on to
    // the storage its text lives in.
    deep = data["a"]["b"][0];
  }
  EXPECT_EQ(deep.Text(), "kept");
}

TEST(JsonNode, TextThatIsNotJsonReadsAsObjectWithoutKeys) {
  // Reading is all or nothing: {"a":1}} starts with a complete object, yet "a" reads as 0
  // afterwards, not 1. The last text has its bad byte inside a string, which repair can mend, but
  // the x after the closing quote still makes it no JSON.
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

// Gives one array per level around the inner text: Nested(2) is "[[0]]". The inner text must be
// JSON itself for the result to parse.
std::string Nested(int depth, std::string_view inner = "0") {
  return std::string(std::size_t(depth), '[') + std::string(inner) +
         std::string(std::size_t(depth), ']');
}

// Writing or comparing a value recurses once per level: a deep text from a server would overflow
// the stack of whoever touches it, so it is refused where it is read.
TEST(TryParseJson, RefusesNestingDeeperThanTheLimit) {
  std::string why;
  EXPECT_TRUE(TryParseJson(Nested(MAX_JSON_DEPTH), &why)) << why;
  // The object counts as a level too, so one array fewer fits inside it.
  EXPECT_TRUE(TryParseJson("{\"a\":" + Nested(MAX_JSON_DEPTH - 1) + "}"));
  for (const std::string& deep :
       {Nested(MAX_JSON_DEPTH + 1), Nested(100000), "{\"a\":" + Nested(MAX_JSON_DEPTH) + "}",
        std::string(100000, '{')}) {
    why.clear();
    EXPECT_FALSE(TryParseJson(deep, &why)) << deep.substr(0, 80);
    // The last text is also a syntax error at its second brace, yet the reason must name the
    // depth, so nesting has to be judged before the grammar is.
    EXPECT_EQ(why, "nested deeper than 64 levels");
  }
  EXPECT_EQ(JsonNode::Parse(Nested(100000)).Count(), 0u) << "read as an object without keys";
  // Brackets inside texts, escaped quotes included, are characters, not nesting.
  const std::string brackets =
      "[\"" + std::string(1000, '[') + "\\\"" + std::string(100, '{') + "\"]";
  const auto text = TryParseJson(brackets, &why);
  ASSERT_TRUE(text) << why;
  // 1000 square brackets, one quote freed of its backslash and 100 braces make 1101 characters.
  // Taking the escaped quote for the end of the string would count the braces after it as nesting.
  EXPECT_EQ((*text)[0].get<std::string>().size(), 1101u);
}

TEST(JsonNode, BadTextFromTheNetworkIsRepairedNotRejected) {
  struct Case {
    const char* what;
    std::string input;
    std::string text;
  };
  // Inputs with \x put ill-formed bytes into the text itself, while the raw literals carry JSON
  // escapes that are plain ASCII until decoded. Both kinds of damage must end as U+FFFD, whose
  // UTF-8 bytes are EF BF BD, and leave the neighbouring characters alone.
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
  // A run of bytes gets one replacement only as far as it could still begin a valid character. E0
  // must be followed by A0 to BF, so in E0 80 AF the lead already stands alone and three marks
  // result, while F0 9F 98 is a proper start of a four-byte character and gives one. The literal
  // before "a" is split because \x98a would be read as a single escape.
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

// The reader behind JsonNode against the JSON library it replaced: the same texts accepted, the
// same values read. The reference is the library's parse of the same text after the same repairs.
void ExpectReadAlike(const std::string& text) {
  SCOPED_TRACE(text.substr(0, 120));
  const std::optional<nlohmann::json> reference = TryParseJson(text);
  const JsonNode node = JsonNode::Parse(text);
  // A text the reference refuses must leave no partly read content behind, only the empty object.
  if (!reference) {
    EXPECT_EQ(node.Dump(), "{}");
    return;
  }
  EXPECT_EQ(node.Dump(), DumpJson(*reference));
  if (reference->is_object() || reference->is_array()) {
    // The dumps already cover the whole tree; the count and the lookups below go through the
    // node's own access paths. A repeated key is one entry in the reference, so the node may not
    // count it twice.
    EXPECT_EQ(node.Count(), reference->size());
  }
  if (reference->is_object()) {
    for (const auto& [key, value] : reference->items()) {
      EXPECT_EQ(node[key].Dump(), DumpJson(value)) << key;
    }
  }
  if (reference->is_array()) {
    for (std::size_t i = 0; i < reference->size(); ++i) {
      EXPECT_EQ(node[i].Dump(), DumpJson((*reference)[i])) << i;
    }
  }
}

// Accepted and refused texts are mixed on purpose, since ExpectReadAlike checks both outcomes.
// Entries cover repeated keys, surrogates in and out of pairs, and numbers at the edges:
// 18446744073709551616 is one past the unsigned 64-bit range and -9223372036854775809 one below
// the signed one. The mutation test starts from these texts too, so a new entry widens both tests.
const char* const CORPUS[] = {
    R"({"a":1,"b":[true,false,null],"c":{"d":"e"}})",
    R"({"k":1,"k":2,"j":3,"k":4})",
    R"(["\"\\\/\b\f\n\r\t","\u00e9\u0915\ud83d\ude00","\ud800","\udc00x","\ud800\ud800\udc00"])",
    R"(["\u0000","\uD834\uDD1E","\u12","\x41"])",
    R"([0,-0,1,-1,0.5,-0.5,1e5,1E5,1e+5,1e-5,2.5e-3,123456789012345678901234567890])",
    R"([18446744073709551615,18446744073709551616,-9223372036854775808,-9223372036854775809])",
    R"([1e308,1e309,-1e400,1e-400,5e-324,0.1,3.141592653589793])",
    R"([01,1.,.5,-,+1,1e,1e+,0x10])",
    " \t\r\n{ \"a\" : [ 1 , 2 ] } \n",
    R"({"a":1,})",
    R"([1,2,])",
    R"({"a" 1})",
    R"({a:1})",
    R"(// comment
{"a":1})",
    "\"text\"",
    "tru",
    "nul",
    "true false",
    "",
    "\"tab\there\"",
    "\"\xe0\xa4\x95\xff\"",
    "{\"\xe0\xa4\x95\":\"\xe0\xa4\xbe\"}",
    R"({"question":"क्या आपको पहाड़ पसंद हैं?","players":["u7","p2"],"timer":15})",
    R"({"":0," ":1,"a\u0000b":2})",
    R"([[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]])",
    R"({"x":{"y":{"z":[{"w":[]}]}}})",
};

TEST(JsonNode, ReadsEveryTextAsTheJsonLibraryDid) {
  for (const char* text : CORPUS) ExpectReadAlike(text);
  ExpectReadAlike(Nested(MAX_JSON_DEPTH));
  ExpectReadAlike(Nested(MAX_JSON_DEPTH + 1));
  ExpectReadAlike("{\"a\":" + Nested(MAX_JSON_DEPTH - 1) + "}");
  ExpectReadAlike("{\"a\":" + Nested(MAX_JSON_DEPTH) + "}");
  std::string many = "{";
  // With i % 150 the keys k0 to k49 come twice, so k0 is first 0 and then 150. Together with
  // "end", which also takes up the trailing comma, 151 distinct keys remain.
  for (int i = 0; i < 200; ++i)
    many += "\"k" + std::to_string(i % 150) + "\":" + std::to_string(i) + ",";
  many += "\"end\":1}";
  ExpectReadAlike(many);  // more keys than the small-object path, with repeats
}

// Mutations of the corpus: bytes changed, dropped and doubled, a deterministic stream.
TEST(JsonNode, ReadsMutatedTextsAsTheJsonLibraryDid) {
  // The fixed seed makes a failure repeat on the next run. The unsigned product wraps modulo 2^32,
  // and the low 8 bits are dropped because in such a generator they repeat after short cycles.
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  const char alphabet[] = "{}[]\",:\\u0123456789abcdefEe+-. tnrl\xe0\xa4\x95\xff\xc0";
  for (int round = 0; round < 20000; ++round) {
    std::string text = CORPUS[next() % std::size(CORPUS)];
    const int edits = 1 + int(next() % 3);
    // The emptiness check guards the modulo by size below: a one-byte text can be erased by the
    // first edit while more are still due.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = next() % text.size();
      switch (next() % 3) {
        case 0:
          // The size less one leaves out the literal's closing zero byte.
          text[at] = alphabet[next() % (sizeof alphabet - 1)];
          break;
        case 1:
          text.erase(at, 1);
          break;
        default:
          text.insert(at, 1, text[at]);
      }
    }
    ExpectReadAlike(text);
    // Stops at the first text that differs, so the log shows that one and not thousands like it.
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace vg
