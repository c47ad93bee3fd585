// The chat strip on the real scene against a partner: typing and sending, phrases, stickers, the
// pause requests, relayed messages and their display.
#include "gameplay/chat_manager.h"

#include <functional>

#include "gameplay/chat_content.h"
#include "gameplay/chat_items.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/canvas_walk.h"
#include "scene/theme.h"
#include "screens/member_text.h"
#include "tests/gameplay/gameplay_fixture.h"

namespace vg::testing {
namespace {

const std::string CHAT_LIST = play::CHAT + "/chatMessageScrollView";

// The tests on this fixture start inside a yes-or-no round against a partner, so the chat strip is
// already open. Pauses and Resumes are running totals of the requests sent, not the present state,
// so a test expects either a total or the difference from an earlier reading.
struct ChatTest : GameplayFixture {
  void SetUp() override { PartnerRound("yesOrNoGame"); }
  int Pauses() const { return CountSent("timerPauseInGame"); }
  int Resumes() const { return CountSent("timerResumeInGame"); }
  Color SendColor() { return Get(play::SEND).GetComponent<Image>()->GetColor(); }
  // Items in a list are addressed as the template's name, a hash sign and a position counted from
  // zero, so PhraseAt(1) reads the second phrase and can be compared with entry 1 of the content
  // list.
  std::string PhraseAt(std::size_t k) {
    return TextAt(play::PHRASE_LIST + "/PreTextMessage#" + std::to_string(k) +
                  "/pretextMessageTxt");
  }
  std::string Sticker(std::size_t k) {
    return play::STICKER_GRID + "/EmojiMessage#" + std::to_string(k);
  }
  std::string Row(std::size_t k) { return play::MESSAGES + "/ChatMessage#" + std::to_string(k); }
};

TEST_F(ChatTest, TypingColoursTheSendButtonAndAnEmptyFieldSendsNothing) {
  Input().Select();
  Input().TypeText("hi");
  EXPECT_EQ(SendColor(), Chat().nonEmptyChatMessageInputSendBtnColor);
  // Two characters were typed, so two Backspaces empty the field; the button must then go back to
  // plain white, not keep the colour of a field with text.
  Input().PressKey(Key::Backspace);
  Input().PressKey(Key::Backspace);
  EXPECT_EQ(SendColor(), (Color{1, 1, 1, 1}));
  EXPECT_TRUE(Click(play::SEND));
  EXPECT_TRUE(SentNamed("sendChatMessage").empty());
}

TEST_F(ChatTest, TheFieldsFocusPausesOnceAndLeavingItEmptyResumes) {
  Input().Select();
  Chat().OnChatMessageInputFieldSelected();  // a second focus notification asks nothing more
  EXPECT_EQ(Pauses(), 1);
  Input().TypeText("draft");
  Input().Deselect();
  EXPECT_EQ(Resumes(), 0) << "a draft keeps the game paused";
  // The draft has kept the first pause in force, so taking the focus again must not ask for a
  // second one and the total stays at 1.
  Input().Select();
  EXPECT_EQ(Pauses(), 1);
  // Emptying the field alone gives nothing back; it is leaving the field while it is empty that
  // resumes.
  Input().SetText("");
  Input().Deselect();
  EXPECT_EQ(Resumes(), 1);
  EXPECT_FALSE(Chat().isChatInputFieldSelected);
}

TEST_F(ChatTest, SendingSendsTheTextEmptiesTheFieldAndResumes) {
  Input().Select();
  Input().TypeText("See you <b>soon</b>");
  EXPECT_TRUE(Click(play::SEND));
  const auto sent = SentNamed("sendChatMessage");
  ASSERT_EQ(sent.size(), 1u);
  // The tags go out exactly as typed. Sending neither strips nor escapes them; the receiving side
  // keeps them harmless by showing relayed text literally.
  EXPECT_EQ(sent[0]["message"], "See you <b>soon</b>");
  EXPECT_EQ(sent[0]["playerId"], "u1");
  EXPECT_EQ(Input().Text(), "");
  EXPECT_EQ(Resumes(), 1);
  EXPECT_EQ(ActiveChildren(play::MESSAGES), 0u) << "a message shows only when the server relays it";
  // Enter sends too.
  Input().Select();
  Input().TypeText("again");
  Input().PressKey(Key::Enter);
  // The total of two is the message sent by the click plus the one sent by Enter.
  EXPECT_EQ(SentNamed("sendChatMessage").size(), 2u);
}

TEST_F(ChatTest, SlashTakesTheFieldEnterSendsAndEscapeClosesThePickerThenAsksToLeave) {
  // The key goes to the scene and not to the field, which has no focus yet. The slash is used up
  // by taking the focus, so it must not turn up as the first character of the message.
  TypeKeys(U"/");
  ASSERT_TRUE(Input().IsFocused());
  EXPECT_EQ(Input().Text(), "") << "the key that takes the field types nothing";
  EventSystem::Of(*scene).TextInput("hi");
  PressKey(Key::Enter);
  const auto sent = SentNamed("sendChatMessage");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["message"], "hi");
  EXPECT_FALSE(Input().IsFocused());

