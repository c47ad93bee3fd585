/*
 * Connects the chat strip's small items to their labels, images and the ActionManager. Setters
 * fill the widgets and getters read them back, so the widget itself holds the content. A click
 * publishes the item's phrase or sticker index, which ChatManager receives. A widget pointer that
 * was not set is skipped, and its getter returns an empty value.
 */
#include "gameplay/chat_items.h"

#include "core/action_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vg {

std::string ChatPreTextMessageTemplateDataHandler::PretextMessageString() const {
  return pretextMessageTxt ? pretextMessageTxt->Text() : "";
}
void ChatPreTextMessageTemplateDataHandler::SetPretextMessageString(const std::string& text) {
  if (pretextMessageTxt) pretextMessageTxt->SetText(text);
}
// Publishes what the label shows at the moment of the click; without a label that is the empty
// text.
void ChatPreTextMessageTemplateDataHandler::OnThisPreTextBtnClick() {
  ActionManager::Get().OnPreTextMessageSelected.Publish(PretextMessageString());
}

Sprite ChatEmojiMessageTemplateDataHandler::EmojiMessageSprite() const {
  return emojiMessageImage ? emojiMessageImage->GetSprite() : Sprite{};
}
void ChatEmojiMessageTemplateDataHandler::SetEmojiMessageSprite(const Sprite& sprite) {
  if (emojiMessageImage) emojiMessageImage->SetSprite(sprite);
}
void ChatEmojiMessageTemplateDataHandler::OnThisEmojiBtnClick() {
  ActionManager::Get().OnEmojiMessageSelected.Publish(emojiIndex);
}

// The flag is stored even when there is no bubble to colour.
void ChatMessageDataHandler::SetIsOwnMessage(bool own) {
  isOwnMessage_ = own;
  if (messageBubbleImage) messageBubbleImage->SetColor(own ? ownMessageColor : partnerMessageColor);
}
TextureRef ChatMessageDataHandler::ProfilePicTexture() const {
  return profilePicRawImage ? profilePicRawImage->GetTexture() : nullptr;
}
void ChatMessageDataHandler::SetProfilePicTexture(TextureRef texture) {
  if (profilePicRawImage) profilePicRawImage->SetTexture(std::move(texture));
}
std::string ChatMessageDataHandler::MessageDataText() const {
  return messageDataTxt ? messageDataTxt->Text() : "";
}
// Neither this nor SetEmojiDataTexture hides the other part, so a message given both a text and a
// sticker shows both.
void ChatMessageDataHandler::SetMessageDataText(const std::string& text) {
  if (messageDataTxt) messageDataTxt->SetText(text);
  if (messageDataObject) messageDataObject->SetActive(true);
}
TextureRef ChatMessageDataHandler::EmojiDataTexture() const {
  return emojiDataRawImage ? emojiDataRawImage->GetTexture() : nullptr;
}
void ChatMessageDataHandler::SetEmojiDataTexture(TextureRef texture) {
  if (emojiDataRawImage) emojiDataRawImage->SetTexture(std::move(texture));
  if (emojiDataObject) emojiDataObject->SetActive(true);
}

}  // namespace vg
