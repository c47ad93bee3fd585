// The round result: the round's title, the two pictures sliding in with the heart between them
// and the winner's crown, each side's round points and total, the result sentence, the hint and
// Next Round or Show Result, and Exit.
#include "platform/ui/fit_height.h"
#include "platform/ui/layout_group.h"
#include "scene/generated_pictures.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"
#include "screens/result_gameplay_round_over_panel_handler.h"
#include "screens/ui_manager.h"

namespace vg {
namespace {

using namespace kit;

// Builds the round result screen once, with the widgets for a win, a draw, a further round and the
// final result all present, and leaves it to the handler to show the ones that apply. Alternatives
// share a position: the two decorations lie on the same spot, and so do the two main buttons.
// Positions come from the constants here, the pictures from gradients and emoji made in code. The
// handler is added first, filled with pointers along the way, and reset at the very end, when its
// fields are set.
constexpr float TITLE_Y = 150;
constexpr float DECORATION_Y = 300;
constexpr float DECORATION_SIZE = 150;
constexpr float FRAMES_Y = 640;
constexpr float FRAMES_HEIGHT = 460;
// With the 10-wide ring a picture reaches from 90 to 410 on its side. That leaves 180 in the
// middle, where the heart of 150 fits with 15 to spare left and right.
constexpr float PICTURE_X = 250;
constexpr float PICTURE_SIZE = 300;
constexpr float CROWN_SIZE = 130;
constexpr float ROUND_POINTS_Y = 880;
constexpr float TOTAL_POINTS_Y = 950;
// The alike line, the result and the hint share the band above the buttons, each as tall as its
// text: at the largest text size the three need most of it.
constexpr float TEXTS_TOP = 1000;
// Total points end at 980, so the band starts 20 below them; it is 585 tall with its centre at
// 1292.5. Moving a button or the points means checking both ends.
constexpr float TEXTS_BOTTOM = 1585;
constexpr float MAIN_BUTTON_Y = 1660;
constexpr float EXIT_BUTTON_Y = 1810;

// A tall two-colour gradient stretched over the screen as the panel's background.
Sprite Gradient(Color top, Color bottom, const char* name) {
  // Four bytes per pixel, so 4 * 256 * 4 = 4096 in all. The colour changes only from row to row,
  // so a few columns are enough and stretching sideways loses nothing.
  auto t = std::make_shared<Texture>();
  t->width = 4;
  t->height = 256;
  t->name = name;
  t->rgba.resize(std::size_t(t->width) * t->height * 4);
  for (int y = 0; y < t->height; ++y) {
    // Dividing by height - 1 lets the last row reach the bottom colour exactly: f is 0 at y = 0
    // and 255 / 255 = 1 at y = 255.
    const float f = float(y) / float(t->height - 1);
    // Channels run from 0 to 1 and are scaled to bytes, dropping the fraction. Alpha is fixed at
    // 255, so the ground is opaque whatever alpha the two colours have.
    const std::uint8_t px[4] = {std::uint8_t((top.r + (bottom.r - top.r) * f) * 255),
                                std::uint8_t((top.g + (bottom.g - top.g) * f) * 255),
                                std::uint8_t((top.b + (bottom.b - top.b) * f) * 255), 255};
    for (int x = 0; x < t->width; ++x)
      std::copy(px, px + 4, &t->rgba[(std::size_t(y) * t->width + x) * 4]);
  }
  return Sprite::Of(t);
}

// Draws the emoji on a fully transparent ground, so only the symbol itself covers what lies behind
// it.
Sprite EmojiSprite(const char* emoji, const char* name) {
  return Sprite::Of(MakeEmojiPicture(emoji, Color{0, 0, 0, 0}, 256, 0.82f, name));
}

// A picture with its crown above it, in a frame that spans the screen so that it slides as one.
struct Side {
  // The frame is what moves and the picture is what receives the texture, so the handler needs
  // both.
  GameObject* frame;
  RawImage* picture;
};
// The side is -1 for left or 1 for right and is multiplied by PICTURE_X, giving x = -250 or 250.
// Ring, ground and picture are added from back to front around the same centre; 320 against 300
// leaves the ring 10 wide.
Side PictureFrame(GameObject& frames, const char* frameName, float side, const char* pictureName) {
  GameObject& frame = Node(frames, frameName, FromCentre(0, 0, CANVAS_WIDTH, FRAMES_HEIGHT));
  const float x = side * PICTURE_X;
  Box(frame, "PictureRing", FromCentre(x, 30, PICTURE_SIZE + 20, PICTURE_SIZE + 20), theme::GOLD,
      Shape::Circle);
  Box(frame, "PictureGround", FromCentre(x, 30, PICTURE_SIZE, PICTURE_SIZE), theme::SURFACE_RAISED,
      Shape::Circle);
  return Side{&frame, &Picture(frame, pictureName, FromCentre(x, 30, PICTURE_SIZE, PICTURE_SIZE))};
}

// Returns the holder to show or hide and passes the image out through the reference parameter. It
// starts inactive, so no crown is seen until a result is known.
GameObject& Crown(GameObject& parent, const char* objectName, Place place, const Sprite& sprite,
                  Image*& image) {
  GameObject& object = Node(parent, objectName, place);
  image = &Box(object, "CrownImage", Fill(), theme::TEXT);
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  object.SetActive(false);
  return object;
}

// The main button fills its holder, which is what the panel shows and hides.
Place ButtonPlace() {
  // Centring the button at half its height inside a holder of the same size makes it fill the
  // holder from 0 to BUTTON_HEIGHT.
  return At(0, theme::BUTTON_HEIGHT / 2, 660, theme::BUTTON_HEIGHT);
}

TextLook Points(float size, Color color) {
  TextLook look = Bold(size);
  look.color = color;
  look.wrap = false;
  return look;
}

}  // namespace

void BuildResultGameplayRoundOverPanel(PanelContext& panel) {
  GameObject& root = panel.root;
  auto& h = root.AddComponent<ResultGameplayRoundOverPanelHandler>();
  // Both grounds are made once and kept in the handler, so changing the result needs only another
  // sprite on the same image.
  h.roundWinnerBackground = Gradient(Color::Hex(0x4A1A6B), theme::BACKGROUND, "round-win-ground");
  h.roundDrawBackground = Gradient(Color::Hex(0x1F3B63), theme::BACKGROUND, "round-draw-ground");
  h.gameplayResultBackgroundImage =
      &Box(root, "gameplayResultBackgroundImage", Fill(), theme::TEXT);
  h.gameplayResultBackgroundImage->SetSprite(h.roundWinnerBackground);

  TextLook title = Bold(84);
  title.color = theme::GOLD;
  h.roundTitleTxt = &Text(root, "roundTitleTxt", At(0, TITLE_Y, 900, 120), "Round 1", title);

  h.winnerCongratulationsObject = &Node(root, "winnerCongratulationsObject",
                                        At(0, DECORATION_Y, DECORATION_SIZE, DECORATION_SIZE));
  h.winnerCongratulationsImage =
      &Box(*h.winnerCongratulationsObject, "winnerCongratulationsImage", Fill(), theme::TEXT);
  h.winnerCongratulationsImage->SetSprite(EmojiSprite("🎉", "round-win"));
  h.drawCongratulationsObject = &Node(root, "drawCongratulationsObject",
                                      At(0, DECORATION_Y, DECORATION_SIZE, DECORATION_SIZE));
  h.drawCongratulationsImage =
      &Box(*h.drawCongratulationsObject, "drawCongratulationsImage", Fill(), theme::TEXT);
  h.drawCongratulationsImage->SetSprite(EmojiSprite("🤝", "round-draw"));
  // The win decoration occupies the same place, so one of the two has to be hidden at the start.
  h.drawCongratulationsObject->SetActive(false);

  const Sprite crown = EmojiSprite("👑", "crown");
  GameObject& frames = Node(root, "Frames", At(0, FRAMES_Y, CANVAS_WIDTH, FRAMES_HEIGHT));
  const Side own = PictureFrame(frames, "ownPlayerProfilePicFrame", -1, "playerProfilePic");
  h.ownPlayerProfilePicFrame = own.frame;
  h.playerProfilePic = own.picture;
  // The crown is a child of the frame, so it slides along with the picture. It spans -250 to -120
  // and the ring begins at -130, so they overlap by 10. The partner's crown mirrors this at
  // PICTURE_X.
  h.playerCrownObject =
      &Crown(*own.frame, "playerCrownObject", FromCentre(-PICTURE_X, -185, CROWN_SIZE, CROWN_SIZE),
             crown, h.playerCrownImage);
  const Side partner =
      PictureFrame(frames, "matchedPartnerProfilePicFrame", 1, "matchingPartnerProfilePic");
  h.matchedPartnerProfilePicFrame = partner.frame;
  h.matchingPartnerProfilePic = partner.picture;
  h.matchingPartnerCrownObject = &Crown(*partner.frame, "matchingPartnerCrownObject",
                                        FromCentre(PICTURE_X, -185, CROWN_SIZE, CROWN_SIZE), crown,
                                        h.matchingPartnerCrownImage);
  // A draw crowns the pair: the crown sits over the heart between them.
  h.drawCrownObject = &Crown(frames, "drawCrownObject", FromCentre(0, -120, CROWN_SIZE, CROWN_SIZE),
                             crown, h.drawCrownImage);
  // A child of the common node and not of a side's frame, so the heart stays in the middle while
  // the frames slide. Its top is at -45 and the draw crown ends at -55, which leaves 10 between
  // them.
  GameObject& heart =
      Box(frames, "vsHeartRectTransform", FromCentre(0, 30, 150, 150), theme::TEXT, Shape::Circle)
          .Object();
  Image& heartIcon = Box(heart, "HeartImage", FromCentre(0, 4, 124, 124), theme::TEXT);
  heartIcon.SetSprite(EmojiSprite("❤️", "round-heart"));
  heartIcon.SetRaycastTarget(false);
  h.vsHeartRectTransform = &heart;

  h.playerGameRoundPointsTxt =
      &Text(root, "playerGameRoundPointsTxt", At(-PICTURE_X, ROUND_POINTS_Y, 360, 100), "0",
            Points(88, theme::TEXT));
  h.matchingPartnerGameRoundPointsTxt =
      &Text(root, "matchingPartnerGameRoundPointsTxt", At(PICTURE_X, ROUND_POINTS_Y, 360, 100), "0",
            Points(88, theme::TEXT));
  h.playerTotalPointsTxt =
      &Text(root, "playerTotalPointsTxt", At(-PICTURE_X, TOTAL_POINTS_Y, 440, 60), "Points: 0",
            Points(theme::CAPTION, theme::TEXT_MUTED));
  h.matchingPartnerTotalPointsTxt =
      &Text(root, "matchingPartnerTotalPointsTxt", At(PICTURE_X, TOTAL_POINTS_Y, 440, 60),
            "Points: 0", Points(theme::CAPTION, theme::TEXT_MUTED));
  GameObject& texts = Node(root, "ResultTexts",
                           At(0, (TEXTS_TOP + TEXTS_BOTTOM) / 2, 980, TEXTS_BOTTOM - TEXTS_TOP));
  // Stacks the texts in the order they are created below, 24 apart and centred in the band, so
  // short texts gather in the middle.
  auto& column = texts.AddComponent<VerticalLayoutGroup>();
  column.spacing = 24;
  column.alignX = HAlign::Center;
  column.alignY = VAlign::Middle;
  // The height of 60 is only a start: FitHeightToText sets it from the text, and the column places
  // the labels by it. The lambda's reference to the node is good only inside this function, where
  // it is used.
  auto fitted = [&texts](const char* name, const TextLook& look) -> Label& {
    Label& label = Text(texts, name, At(0, 0, 980, 60), "", look);
    label.Object().AddComponent<FitHeightToText>().margin = 0;
    return label;
  };
  TextLook alike = Body();
  alike.size = theme::CAPTION;
  alike.color = theme::HIGHLIGHT;
  h.answeredAlikeTxt = &fitted("answeredAlikeTxt", alike);
  // Hidden until there is something to say about alike answers.
  h.answeredAlikeTxt->Object().SetActive(false);
  h.GameplayRoundTxt = &fitted("GameplayRoundTxt", Bold(45));
  TextLook hint = Body();
  hint.size = 40;
  hint.color = theme::TEXT_MUTED;
  h.nextMatchStartingTimerTxt = &fitted("nextMatchStartingTimerTxt", hint);

  // This holder and the one for Show Result lie on the same spot, so only one of them should be
  // active at a time.
  GameObject& next =
      Node(root, "nextgameButtonObject", At(0, MAIN_BUTTON_Y, 660, theme::BUTTON_HEIGHT));
  h.nextgameButtonObject = &next;
  h.nextRoundButton = &TextButton(next, "nextRoundButton", ButtonPlace(), "Next Round",
                                  "nextRoundButtonTxt", Primary());
  h.nextRoundButtonTxt =
      h.nextRoundButton->Object().Find("nextRoundButtonTxt")->GetComponent<Label>();
  h.nextRoundButton->onClick.AddListener([&h] { h.OnClickNextRoundBtn(); });
  GameObject& show =
      Node(root, "showGameResultButtonObject", At(0, MAIN_BUTTON_Y, 660, theme::BUTTON_HEIGHT));
  h.showGameResultButtonObject = &show;
  h.showGameResultButton = &TextButton(show, "showGameResultButton", ButtonPlace(), "Show Result",
                                       "showGameResultButtonTxt", Primary());
  h.showGameResultButtonTxt =
      h.showGameResultButton->Object().Find("showGameResultButtonTxt")->GetComponent<Label>();
  h.showGameResultButton->onClick.AddListener([&h] { h.OnClickShowResultBtn(); });

  Button& exit = TextButton(root, "exitButton", At(0, EXIT_BUTTON_Y, 660, theme::BUTTON_HEIGHT),
                            "Exit", "exitButtonTxt", Secondary());
  h.exitButtonTxt = exit.Object().Find("exitButtonTxt")->GetComponent<Label>();
  // Captures the UIManager itself and not the PanelContext, so the listener does not depend on the
  // context still existing when Exit is clicked.
  exit.onClick.AddListener([&ui = panel.ui] { ui.OnExitButtonClick(); });
  // Has to stay last: earlier, the handler would be reset while some of its widget pointers were
  // still unset.
  h.ResetPanel();
}

}  // namespace vg