  // Escape undoes one layer a press: first the field's focus, then an open picker, and only with
  // neither left does it ask about leaving the round. A press that did two of these at once would
  // throw the player out of the game while closing a picker.
  TypeKeys(U"/");
  PressKey(Key::Escape);  // leaves the field only
  EXPECT_FALSE(Input().IsFocused());
  EXPECT_FALSE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
  ASSERT_TRUE(Click(play::PHRASES_BUTTON));
  PressKey(Key::Escape);  // closes the picker
  EXPECT_FALSE(Shown(play::PHRASE_PICKER));
  EXPECT_FALSE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
  PressKey(Key::Escape);  // the screen's ×
  EXPECT_TRUE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
}

TEST_F(ChatTest, APhraseFillsTheFieldAndWaitsForSend) {
  EXPECT_TRUE(Click(play::PHRASES_BUTTON));
  EXPECT_TRUE(Shown(play::PHRASE_PICKER));
  EXPECT_EQ(Pauses(), 1);
  // The text is read before the click, because the click closes the picker and the field is then
  // compared with what was on show.
  const std::string phrase = PhraseAt(1);
  EXPECT_EQ(phrase, ModuleChatContent().phrasesEnglish[1]);
  EXPECT_TRUE(Click(play::PHRASE_LIST + "/PreTextMessage#1"));
  EXPECT_FALSE(Shown(play::PHRASE_PICKER));
  EXPECT_EQ(Input().Text(), phrase);
  EXPECT_TRUE(SentNamed("sendChatMessage").empty());
  // The picker is closed but the phrase now stands in the field as a draft, so the pause it asked
  // for stays until the send empties the field.
  EXPECT_EQ(Resumes(), 0);
  EXPECT_TRUE(Click(play::SEND));
  ASSERT_EQ(SentNamed("sendChatMessage").size(), 1u);
  EXPECT_EQ(SentNamed("sendChatMessage")[0]["message"], phrase);
  EXPECT_EQ(Resumes(), 1);
}

TEST_F(ChatTest, AStickerIsSentAtOnceAndResumesOnlyWithAnEmptyField) {
  EXPECT_TRUE(Click(play::STICKERS_BUTTON));
  EXPECT_TRUE(Shown(play::STICKER_PICKER));
  EXPECT_FALSE(Shown(play::PHRASE_PICKER));
  EXPECT_TRUE(Click(Sticker(4)));
  auto sent = SentNamed("sendChatMessage");
  ASSERT_EQ(sent.size(), 1u);
  // The message carries the sticker's position in the grid and not its picture, so the order of
  // the sticker list is part of what two clients must agree on.
  EXPECT_EQ(sent[0]["emojiIndex"], 4);
  EXPECT_FALSE(Shown(play::STICKER_PICKER));
  EXPECT_EQ(Resumes(), 1);

  // The same steps with text in the field: the sticker still goes out, making two messages, but
  // the resume total stays at 1 because the draft holds the pause.
  Input().SetText("draft");
  Click(play::STICKERS_BUTTON);
  Click(Sticker(0));
  EXPECT_EQ(SentNamed("sendChatMessage").size(), 2u);
  EXPECT_EQ(Resumes(), 1) << "the draft keeps the pause";
}

// However the chat was opened and however it closes, the game is given back once: a resume per
// pause asked for would not be wrong, none leaves both players held until the server's limit.
TEST_F(ChatTest, EveryWayTheChatClosesResumesOnce) {
  // One way of opening the chat with one way of closing it; the name goes into the trace of a
  // failure. The rows run one after another on the same scene, so each has to leave the pickers
  // closed, the field empty and a round in play for the next.
  struct Way {
    const char* name;
    std::function<void()> open, close;
  };
  // The path is captured by value, since the returned closure runs long after the string passed in
  // here is gone.
  auto press = [this](const std::string& path) { return [this, path] { EXPECT_TRUE(Click(path)); }; };
  auto focus = [this] { Input().Select(); };
  // Ends the round and goes through the result screen into another round of the same game. The
  // round's end is what closes the chat; the rest only puts the strip back for the rows that
  // follow.
  auto nextRound = [this] {
    RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 1, 1), Entry("u2", 0, 0)});
    Click(result::NEXT);
    Event("nextGameWillPlayedAction", R"({"StartNextGame":"yesOrNoGame"})");
    Frames(1);
  };
  const Way ways[] = {
      {"the field left empty", focus, [this] { Input().Deselect(); }},
      {"a text sent", [this, focus] { focus(), Input().TypeText("hi"); }, press(play::SEND)},
      {"the phrase picker closed", press(play::PHRASES_BUTTON), press(play::PHRASE_PICKER + "/chatPromptsCloseBtn")},
      {"a sticker chosen", press(play::STICKERS_BUTTON), press(Sticker(2))},
      {"both pickers closed at once",
       [this] {
         // Opened through the manager's own methods rather than the buttons, so that both pickers
         // are open together. One press on a close button must then lead to a single resume, not
         // one for each picker.
         Chat().OnPreTextMessageBtnClick();
         Chat().SetEmojiMessageContainerEnableDisable(true);
       },
       press(play::STICKER_PICKER + "/chatPromptsCloseBtn")},
      {"the round over while the field has the focus", focus, nextRound},
      {"the round over with a draft in the field", [this, focus] { focus(), Input().TypeText("hi"); },
       nextRound},
      {"the round over with a picker open", press(play::STICKERS_BUTTON), nextRound},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Read afresh for each row, because the total keeps growing across the rows and only the step
    // of one matters.
    const int resumes = Resumes();
    way.open();
    EXPECT_GT(Pauses(), 0);
    way.close();
    EXPECT_EQ(Resumes(), resumes + 1);
    // Closing the prompts and leaving the field again, with nothing held any more, must not send
    // another resume.
    Chat().OnChatPromptsCloseBtnClick();
    Input().Deselect();
    EXPECT_EQ(Resumes(), resumes + 1) << "given back once only";
  }
}

