#pragma once
// ChatManager: the chat strip under the game against a human partner: free text with a send
// button, a picker of preset phrases, a picker of stickers, and the list of messages.
//
// A message, the own ones too, enters the list only when the server relays it back. Opening a
// picker or the input field asks the server to pause the game, closing them asks it to resume;
// the server decides and tells both clients. The chat is open while a picker is shown or the
// input field has the focus or holds a draft; however it closes, the resume goes out once. The
// pickers are built once; the list lives across the rounds of a session, holds its newest
// messages only and keeps the newest in view.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/scene.h"
#include "platform/socketio/socket_args.h"

namespace vg {

class ChatMessageDataHandler;
class GameObject;
class Image;
class InputField;
class Label;
class ScrollRect;

class ChatManager : public Component {
 public:
  // Component settings, assigned by the layout. The templates build one item as the last child of
  // their container; each item's root carries its component.
  bool isLogsEnable = false;
  Template chatMessageDataTemplate;
  GameObject* chatMessageContainerParent = nullptr;
  ScrollRect* chatMessageScrollRect = nullptr;  // the list's scroll view, kept at the newest
  InputField* chatMessageInputField = nullptr;
  Label* chatMessagePlaceholderTxt = nullptr;  // the hint in the empty input field
  Label* pretextMessageTitleTxt = nullptr;     // the pickers' titles
  Label* emojiMessageTitleTxt = nullptr;
  Image* chatMessageSendBtnImage = nullptr;
  Color nonEmptyChatMessageInputSendBtnColor{1, 0.31f, 0.55f, 1};
  GameObject* pretextMessageContainerObject = nullptr;
  GameObject* emojiMessageContainerObject = nullptr;
  Template chatEmojiMessageTemplateDataHandler;
  Template chatPreTextMessageTemplateDataHandler;
  GameObject* pretextMessagesContentTransform = nullptr;
  GameObject* EmojiContentTransform = nullptr;
  std::vector<std::string> preTextMessagesDataList;       // English
  std::vector<std::string> preTextMessagesDataListHindi;  // the same phrases for Hindi players
  std::vector<TextureRef> emojiDataList;
  // Shown for a relayed sticker index this client does not have.
  TextureRef placeholderEmojiTexture;
  // A relayed text longer than this many characters is cut for display.
  std::size_t maxDisplayedMessageCharacters = 500;
  // Older messages are let go: a partner who keeps sending must not make every frame slower.
  std::size_t maxKeptMessages = 200;

  // State.
  std::string messageEntered;
  bool isChatInputFieldSelected = false;
  bool isChatOnAndGamePause = false;

  bool PretextMessageContainerEnableDisable() const;
  void SetPretextMessageContainerEnableDisable(bool on);
  bool EmojiMessageContainerEnableDisable() const;
  void SetEmojiMessageContainerEnableDisable(bool on);

  // Bound to the strip's controls.
  void OnChatMessageInputFieldSelected();
  void OnChatMessageInputFieldDeselected();
  void OnChatMessageInputChange(const std::string& text);
  void OnMessageSendBtnClick();
  void OnPreTextMessageBtnClick();
  void OnEmojiMessageBtnClick();
  void OnChatPromptsCloseBtnClick();

  // Hub handlers; the gameplay panel also calls the clear at the first round of a session.
  void ManageReceivedChatMessage(const SocketArgs& args);
  void ManageToClearAllTheChatData();
  void SetEmojiSelectedData(std::int32_t index);
  void SetPreTextSelectedData(const std::string& text);
  void ManageChatOnAndGamePause(bool paused) { isChatOnAndGamePause = paused; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BuildPickers();
  bool InputEmpty() const;
  void ClearInput();
  void Trace(const std::string& what) const;
  void AskForPause();
  // Gives back the pause asked for, once, when nothing of the chat is open any more.
  void ResumeIfClosed();
  void LetOldestMessagesGo();

  int scrollToNewestFrames_ = 0;
  bool pauseAsked_ = false;  // a pause went out that no resume has answered
};


}  // namespace vg
