#pragma once
// The three small components of the chat strip: a preset-phrase button, a sticker button and one
// message of the list. Each is built by a template of the layout and filled by ChatManager.
#include <cstdint>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace vg {

class GameObject;
class Image;
class Label;
class RawImage;

class ChatPreTextMessageTemplateDataHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* pretextMessageTxt = nullptr;

  std::string PretextMessageString() const;
  void SetPretextMessageString(const std::string& text);
  // Bound to the button: the phrase goes into the input field.
  void OnThisPreTextBtnClick();
};

class ChatEmojiMessageTemplateDataHandler : public Component {
 public:
  bool isLogsEnable = false;
  Image* emojiMessageImage = nullptr;
  std::int32_t emojiIndex = 0;

  Sprite EmojiMessageSprite() const;
  void SetEmojiMessageSprite(const Sprite& sprite);
  std::int32_t EmojiIndex() const { return emojiIndex; }
  void SetEmojiIndex(std::int32_t index) { emojiIndex = index; }
  // Bound to the button: the sticker is sent.
  void OnThisEmojiBtnClick();
};

// A message is the own player's or the partner's: each on its own side of the list, in its own
// colour, as in every chat.
class ChatMessageDataHandler : public Component {
 public:
  bool isLogsEnable = false;
  RawImage* profilePicRawImage = nullptr;
  Image* messageBubbleImage = nullptr;
  Color ownMessageColor{1, 0.31f, 0.55f, 1};
  Color partnerMessageColor{0.26f, 0.15f, 0.42f, 1};
  GameObject* messageDataObject = nullptr;
  Label* messageDataTxt = nullptr;  // shows its text literally: members' text is never markup
  GameObject* emojiDataObject = nullptr;
  RawImage* emojiDataRawImage = nullptr;

  bool IsOwnMessage() const { return isOwnMessage_; }
  void SetIsOwnMessage(bool own);
  TextureRef ProfilePicTexture() const;
  void SetProfilePicTexture(TextureRef texture);
  std::string MessageDataText() const;
  // Also shows the text part.
  void SetMessageDataText(const std::string& text);
  TextureRef EmojiDataTexture() const;
  // Also shows the sticker part.
  void SetEmojiDataTexture(TextureRef texture);

 private:
  bool isOwnMessage_ = false;
};

}  // namespace vg
