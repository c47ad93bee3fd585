/*
 * Runs the chat strip: it sends typed text and stickers, lists incoming messages and asks for the
 * game timer to pause while the player is busy chatting. Clicks on phrases and stickers come back
 * through the ActionManager, while messages and timer requests pass through the
 * NetworkActionManager. The pause is held by four things: either picker, the selected input field,
 * and text left in that field. Handlers first change that state and then call ResumeIfClosed,
 * which asks for the resume once none of the four remains.
 */
#include "gameplay/chat_manager.h"

#include <utility>

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "gameplay/chat_items.h"
#include "net/api_calling.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/image.h"
#include "screens/member_text.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "screens/localized.h"

namespace vg {
namespace {

// The list is laid out after the frame's routines; the scroll view can reach the new bottom only
// once that has happened, so it is asked again for a few frames.
constexpr int SCROLL_TO_NEWEST_FRAMES = 3;

const LocalizedText TYPE_A_MESSAGE{"Type a message…", "संदेश लिखें…"};
const LocalizedText QUICK_MESSAGES{"Quick messages", "त्वरित संदेश"};
const LocalizedText STICKERS{"Stickers", "स्टिकर"};

// A missing object counts as hidden, so it cannot hold the pause.
bool Shown(const GameObject* o) {
  return o && o->ActiveSelf();
}

}  // namespace

void ChatManager::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "ChatManager", what);
}

bool ChatManager::PretextMessageContainerEnableDisable() const {
  return Shown(pretextMessageContainerObject);
}
void ChatManager::SetPretextMessageContainerEnableDisable(bool on) {
  Show(pretextMessageContainerObject, on);
}
bool ChatManager::EmojiMessageContainerEnableDisable() const {
  return Shown(emojiMessageContainerObject);
}
void ChatManager::SetEmojiMessageContainerEnableDisable(bool on) {
  Show(emojiMessageContainerObject, on);
}

// A missing field counts as empty for the same reason.
bool ChatManager::InputEmpty() const {
  return !chatMessageInputField || chatMessageInputField->Text().empty();
}

void ChatManager::ClearInput() {
  if (chatMessageInputField) chatMessageInputField->SetText("");
}

// [SECTION] Activation

void ChatManager::Awake() {
  // Comes before the language check, because players of both languages need the pickers; the rest
  // of the method is for Hindi alone.
  BuildPickers();
  if (!OwnLanguageIsHindi()) return;
  const std::pair<Label*, const LocalizedText*> texts[] = {
      {chatMessagePlaceholderTxt, &TYPE_A_MESSAGE},
      {pretextMessageTitleTxt, &QUICK_MESSAGES},
      {emojiMessageTitleTxt, &STICKERS}};
  for (const auto& [label, text] : texts)
    if (label) {
      UseHindiFont({label});
      label->SetText(Pick(*text));
    }
}

void ChatManager::BuildPickers() {
  Scene& scene = GetScene();
  // A Hindi player gets the Hindi phrases unless that list is empty, in which case the default
  // list is used rather than an empty picker.
  const auto& phrases = OwnLanguageIsHindi() && !preTextMessagesDataListHindi.empty()
                            ? preTextMessagesDataListHindi
                            : preTextMessagesDataList;
  if (pretextMessagesContentTransform && chatPreTextMessageTemplateDataHandler.build)
    for (const std::string& phrase : phrases) {
      GameObject& item = scene.Instantiate(chatPreTextMessageTemplateDataHandler,
                                           *pretextMessagesContentTransform);
      if (auto* h = item.GetComponent<ChatPreTextMessageTemplateDataHandler>())
        h->SetPretextMessageString(phrase);
    }
  if (EmojiContentTransform && chatEmojiMessageTemplateDataHandler.build)
    for (std::size_t i = 0; i < emojiDataList.size(); ++i) {
      GameObject& item =
          scene.Instantiate(chatEmojiMessageTemplateDataHandler, *EmojiContentTransform);
      if (auto* h = item.GetComponent<ChatEmojiMessageTemplateDataHandler>()) {
        h->SetEmojiMessageSprite(ImageFromURL::GetSpriteFromTexture(emojiDataList[i]));
        // The button carries its position in emojiDataList, the same number that is sent and that
        // ManageReceivedChatMessage looks up on arrival.
        h->SetEmojiIndex(std::int32_t(i));
      }
    }
}