TEST_F(ChatTest, ADraftKeepsThePauseUntilItIsSentWhateverCloses) {
  Input().SetText("draft");
  Click(play::PHRASES_BUTTON);
  EXPECT_TRUE(Click(play::PHRASE_PICKER + "/chatPromptsCloseBtn"));
  Click(play::STICKERS_BUTTON);
  EXPECT_TRUE(Click(play::STICKER_PICKER + "/chatPromptsCloseBtn"));
  // Two pickers were opened and closed by now, yet nothing is given back: the draft by itself
  // holds the pause.
  EXPECT_EQ(Resumes(), 0);
  EXPECT_TRUE(Click(play::SEND));
  EXPECT_EQ(Resumes(), 1);
}

TEST_F(ChatTest, PickersHoldTheModulesPhrasesAndStickersOnce) {
  const ChatContent& content = ModuleChatContent();
  EXPECT_EQ(Get(play::PHRASE_LIST).ChildCount(), content.phrasesEnglish.size());
  EXPECT_EQ(Get(play::STICKER_GRID).ChildCount(), content.stickers.size());
  for (std::size_t i = 0; i < content.stickers.size(); ++i) {
    auto* sticker = Get(Sticker(i)).GetComponent<ChatEmojiMessageTemplateDataHandler>();
    // The index an item holds is the one its click sends, so it must match both its place in the
    // grid and its texture, or the partner would see another sticker than the one chosen.
    EXPECT_EQ(sticker->EmojiIndex(), std::int32_t(i));
    EXPECT_EQ(sticker->EmojiMessageSprite().texture, Chat().emojiDataList[i]);
  }
  // Round 2 reopens the strip; the pickers are not built again.
  RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 1, 1), Entry("u2", 0, 0)});
  Click(result::NEXT);
  Event("nextGameWillPlayedAction", R"({"StartNextGame":"yesOrNoGame"})");
  Frames(1);
  EXPECT_EQ(Get(play::STICKER_GRID).ChildCount(), content.stickers.size());
}

