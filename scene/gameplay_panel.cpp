// The gameplay panel: the frame (header, player cards, chat strip) around the three game sections.
//
//   0 .. 170     header: exit button, the round's game, the countdown
//   185 .. 465   the two player cards: picture, name, points, the round's counter or symbol
//   470 .. 490   progress through the round's questions or matches
//   band         the game section (theme::GAME_SECTION_TOP, GAME_SECTION_HEIGHT tall)
//   band .. 1920 the chat strip against a person, the product title against the bot
#include "gameplay/game_play_panel_handler.h"
#include "platform/ui/slider.h"
#include "scene/chat_strip.h"
#include "scene/gameplay_sections.h"
#include "scene/generated_pictures.h"
#include "scene/kit.h"
#include "scene/like_button.h"
#include "scene/panels.h"
#include "scene/theme.h"
#include "screens/ui_manager.h"

namespace vg {
namespace {

using namespace kit;

constexpr float HEADER_HEIGHT = 170;
constexpr float CARDS_Y = 325;
constexpr float CARD_WIDTH = 510;
constexpr float CARD_HEIGHT = 270;
constexpr float CARD_X = 272;
constexpr float PICTURE_SIZE = 150;
constexpr float PICTURE_X = 160;  // from the card's centre, towards the screen's edge
constexpr float TEXT_X = -70;     // from the card's centre, towards the screen's middle
constexpr float SLIDER_Y = 480;
constexpr float BOTTOM_TOP = theme::GAME_SECTION_TOP + theme::GAME_SECTION_HEIGHT;
constexpr float BOTTOM_HEIGHT = CANVAS_HEIGHT - BOTTOM_TOP;

TextLook OneLine(TextLook look) {
  look.wrap = false;
  return look;
}

// Emoji as pictures: a picture scales to any size, a glyph in a small label does not look right.
Sprite EmojiIcon(const char* emoji, const char* name) {
  return Sprite::Of(MakeEmojiPicture(emoji, Color{0, 0, 0, 0}, 128, 0.86f, name));
}

struct CardWidgets {
  RawImage* picture = nullptr;
  Label* name = nullptr;
  Label* points = nullptr;
  GameObject* scoreObject = nullptr;
  Label* score = nullptr;
  GameObject* symbolObject = nullptr;
  Image* symbol = nullptr;
};

// One player's card. `side` is -1 for the own card (left) and 1 for the opponent's (right); the
// picture sits towards the screen's edge, the texts towards its middle.
CardWidgets PlayerCard(GameObject& cards, const char* name, float side, const char* pictureName,
                       const char* nameName, const char* pointsName, const char* scoreObjectName,
                       const char* scoreName, const char* symbolObjectName) {
  CardWidgets w;
  GameObject& card = Box(cards, name, FromCentre(side * CARD_X, 0, CARD_WIDTH, CARD_HEIGHT),
                         theme::SURFACE, Shape::RoundedRect, theme::CARD_RADIUS)
                         .Object();
  const float px = side * PICTURE_X;
  const float tx = side * TEXT_X;
  Box(card, "PictureFrame", FromCentre(px, -20, PICTURE_SIZE + 14, PICTURE_SIZE + 14),
      theme::ACCENT, Shape::Circle);
  Box(card, "PictureGround", FromCentre(px, -20, PICTURE_SIZE, PICTURE_SIZE), theme::SURFACE_RAISED,
      Shape::Circle);
  w.picture = &Picture(card, pictureName, FromCentre(px, -20, PICTURE_SIZE, PICTURE_SIZE));
  // The name and the points keep a line apart, descenders and the Hindi font's taller lines
  // included, at the largest text size.
  w.name = &Text(card, nameName, FromCentre(tx, -84, 300, 64), "", OneLine(Bold(44)));
  TextLook points = OneLine(Body());
  points.size = theme::CAPTION;
  points.color = theme::TEXT_MUTED;
  w.points = &Text(card, pointsName, FromCentre(tx, -14, 300, 50), "", points);

  GameObject& score = Box(card, scoreObjectName, FromCentre(tx, 62, 150, 84), theme::ACCENT_STRONG,
                          Shape::RoundedRect, 42)
                          .Object();
  w.score = &Text(score, scoreName, Fill(), "0", Bold(52));
  score.SetActive(false);
  w.scoreObject = &score;

  GameObject& symbol = Box(card, symbolObjectName, FromCentre(tx, 62, 150, 84),
                           theme::SURFACE_RAISED, Shape::RoundedRect, 42)
                           .Object();
  w.symbol = &Box(symbol, "SymbolImage", FromCentre(0, 0, 70, 70), theme::TEXT);
  w.symbol->SetRaycastTarget(false);
  symbol.SetActive(false);
  w.symbolObject = &symbol;
  return w;
}

void Header(GameObject& root, GamePlayPanelHandler& h, UIManager& ui) {
  Box(root, "Header", At(0, HEADER_HEIGHT / 2, CANVAS_WIDTH, HEADER_HEIGHT), theme::SURFACE);
  ButtonLook exitLook = Secondary();
  exitLook.caption.size = 72;
  Button& exit = TextButton(root, "exitBtn", At(-450, 88, 110, 110), "×", "exitBtnTxt", exitLook);
  exit.onClick.AddListener([&ui] { ui.OnExitButtonClick(); });
  Keys(root).Add(Key::Escape, exit);
  TextLook title = Bold(56);
  title.wrap = false;
  h.currentGameToBePlayedTitleText =
      &Text(root, "currentGameToBePlayedTitleText", At(-20, 88, 600, 100), "", title);
  GameObject& timer =
      Box(root, "TimerObject", At(410, 88, 210, 100), theme::BACKGROUND, Shape::RoundedRect, 50)
          .Object();
  TextLook timerLook = Bold(54);
  timerLook.color = theme::GOLD;
  timerLook.wrap = false;
  h.currentTimerText = &Text(timer, "currentTimerText", Fill(), "0:00", timerLook);
}

Slider& ProgressSlider(GameObject& root) {
  GameObject& track = Box(root, "gameRoundProgressSlider", At(0, SLIDER_Y, 980, 16),
                          theme::SURFACE_RAISED, Shape::RoundedRect, 8)
                          .Object();
  Slider& slider = track.AddComponent<Slider>();
  slider.SetInteractable(false);  // it shows progress; nobody drags it
  GameObject& fill = Box(track, "Fill", Fill(), theme::ACCENT, Shape::RoundedRect, 8).Object();
  slider.SetFillRect(&fill);
  return slider;
}

// The backdrop over the game band; the indicator itself is a panel of its own, over this one.
void ChatPause(GameObject& root, GamePlayPanelHandler& h) {
  // Over the game band: the game is frozen while it shows, so it also keeps presses from it.
  Image& backdrop = Box(root, "chatPromptbackgroundObject",
                        At(0, theme::GAME_SECTION_TOP + theme::GAME_SECTION_HEIGHT / 2,
                           CANVAS_WIDTH, theme::GAME_SECTION_HEIGHT),
                        theme::SCRIM);
  backdrop.Object().SetActive(false);
  h.chatPromptbackgroundObject = &backdrop.Object();
}

void VelloraTitle(GameObject& root, GamePlayPanelHandler& h) {
  GameObject& title = Node(root, "velloraTitleObject",
                           At(0, BOTTOM_TOP + BOTTOM_HEIGHT / 2, CANVAS_WIDTH, BOTTOM_HEIGHT));
  Box(title, "Logo", FromCentre(-270, 0, 110, 110), theme::TEXT)
      .SetSprite(EmojiIcon("💗", "logo-heart"));
  Text(title, "TitleTxt", FromCentre(50, 0, 560, 110), "Vellora Games", Logo(68));
  title.SetActive(false);
  h.velloraTitleObject = &title;
}

}  // namespace

void BuildGamePlayPanel(PanelContext& panel) {
  ScreenBackground(panel.root);
  auto& h = panel.root.AddComponent<GamePlayPanelHandler>();
  Header(panel.root, h, panel.ui);

  GameObject& cards = Node(panel.root, "PlayerCards", At(0, CARDS_Y, CANVAS_WIDTH, CARD_HEIGHT));
  const CardWidgets own =
      PlayerCard(cards, "PlayerCard", -1, "playerProfilePicImage", "playerNameGamePanelTxt",
                 "playerPoints", "playerGameRoundCurrentScoreObject",
                 "playerCurrentGameRoundPoints", "playerTikoraSymbolObject");
  const CardWidgets opponent =
      PlayerCard(cards, "MatchedPlayerCard", 1, "matchedPlayerProfilePicImage",
                 "matchedPartnerNameGamePanelTxt", "matchedPlayerPoints",
                 "matchedPlayerGameRoundCurrentScoreObject", "matchedPlayerCurrentGameRoundPoints",
                 "matchedPlayerTikoraSymbolObject");
  h.playerProfilePicImage = own.picture;
  h.playerNameGamePanelTxt = own.name;
  h.playerPoints = own.points;
  h.playerGameRoundCurrentScoreObject = own.scoreObject;
  h.playerCurrentGameRoundPoints = own.score;
  h.playerTikoraSymbolObject = own.symbolObject;
  h.playerTikoraSymbolImage = own.symbol;
  h.matchedPlayerProfilePicImage = opponent.picture;
  // The like heart on the opponent's picture, towards the middle of the screen.
  LikeButton(*cards.Find("MatchedPlayerCard"),
             FromCentre(PICTURE_X - PICTURE_SIZE / 2 + 8, -20 + PICTURE_SIZE / 2 - 8, 72, 72));
  h.matchedPartnerNameGamePanelTxt = opponent.name;
  h.matchedPlayerPoints = opponent.points;
  h.matchedPlayerGameRoundCurrentScoreObject = opponent.scoreObject;
  h.matchedPlayerCurrentGameRoundPoints = opponent.score;
  h.matchedPlayerTikoraSymbolObject = opponent.symbolObject;
  h.matchedPlayerTikoraSymbolImage = opponent.symbol;
  h.heartSymbolSprite = EmojiIcon("❤️", "symbol-heart");
  h.smileySymbolSprite = EmojiIcon("😊", "symbol-smiley");
  h.gameRoundProgressSlider = &ProgressSlider(panel.root);

  // The sections start inactive; the frame activates the one of the round's game.
  auto section = [&](const char* name) -> GameObject& {
    GameObject& s = Node(panel.root, name,
                         At(0, theme::GAME_SECTION_TOP + theme::GAME_SECTION_HEIGHT / 2, 1080,
                            theme::GAME_SECTION_HEIGHT));
    s.SetActive(false);
    return s;
  };
  h.yesOrNoGameplaySectionHandler =
      &BuildYesOrNoGameplaySection(section("YesOrNoGameplaySection"), panel);
  h.tikoraGameplaySectionHandler =
      &BuildTikoraGameplaySection(section("TikoraGameplaySection"), panel);
  h.emojiGameplaySectionHandler =
      &BuildEmojiGameplaySection(section("EmojiGameplaySection"), panel);

  ChatPause(panel.root, h);
  VelloraTitle(panel.root, h);
  GameObject& chat = Node(panel.root, "bottomChatSectionObject",
                          At(0, BOTTOM_TOP + BOTTOM_HEIGHT / 2, CANVAS_WIDTH, BOTTOM_HEIGHT));
  chat.SetActive(false);
  h.bottomChatSectionObject = &chat;
  h.chatManager = &BuildChatStrip(chat);
}

// The indicator that the game is on hold for the chat: an overlay panel, opened and closed by the
// gameplay panel's handler, whose `chatPauseResumeIndicatorObject` is this panel's root.
void BuildChatPauseResumeIndicator(PanelContext& panel) {
  GameObject* gameplay = panel.root.Parent()->Find(ToString(UIPanelEnum::GamePlayPanel));
  auto* h = gameplay ? gameplay->GetComponent<GamePlayPanelHandler>() : nullptr;
  GameObject& indicator = Box(panel.root, "chatPauseResumeIndicatorObject",
                              At(0, theme::GAME_SECTION_TOP + 190, 820, 260), theme::SURFACE_RAISED,
                              Shape::RoundedRect, theme::CARD_RADIUS)
                              .Object();
  Box(indicator, "Icon", FromCentre(-310, 0, 120, 120), theme::TEXT)
      .SetSprite(EmojiIcon("⏸️", "chat-paused"));
  Label& text = Text(indicator, "chatPauseIndicatorTxt", FromCentre(70, 0, 600, 220),
                     "The game is on hold!\nAccessing the chat room.", Bold(44));
  if (!h) return;
  h->chatPauseIndicatorTxt = &text;
  h->chatPauseResumeIndicatorObject = &panel.root;
}

}  // namespace vg