void ChatManager::OnEnable() {
  auto& a = ActionManager::Get();
  auto& n = NetworkActionManager::Get();
  Subscribe<&ChatManager::ManageReceivedChatMessage>(n.OnReceivingChatMessage);
  Subscribe<&ChatManager::ManageToClearAllTheChatData>(a.OnClearDataOfChatMessages);
  Subscribe<&ChatManager::SetEmojiSelectedData>(a.OnEmojiMessageSelected);
  Subscribe<&ChatManager::SetPreTextSelectedData>(a.OnPreTextMessageSelected);
  Subscribe<&ChatManager::ManageChatOnAndGamePause>(a.OnSetBoolForChatOnAndGamePause);
  // The list kept from the last round shows its newest message again.
  scrollToNewestFrames_ = SCROLL_TO_NEWEST_FRAMES;
}

void ChatManager::OnDisable() {
  // The field and its flag are cleared before the pickers close. The close handler ends in
  // ResumeIfClosed, which would hold back the resume if it still found text or a selected field.
  ClearInput();
  isChatOnAndGamePause = false;
  isChatInputFieldSelected = false;
  OnChatPromptsCloseBtnClick();
}

// Publishes on each call, but the flag just remembers that a resume is owed, so several pauses are
// answered by one resume.
void ChatManager::AskForPause() {
  NetworkActionManager::Get().OnTimerPauseInGame.Publish();
  pauseAsked_ = true;
}

void ChatManager::ResumeIfClosed() {
  const bool open = PretextMessageContainerEnableDisable() ||
                    EmojiMessageContainerEnableDisable() || isChatInputFieldSelected ||
                    !InputEmpty();
  // The order matters: while something is open the exchange is not evaluated, so the owed resume
  // is kept for a later call. Once all is closed the flag is taken and cleared, and a second call
  // publishes nothing.
  if (open || !std::exchange(pauseAsked_, false)) return;
  NetworkActionManager::Get().OnTimerResumeInGame.Publish();
}

// Each new message sets the counter to 3, so the next three updates scroll to position 0, the
// newest end, and then leave the player free to scroll.
void ChatManager::Update() {
  if (scrollToNewestFrames_ <= 0) return;
  --scrollToNewestFrames_;
  if (chatMessageScrollRect) chatMessageScrollRect->SetVerticalNormalizedPosition(0);
}

// [SECTION] Input field and send

void ChatManager::OnChatMessageInputFieldSelected() {
  // The flag also stays set when the field loses focus with text in it, so coming back to finish
  // the text does not ask for another pause.
  if (isChatInputFieldSelected) return;
  Trace("-> OnChatMessageInputFieldSelected");
  AskForPause();
  isChatInputFieldSelected = true;
}

void ChatManager::OnChatMessageInputFieldDeselected() {
  // With text in the field the pause stays until the text is sent.
  if (!isChatInputFieldSelected || !InputEmpty()) return;
  Trace("-> OnChatMessageInputFieldDeselected");
  isChatInputFieldSelected = false;
  ResumeIfClosed();
}

void ChatManager::OnChatMessageInputChange(const std::string& text) {
  messageEntered = text;
  if (chatMessageSendBtnImage)
    chatMessageSendBtnImage->SetColor(text.empty() ? Color{1, 1, 1, 1}
                                                   : nonEmptyChatMessageInputSendBtnColor);
}

// Sends messageEntered, the copy kept by OnChatMessageInputChange, and ignores the click when it
// is empty.
void ChatManager::OnMessageSendBtnClick() {
  if (messageEntered.empty()) return;
  Trace("-> OnMessageSendBtnClick");
  NetworkActionManager::Get().OnSendChatMessageString.Publish(messageEntered);
  // The field must be empty before ResumeIfClosed looks at it. If a picker is still open, the
  // pause outlasts the sending.
  ClearInput();
  messageEntered.clear();
  isChatInputFieldSelected = false;
  ResumeIfClosed();
}

// [SECTION] Pickers

void ChatManager::OnPreTextMessageBtnClick() {
  // Uses the setters instead of OnChatPromptsCloseBtnClick, which could publish a resume in the
  // middle of switching pickers.
  SetPretextMessageContainerEnableDisable(true);
  SetEmojiMessageContainerEnableDisable(false);
  AskForPause();
}

void ChatManager::OnEmojiMessageBtnClick() {
  SetEmojiMessageContainerEnableDisable(true);
  SetPretextMessageContainerEnableDisable(false);
  AskForPause();
}