TEST_F(ChatTest, RelayedMessagesShowTheSendersPictureTextAndSticker) {
  Relay({{"playerId", "u1"}, {"message", "mine"}});
  Relay({{"playerId", "u2"}, {"message", "yours"}, {"emojiIndex", 2}});
  Relay({{"playerId", "someone"}, {"message", "from nobody here"}});
  Relay({{"playerId", "u2"}, {"emojiIndex", 999}});
  Relay({{"playerId", "u2"}});
  ASSERT_EQ(ActiveChildren(play::MESSAGES), 4u) << "a message naming neither player is not shown";
  // Five messages were relayed but the one from "someone" got no row, so rows 2 and 3 belong to
  // the fourth and fifth: the sticker index 999 and the message with neither text nor sticker.
  auto row = [&](std::size_t k) { return Get(Row(k)).GetComponent<ChatMessageDataHandler>(); };
  EXPECT_EQ(row(0)->ProfilePicTexture()->name, "http://pictures.test/own.png");
  EXPECT_EQ(row(1)->ProfilePicTexture()->name, "http://pictures.test/partner.png");
  EXPECT_EQ(row(2)->ProfilePicTexture()->name, "http://pictures.test/partner.png");
  EXPECT_EQ(Message(0), "mine");
  EXPECT_FALSE(Shown(Row(0) + "/emojiDataObject"));
  EXPECT_EQ(Message(1), "yours");
  EXPECT_TRUE(Shown(Row(1) + "/emojiDataObject"));
  EXPECT_EQ(row(1)->EmojiDataTexture(), Chat().emojiDataList[2]);
  // An index this client has no sticker for shows the placeholder, not an empty entry.
  EXPECT_FALSE(Shown(Row(2) + "/messageDataObject"));
  EXPECT_EQ(row(2)->EmojiDataTexture(), Chat().placeholderEmojiTexture);
  EXPECT_EQ(row(2)->EmojiDataTexture()->name, "sticker-placeholder");
  // Neither text nor sticker: the picture alone.
  EXPECT_FALSE(Shown(Row(3) + "/messageDataObject"));
  EXPECT_FALSE(Shown(Row(3) + "/emojiDataObject"));
}

