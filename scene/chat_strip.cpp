// The chat strip: the message list above, the phrase and sticker buttons, the input field and the
// send button below; the phrase and sticker pickers open above the strip.
#include "scene/chat_strip.h"

#include <algorithm>

#include "gameplay/chat_content.h"
#include "gameplay/chat_items.h"
#include "gameplay/chat_manager.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "scene/generated_pictures.h"
#include "scene/kit.h"
#include "scene/theme.h"

namespace vg {
namespace {

using namespace kit;

constexpr float STRIP_HEIGHT = 300;
constexpr float LIST_WIDTH = 1040;
constexpr float LIST_TOP = 6;
constexpr float LIST_HEIGHT = 184;
constexpr float ROW_Y = 240;
constexpr float CONTROL = 96;
constexpr float PICKER_HEIGHT = 470;
constexpr float PICKER_GAP = 12;
constexpr float PHRASE_HEIGHT = 84;
constexpr float STICKER_SIZE = 120;
constexpr float STICKER_PITCH = 140;
constexpr int STICKERS_PER_ROW = 7;

// A message row: the sender's picture at the row's edge (the partner's left, the own right), and
// beside it the text in a bubble of the sender's colour as wide as the text needs, up to most of
// the row, and the sticker below it. Rows are compact so that three one-line messages fit.
constexpr float AVATAR = 44;
constexpr float ROW_MARGIN = 4;   // above the row's content
constexpr float EDGE_MARGIN = 8;  // between the picture and the row's edge
constexpr float BUBBLE_GAP = 10;  // between the picture and the bubble
constexpr float BUBBLE_PAD_X = 16;
constexpr float BUBBLE_PAD_Y = 5;
constexpr float BUBBLE_MAX_SHARE = 0.72f;  // of the row's width
constexpr float MESSAGE_TEXT_SIZE = 30;
constexpr float MESSAGE_STICKER = 56;

// Top-left placement inside the parent: x, y from its top-left corner.
Place TopLeft(float x, float y, float w, float h) {
  Place p;
  p.anchorMin = p.anchorMax = {0, 0};
  p.pivot = {0, 0};
  p.position = {x, y};
  p.size = {w, h};
  return p;
}

// A message row: the text in a bubble that takes the size it needs, so a long message wraps
// instead of spilling over the next one, and the sticker below it, on the sender's side.
class MessageRowLayout : public Component {
 public:
  ChatMessageDataHandler* message = nullptr;
  GameObject* bubble = nullptr;
  GameObject* text = nullptr;
  Label* label = nullptr;
  GameObject* sticker = nullptr;

 protected:
  void Update() override {
    // The row is stretched across the list, so its width is the laid-out one, not its size.
    const float row = ViewOf(Object()).local.w;
    const float most = row * BUBBLE_MAX_SHARE - 2 * BUBBLE_PAD_X;
    if (most <= 0 || !message) return;
    const bool shownText = text && text->ActiveSelf() && label;
    const bool shownSticker = sticker && sticker->ActiveSelf();
    Vec2 textSize;
    if (shownText) {
      textSize = label->PreferredSize(most);
      textSize.x = std::min(most, std::ceil(textSize.x) + 2);
    }
    const bool own = message->IsOwnMessage();
    const float avatarX = own ? row - EDGE_MARGIN - AVATAR : EDGE_MARGIN;
    // The near edge of what goes beside the picture, and where a thing of width w starts.
    const float nearX = own ? avatarX - BUBBLE_GAP : avatarX + AVATAR + BUBBLE_GAP;
    auto startOf = [&](float w) { return own ? nearX - w : nearX; };
    if (message->profilePicRawImage)
      Place(message->profilePicRawImage->Object(), {avatarX, ROW_MARGIN}, {AVATAR, AVATAR});
    float y = ROW_MARGIN;
    if (bubble) bubble->SetActive(shownText);
    if (shownText) {
      const Vec2 bubbleSize{textSize.x + 2 * BUBBLE_PAD_X, textSize.y + 2 * BUBBLE_PAD_Y};
      if (bubble) Place(*bubble, {startOf(bubbleSize.x), y}, bubbleSize);
      Place(*text, {startOf(bubbleSize.x) + BUBBLE_PAD_X, y + BUBBLE_PAD_Y}, textSize);
      y += bubbleSize.y + 2;
    }
    if (shownSticker) {
      Place(*sticker, {startOf(MESSAGE_STICKER), y}, {MESSAGE_STICKER, MESSAGE_STICKER});
      y += MESSAGE_STICKER;
    }
    const float height = std::max(ROW_MARGIN + AVATAR, y);
    if (Object().Rect().Size().y != height)
      Object().Rect().SetSize({Object().Rect().Size().x, height});
  }

