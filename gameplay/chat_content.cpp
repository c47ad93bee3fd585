/*
 * Turns the chat's JSON into phrase and sticker lists, and keeps the compiled-in list after its
 * first reading.
 */
#include "gameplay/chat_content.h"

#include "platform/json/json.h"

namespace vg {

extern const std::string_view CHAT_CONTENT_JSON;

ChatContent ReadChatContent(std::string_view json) {
  ChatContent content;
  const JsonNode root = JsonNode::Parse(json);
  const JsonNode phrases = root["phrases"];
  for (std::size_t i = 0; i < phrases.Count(); ++i) {
    const std::string en = phrases[i]["en"].Text();
    const std::string hi = phrases[i]["hi"].Text();
    // A phrase needs both languages. Dropping the pair keeps the two lists equally long, so one
    // index means the same phrase in both.
    if (en.empty() || hi.empty()) continue;
    content.phrasesEnglish.push_back(en);
    content.phrasesHindi.push_back(hi);
  }
  const JsonNode stickers = root["stickers"];
  for (std::size_t i = 0; i < stickers.Count(); ++i) {
    ChatSticker s{stickers[i]["name"].Text(), stickers[i]["emoji"].Text()};
    // Skipping one would shift every later index; a nameless sticker keeps its place.
    if (s.name.empty()) s.name = "sticker-" + std::to_string(i);
    // The third sticker, at index 2, becomes "sticker-2" if it has no name.
    content.stickers.push_back(std::move(s));
  }
  return content;
}

const ChatContent& ModuleChatContent() {
  // Parsed on the first call; later calls return the same object.
  static const ChatContent content = ReadChatContent(CHAT_CONTENT_JSON);
  return content;
}

}  // namespace vg
