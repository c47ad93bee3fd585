// The chat's phrase and sticker list: the module's own file and the reading of a damaged one.
#include "gameplay/chat_content.h"

#include <gtest/gtest.h>

#include <set>

namespace vg {
namespace {

TEST(ChatContentTest, TheModulesListHasEnoughPhrasesInBothLanguagesAndDistinctStickers) {
  const ChatContent& c = ModuleChatContent();
  EXPECT_GE(c.phrasesEnglish.size(), 8u);
  // The two phrase lists are parallel: index k in one must be the same phrase as index k in the
  // other, so their sizes have to agree.
  EXPECT_EQ(c.phrasesHindi.size(), c.phrasesEnglish.size());
  ASSERT_GE(c.stickers.size(), 12u);
  // A set drops duplicates, so a set as large as the sticker list proves that no name and no emoji
  // occurs twice.
  std::set<std::string> names, emoji;
  for (const ChatSticker& s : c.stickers) {
    EXPECT_FALSE(s.emoji.empty()) << s.name;
    names.insert(s.name);
    emoji.insert(s.emoji);
  }
  EXPECT_EQ(names.size(), c.stickers.size());
  EXPECT_EQ(emoji.size(), c.stickers.size());
}

TEST(ChatContentTest, ADamagedEntryIsDroppedButNeverShiftsTheStickerIndexes) {
  const ChatContent c = ReadChatContent(R"({
    "phrases": [{"en": "Hi", "hi": "नमस्ते"}, {"en": "only English"}, 7, {"en": "Bye", "hi": "अलविदा"}],
    "stickers": [{"name": "a", "emoji": "😀"}, {"emoji": "😂"}, {"name": "c", "emoji": "🔥"}]})");
  // The phrase without Hindi and the bare 7 are dropped, which leaves two whole pairs.
  EXPECT_EQ(c.phrasesEnglish, (std::vector<std::string>{"Hi", "Bye"}));
  EXPECT_EQ(c.phrasesHindi, (std::vector<std::string>{"नमस्ते", "अलविदा"}));
  // The nameless sticker keeps its slot, since messages refer to stickers by index: without it "c"
  // would move from 2 to 1.
  ASSERT_EQ(c.stickers.size(), 3u);
  EXPECT_EQ(c.stickers[1].emoji, "😂");
  EXPECT_EQ(c.stickers[2].name, "c");
  EXPECT_TRUE(ReadChatContent("not json").stickers.empty());
}

}  // namespace
}  // namespace vg