 private:
  static void Place(GameObject& o, Vec2 at, Vec2 size) {
    if (o.Rect().AnchoredPosition() != at) o.Rect().SetAnchoredPosition(at);
    if (o.Rect().Size() != size) o.Rect().SetSize(size);
  }
};

// Only whole messages show in the list: one that has scrolled partly out of it is not drawn, so
// no sliver of it is left at the list's edge.
class WholeMessagesOnly : public Component {
 public:
  GameObject* content = nullptr;

 protected:
  void Update() override {
    if (!content) return;
    const Rect list = ViewOf(Object()).canvasRect;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
      GameObject& row = content->Child(i);
      const Rect r = ViewOf(row).canvasRect;
      const bool whole = r.y >= list.y - 0.5f && r.y + r.h <= list.y + list.h + 0.5f;
      if (row.Rect().Alpha() != (whole ? 1.f : 0.f)) row.Rect().SetAlpha(whole ? 1 : 0);
    }
  }
};

// Places the sticker buttons in rows, in index order.
class StickerGrid : public Component {
 protected:
  void Update() override {
    int i = 0;
    for (std::size_t k = 0; k < Object().ChildCount(); ++k) {
      GameObject& c = Object().Child(k);
      if (!c.ActiveSelf()) continue;
      if (c.Rect().AnchorMin() != Vec2{0.5f, 0}) c.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
      const Vec2 at{(i % STICKERS_PER_ROW - (STICKERS_PER_ROW - 1) / 2.f) * STICKER_PITCH,
                    (i / STICKERS_PER_ROW) * STICKER_PITCH + STICKER_PITCH / 2};
      if (c.Rect().AnchoredPosition() != at) c.Rect().SetAnchoredPosition(at);
      ++i;
    }
  }
};

void BuildMessageRow(GameObject& root) {
  root.Rect().SetSize({LIST_WIDTH, AVATAR + ROW_MARGIN});
  auto& message = root.AddComponent<ChatMessageDataHandler>();
  message.profilePicRawImage =
      &Picture(root, "profilePicRawImage", TopLeft(ROW_MARGIN, ROW_MARGIN, AVATAR, AVATAR));
  Image& bubble = Box(root, "messageBubble", TopLeft(0, ROW_MARGIN, 0, AVATAR), theme::SURFACE_RAISED,
                      Shape::RoundedRect, 22);
  bubble.SetRaycastTarget(false);
  bubble.Object().SetActive(false);
  message.messageBubbleImage = &bubble;
  message.ownMessageColor = theme::ACCENT_DARK;
  message.partnerMessageColor = theme::SURFACE_RAISED;
  GameObject& text = Node(root, "messageDataObject", TopLeft(0, ROW_MARGIN, 0, AVATAR));
  TextLook look = Body();
  look.size = MESSAGE_TEXT_SIZE;
  look.align = HAlign::Left;
  message.messageDataTxt = &Text(text, "messageDataTxt", Fill(), "", look);
  text.SetActive(false);
  message.messageDataObject = &text;
  GameObject& sticker =
      Node(root, "emojiDataObject", TopLeft(0, ROW_MARGIN, MESSAGE_STICKER, MESSAGE_STICKER));
  message.emojiDataRawImage = &Picture(sticker, "emojiDataRawImage", Fill(), Shape::Rect);
  sticker.SetActive(false);
  message.emojiDataObject = &sticker;
  auto& layout = root.AddComponent<MessageRowLayout>();
  layout.message = &message;
  layout.bubble = &bubble.Object();
  layout.text = &text;
  layout.label = message.messageDataTxt;
  layout.sticker = &sticker;
}

void BuildPhraseButton(GameObject& root) {
  root.Rect().SetSize({980, PHRASE_HEIGHT});
  auto& image = root.AddComponent<Image>();
  image.SetColor(theme::SURFACE_RAISED);
  image.SetShape(Shape::RoundedRect, 30);
  auto& button = root.AddComponent<Button>();
  auto& phrase = root.AddComponent<ChatPreTextMessageTemplateDataHandler>();
  TextLook look = Body();
  look.size = 38;
  look.wrap = false;
  phrase.pretextMessageTxt = &Text(root, "pretextMessageTxt", Fill(10), "", look);
  button.onClick.AddListener([&phrase] { phrase.OnThisPreTextBtnClick(); });
}

void BuildStickerButton(GameObject& root) {
  root.Rect().SetSize({STICKER_SIZE, STICKER_SIZE});
  auto& button = root.AddComponent<Button>();
  auto& sticker = root.AddComponent<ChatEmojiMessageTemplateDataHandler>();
  Image& ground = Box(root, "Ground", Fill(), theme::SURFACE_RAISED, Shape::RoundedRect, 28);
  ground.SetRaycastTarget(false);
  sticker.emojiMessageImage = &Box(root, "emojiMessageImage", Fill(10), theme::TEXT);
  sticker.emojiMessageImage->SetRaycastTarget(false);
  root.AddComponent<Image>().SetColor(Color{1, 1, 1, 0});  // takes the press on the whole tile
  button.onClick.AddListener([&sticker] { sticker.OnThisEmojiBtnClick(); });
}

// A picker card above the strip with its title and a close button; returns its content area.
GameObject& PickerCard(GameObject& strip, const char* name, const char* title, ChatManager& chat,
                       GameObject*& setting, Label*& titleSetting) {
  GameObject& card =
      Box(strip, name, At(0, -PICKER_GAP - PICKER_HEIGHT / 2, LIST_WIDTH, PICKER_HEIGHT),
          theme::SURFACE, Shape::RoundedRect, theme::CARD_RADIUS)
          .Object();
  TextLook look = Bold(40);
  look.color = theme::TEXT_MUTED;
  titleSetting = &Text(card, "TitleTxt", At(-60, 50, 800, 70), title, look);
  ButtonLook closeLook = Secondary();
  closeLook.caption.size = 56;
  Button& close = TextButton(card, "chatPromptsCloseBtn", At(455, 50, 84, 84), "×",
                             "chatPromptsCloseBtnTxt", closeLook);
  close.onClick.AddListener([&chat] { chat.OnChatPromptsCloseBtnClick(); });
  Keys(card).Add(Key::Escape, close);
  card.SetActive(false);
  setting = &card;
  return card;
}

// A round button with an emoji picture on it.
Button& IconButton(GameObject& strip, const char* name, float x, Color fill, const char* emoji,
                   const char* pictureName) {
  Image& ground = Box(strip, name, At(x, ROW_Y, CONTROL, CONTROL), fill, Shape::Circle);
  Button& button = ground.Object().AddComponent<Button>();
  Image& icon = Box(ground.Object(), "Icon", FromCentre(0, 0, 60, 60), theme::TEXT);
  icon.SetSprite(Sprite::Of(MakeEmojiPicture(emoji, Color{0, 0, 0, 0}, 128, 0.86f, pictureName)));
  icon.SetRaycastTarget(false);
  return button;
}

TextureRef StickerPicture(const ChatSticker& s) {
  return MakeEmojiPicture(s.emoji, Color{0, 0, 0, 0}, 160, 0.78f, "sticker-" + s.name);
}

}  // namespace

