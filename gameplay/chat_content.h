#pragma once
// The chat's preset phrases and stickers, as assets/chat/chat_content.json lists them. The same
// file is compiled into every client and read by the reference server, so a sticker's index means
// the same picture on both sides of a chat.
#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct ChatSticker {
  std::string name;   // names its picture
  std::string emoji;  // what the picture is drawn from
};

struct ChatContent {
  std::vector<std::string> phrasesEnglish;
  std::vector<std::string> phrasesHindi;
  std::vector<ChatSticker> stickers;  // in wire order
};

// Reads a content file; entries without their texts are left out.
ChatContent ReadChatContent(std::string_view json);
// The module's own list.
const ChatContent& ModuleChatContent();

}  // namespace vg