TEST_F(ChatTest, RelayedTextIsShownLiterallyAndCutWhenHuge) {
  const std::string markup = "<b>bold</b> <color=red>red</color> <size=300>big</size> & <i>";
  Relay({{"playerId", "u2"}, {"message", markup}});
  EXPECT_EQ(Message(0), markup);
  // Rich text has to be off on this label, otherwise a partner's tags would style the message, up
  // to a size of 300, instead of being read as text.
  EXPECT_FALSE(LabelAt(Row(0) + "/messageDataObject/messageDataTxt").RichText());

  std::string huge;
  while (huge.size() < 100 * 1024) huge += "नमस्ते 😀 hello ";
  Relay({{"playerId", "u2"}, {"message", huge}});
  const std::string shown = Message(1);
  // One more than the limit, because the ellipsis is added after the kept characters and counts as
  // a character itself.
  EXPECT_EQ(CountCodePoints(shown), Chat().maxDisplayedMessageCharacters + 1);
  // The ellipsis takes three bytes in UTF-8, so the last three bytes are the mark and all before
  // them must be an unchanged beginning of the long text.
  EXPECT_EQ(shown.substr(shown.size() - 3), "…");
  EXPECT_EQ(huge.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0);
  Frames(3);  // laid out without trouble
}

TEST_F(ChatTest, TheListKeepsTheNewestMessageInView) {
  for (int i = 0; i < 8; ++i)
    Relay({{"playerId", i % 2 ? "u1" : "u2"}, {"message", "line " + std::to_string(i)}});
  Frames(4);
  auto& scroll = *Get(play::CHAT + "/chatMessageScrollView").GetComponent<ScrollRect>();
  EXPECT_GT(scroll.ScrollRange().y, 0) << "eight messages overflow the strip";
  // Zero is the bottom end of the scroll range, where the newest row stands; the check on the
  // range comes first because a list that does not overflow would prove nothing.
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-3);
}

TEST_F(ChatTest, TheListHoldsTheNewestMessagesOnlyAndFreesTheRest) {
  const std::size_t kept = Chat().maxKeptMessages;
  // Fifty more than the list may hold, so m0 to m49 must go: the first row becomes m50 and the
  // last is the kept count plus 49.
  for (std::size_t i = 0; i < kept + 50; ++i) {
    Event("reciveChatMessage",
          nlohmann::json{{"chatData", {{"playerId", "u2"}, {"message", "m" + std::to_string(i)}}}}
              .dump());
    // With a frame only now and then, dozens of messages arrive between two frames, so the limit
    // is also tried under a burst.
    if (i % 40 == 0) Frames(1);
  }
  Frames(1);
  EXPECT_EQ(Get(play::MESSAGES).ChildCount(), kept) << "the older ones are gone, not hidden";
  EXPECT_EQ(Message(0), "m50");
  EXPECT_EQ(Message(kept - 1), "m" + std::to_string(kept + 49));
}