ChatManager& BuildChatStrip(GameObject& strip) {
  auto& chat = strip.AddComponent<ChatManager>();
  Box(strip, "Background", Fill(), theme::SURFACE);

  // The message list.
  GameObject& view =
      Node(strip, "chatMessageScrollView", At(0, LIST_TOP + LIST_HEIGHT / 2, LIST_WIDTH, LIST_HEIGHT));
  view.AddComponent<Image>().SetColor(Color{1, 1, 1, 0});  // takes the drags between messages
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<ScrollRect>();
  GameObject& list = Node(view, "chatMessageContainerParent", TopLeft(0, 0, LIST_WIDTH, 0));
  list.Rect().SetAnchors({0, 0}, {1, 0}).SetSize({0, 0});
  auto& column = list.AddComponent<VerticalLayoutGroup>();
  column.spacing = 2;
  column.controlChildWidth = true;
  column.fitContent = true;
  scroll.SetContent(&list);
  view.AddComponent<WholeMessagesOnly>().content = &list;
  chat.chatMessageScrollRect = &scroll;
  chat.chatMessageContainerParent = &list;
  chat.chatMessageDataTemplate = Template{"ChatMessage", BuildMessageRow};

  // The controls.
  Button& phrases =
      IconButton(strip, "pretextMessageBtn", -472, theme::SURFACE_RAISED, "💬", "chat-phrases");
  phrases.onClick.AddListener([&chat] { chat.OnPreTextMessageBtnClick(); });
  Button& stickers =
      IconButton(strip, "emojiMessageBtn", -366, theme::SURFACE_RAISED, "😀", "chat-stickers");
  stickers.onClick.AddListener([&chat] { chat.OnEmojiMessageBtnClick(); });

  Image& fieldBox = Box(strip, "chatMessageInputField", At(62, ROW_Y, 724, CONTROL),
                        theme::BACKGROUND, Shape::RoundedRect, CONTROL / 2);
  GameObject& field = fieldBox.Object();
  auto& input = field.AddComponent<InputField>();
  TextLook typed = Body();
  typed.size = 38;
  typed.align = HAlign::Left;
  typed.wrap = false;
  Label& typedText = Text(field, "Text", Fill(28), "", typed);
  typedText.Object().AddComponent<RectMask>();  // a long text shows its end, cut at the start
  input.SetTextComponent(&typedText);
  TextLook hint = typed;
  hint.color = theme::TEXT_MUTED;
  chat.chatMessagePlaceholderTxt = &Text(field, "Placeholder", Fill(28), "Type a message…", hint);
  input.SetPlaceholder(chat.chatMessagePlaceholderTxt);
  input.SetCharacterLimit(200);
  input.onSelect.AddListener(
      [&chat](const std::string&) { chat.OnChatMessageInputFieldSelected(); });
  input.onDeselect.AddListener(
      [&chat](const std::string&) { chat.OnChatMessageInputFieldDeselected(); });
  input.onValueChanged.AddListener(
      [&chat](const std::string& text) { chat.OnChatMessageInputChange(text); });
  // Enter sends, as the send button does.
  input.onSubmit.AddListener([&chat](const std::string&) { chat.OnMessageSendBtnClick(); });
  chat.chatMessageInputField = &input;
  Keys(strip).Add(U"/", input);

  // White while the field is empty, the accent colour once there is something to send.
  Button& send = IconButton(strip, "chatMessageSendBtn", 482, theme::TEXT, "💌", "chat-send");
  send.onClick.AddListener([&chat] { chat.OnMessageSendBtnClick(); });
  chat.chatMessageSendBtnImage = send.Object().GetComponent<Image>();
  chat.nonEmptyChatMessageInputSendBtnColor = theme::ACCENT;

  // The phrase picker: a scrolling column of phrase buttons.
  GameObject& phraseCard =
      PickerCard(strip, "pretextMessageContainerObject", "Quick messages", chat,
                 chat.pretextMessageContainerObject, chat.pretextMessageTitleTxt);
  GameObject& phraseView = Node(phraseCard, "PhraseScrollView", At(0, 270, 1000, 360));
  phraseView.AddComponent<Image>().SetColor(Color{1, 1, 1, 0});
  phraseView.AddComponent<RectMask>();
  auto& phraseScroll = phraseView.AddComponent<ScrollRect>();
  GameObject& phraseList =
      Node(phraseView, "pretextMessagesContentTransform", TopLeft(0, 0, 1000, 0));
  phraseList.Rect().SetAnchors({0, 0}, {1, 0}).SetSize({0, 0});
  auto& phraseColumn = phraseList.AddComponent<VerticalLayoutGroup>();
  phraseColumn.spacing = 10;
  phraseColumn.padding = Padding{10, 10, 0, 10};
  phraseColumn.controlChildWidth = true;
  phraseColumn.fitContent = true;
  phraseScroll.SetContent(&phraseList);
  chat.pretextMessagesContentTransform = &phraseList;
  chat.chatPreTextMessageTemplateDataHandler = Template{"PreTextMessage", BuildPhraseButton};

  // The sticker picker: a grid of stickers.
  GameObject& stickerCard = PickerCard(strip, "emojiMessageContainerObject", "Stickers", chat,
                                       chat.emojiMessageContainerObject, chat.emojiMessageTitleTxt);
  GameObject& grid = Node(stickerCard, "EmojiContentTransform", At(0, 280, 1000, 360));
  grid.AddComponent<StickerGrid>();
  chat.EmojiContentTransform = &grid;
  chat.chatEmojiMessageTemplateDataHandler = Template{"EmojiMessage", BuildStickerButton};

  const ChatContent& content = ModuleChatContent();
  chat.preTextMessagesDataList = content.phrasesEnglish;
  chat.preTextMessagesDataListHindi = content.phrasesHindi;
  for (const ChatSticker& s : content.stickers) chat.emojiDataList.push_back(StickerPicture(s));
  chat.placeholderEmojiTexture = StickerPicture(ChatSticker{"placeholder", "❔"});
  return chat;
}

}  // namespace vg