// Does not call ResumeIfClosed: the phrase is now in the input field, and the pause lasts until it
// is sent or cleared.
void ChatManager::SetPreTextSelectedData(const std::string& text) {
  if (chatMessageInputField) chatMessageInputField->SetText(text);
  SetPretextMessageContainerEnableDisable(false);
}

// A sticker goes out at once, without passing through the input field. Text already waiting there
// is left alone and keeps the pause.
void ChatManager::SetEmojiSelectedData(std::int32_t index) {
  NetworkActionManager::Get().OnSendChatEmojiIndex.Publish(index);
  SetEmojiMessageContainerEnableDisable(false);
  ResumeIfClosed();
}

void ChatManager::OnChatPromptsCloseBtnClick() {
  SetEmojiMessageContainerEnableDisable(false);
  SetPretextMessageContainerEnableDisable(false);
  ResumeIfClosed();
}

// [SECTION] Message list

void ChatManager::ManageReceivedChatMessage(const SocketArgs& args) {
  const JsonNode chat = JsonNode::Parse(FirstArgText(args))["chatData"];
  Trace("-> ManageReceivedChatMessage");
  // Without a list or a template there is nowhere to show the message, so it is dropped.
  if (!chatMessageContainerParent || !chatMessageDataTemplate.build) return;
  GameObject& item = GetScene().Instantiate(chatMessageDataTemplate, *chatMessageContainerParent);
  auto* message = item.GetComponent<ChatMessageDataHandler>();
  if (!message) return;
  const UserDataObject* own = StaticData::userDataStaticObject;
  const PartnerDataObject* partner = StaticData::matchedPartnerStaticObject;
  // Uses the raw pointer rather than StaticData::Own(): with no own record the message counts as
  // the partner's, instead of being compared with an empty id.
  const bool mine = own && chat["playerId"].Text() == own->User_Id;
  message->SetIsOwnMessage(mine);
  message->SetProfilePicTexture(mine      ? own->playerProfilePicTexture
                                : partner ? partner->playerProfilePicTexture
                                          : nullptr);
  if (chat.Has("emojiIndex")) {
    const std::int32_t index = chat["emojiIndex"].Int();
    // The index comes from outside, so both ends are checked. With 10 stickers, 0 to 9 are known,
    // while -1 and 10 show the placeholder. The sign is tested first because -1 converted to
    // size_t would be a huge number.
    const bool known = index >= 0 && std::size_t(index) < emojiDataList.size();
    message->SetEmojiDataTexture(known ? emojiDataList[std::size_t(index)]
                                       : placeholderEmojiTexture);
  }
  // Not an else branch: a message may carry both a sticker and a text. The text is shortened for
  // display.
  if (chat.Has("message"))
    message->SetMessageDataText(
        CutForDisplay(chat["message"].Text(), maxDisplayedMessageCharacters));
  // Runs after the new message has been added, so that one counts towards the limit too.
  LetOldestMessagesGo();
  scrollToNewestFrames_ = SCROLL_TO_NEWEST_FRAMES;
}

// Removes messages from the front of the list until at most maxKeptMessages remain. The caller
// must have checked that chatMessageContainerParent is set.
void ChatManager::LetOldestMessagesGo() {
  GameObject& list = *chatMessageContainerParent;
  // Destroyed messages stay children until the end of the frame.
  std::size_t kept = 0;
  // Counts the live children. With a limit of 50 and 51 live ones, the loop below destroys the
  // first live child and stops.
  for (std::size_t i = 0; i < list.ChildCount(); ++i) kept += !list.Child(i).IsDestroyed();
  for (std::size_t i = 0; kept > maxKeptMessages && i < list.ChildCount(); ++i)
    if (!list.Child(i).IsDestroyed()) {
      GetScene().Destroy(list.Child(i));
      --kept;
    }
}

void ChatManager::ManageToClearAllTheChatData() {
  Trace("-> ManageToClearAllTheChatData");
  ClearInput();
  if (!chatMessageContainerParent) return;
  Scene& scene = chatMessageContainerParent->GetScene();
  // Destroyed children keep their places until the frame ends, so counting upwards reaches each of
  // them.
  for (std::size_t i = 0; i < chatMessageContainerParent->ChildCount(); ++i)
    scene.Destroy(chatMessageContainerParent->Child(i));
}

}  // namespace vg