// As in every chat: the own messages on the right in one colour, the partner's on the left in
// another; the list shows as many whole messages as fit and no part of one that scrolled off.
TEST_F(ChatTest, EachSideHasItsPlaceAndColourAndOnlyWholeMessagesShow) {
  for (int i = 0; i < 5; ++i)
    Relay({{"playerId", i % 2 ? "u1" : "u2"}, {"message", "message " + std::to_string(i)}});
  Frames(4);
  const Rect list = ViewOf(Get(CHAT_LIST)).canvasRect;
  const float middle = list.x + list.w / 2;
  int whole = 0;
  for (std::size_t k = 0; k < 5; ++k) {
    // The loop above relays the odd messages as u1, the own player, so the odd rows belong on the
    // right.
    const bool own = k % 2 == 1;
    const Rect bubble = ViewOf(Get(Row(k) + "/messageBubble")).canvasRect;
    const Rect picture = ViewOf(Get(Row(k) + "/profilePicRawImage")).canvasRect;
    const Rect text = ViewOf(Get(Row(k) + "/messageDataObject")).canvasRect;
    if (own) {
      // From the middle outwards come the bubble and then the picture, whose outer edge lies
      // within 12 units of the list's edge; the partner's rows mirror this.
      EXPECT_GT(bubble.x, middle) << k;
      EXPECT_GT(picture.x, bubble.x + bubble.w) << k;
      EXPECT_NEAR(picture.x + picture.w, list.x + list.w, 12) << k;
    } else {
      EXPECT_LT(bubble.x + bubble.w, middle) << k;
      EXPECT_LT(picture.x + picture.w, bubble.x) << k;
      EXPECT_NEAR(picture.x, list.x, 12) << k;
    }
    EXPECT_TRUE(bubble.x <= text.x && text.x + text.w <= bubble.x + bubble.w) << k;
    EXPECT_EQ(Get(Row(k) + "/messageBubble").GetComponent<Image>()->GetColor(),
              own ? theme::ACCENT_DARK : theme::SURFACE_RAISED)
        << k;
    const Rect row = ViewOf(Get(Row(k))).canvasRect;
    // Half a unit of slack at both edges keeps a row that fits exactly from counting as cut
    // through rounding.
    const bool inside = row.y >= list.y - 0.5f && row.y + row.h <= list.y + list.h + 0.5f;
    // A row that is partly out is made fully transparent and stays in the list, so hiding it does
    // not move its neighbours.
    EXPECT_EQ(Get(Row(k)).Rect().Alpha(), inside ? 1 : 0) << k << " drawn while partly out";
    whole += inside;
  }
  EXPECT_EQ(whole, 3) << "three one-line messages fit the list";
}

TEST_F(ChatTest, ClosingThePanelResetsTheStripAndKeepsTheList) {
  Relay({{"playerId", "u2"}, {"message", "kept"}});
  Click(play::STICKERS_BUTTON);
  // Unlike the other ways of closing, the end of the round throws the draft away, so this text
  // must not hold back the resume.
  Input().SetText("draft");
  Event("gamePauseAction", R"({"status":true})");
  RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 1, 1), Entry("u2", 0, 0)});
  EXPECT_EQ(Resumes(), 1) << "the open sticker picker is closed and resumed";
  EXPECT_FALSE(Get(play::STICKER_PICKER).ActiveSelf());
  EXPECT_EQ(Input().Text(), "");
  EXPECT_FALSE(Chat().isChatOnAndGamePause);
  EXPECT_EQ(ActiveChildren(play::MESSAGES), 1u);
}

TEST(ChatDisplay, CutForDisplayCountsCharactersNotBytes) {
  // A text exactly at the limit stays whole and gets no ellipsis; one character more, and three
  // are kept with the mark added.
  EXPECT_EQ(CutForDisplay("abc", 3), "abc");
  EXPECT_EQ(CutForDisplay("abcd", 3), "abc…");
  // The first two characters take three bytes each, so a limit counted in bytes would cut inside
  // the first one. The emoji below takes four bytes and still counts as one.
  EXPECT_EQ(CutForDisplay("नमस्ते", 2), "नम…");
  EXPECT_EQ(CutForDisplay("😀😀😀", 1), "😀…");
  EXPECT_EQ(CutForDisplay("", 0), "");
}

// Kept apart from ChatTest, whose SetUp has already opened an English round; here the test itself
// has to start the round in Hindi.
struct HindiChatTest : GameplayFixture {};

TEST_F(HindiChatTest, AHindiPlayerPicksFromTheHindiPhrases) {
  PartnerRound("tikora", /*hindi=*/true);
  const auto& hindi = ModuleChatContent().phrasesHindi;
  ASSERT_EQ(Get(play::PHRASE_LIST).ChildCount(), hindi.size());
  EXPECT_EQ(TextAt(play::PHRASE_LIST + "/PreTextMessage#0/pretextMessageTxt"), hindi[0]);
  EXPECT_EQ(TextAt(play::INPUT + "/Placeholder"), "संदेश लिखें…");
}

}  // namespace
}  // namespace vg::testing
