// The pair-matching screen: the two cards with the heart between them, the strip of faces that
// runs through the partner's card while the search is on, the status line, the bot's two buttons
// and the countdown to the first game.
#include <array>

#include "matchmaking/auto_scroll.h"
#include "matchmaking/pair_matching_panel_handler.h"
#include "matchmaking/partner_found_upper_mask_object_handler.h"
#include "platform/ui/animator.h"
#include "platform/ui/rect_mask.h"
#include "scene/generated_pictures.h"
#include "scene/kit.h"
#include "scene/like_button.h"
#include "scene/panels.h"
#include "scene/sound_settings_overlay.h"
#include "scene/theme.h"
#include "screens/ui_manager.h"

namespace vg {
namespace {

using namespace kit;

constexpr float CARD_WIDTH = 340;
constexpr float CARD_HEIGHT = 500;
constexpr float PICTURE_Y = 185;  // from the card's top
constexpr float PICTURE_SIZE = 272;
constexpr float PICTURE_RADIUS = 40;
constexpr float FRAME_SIZE = 294;
constexpr float NAME_Y = 410;

// The strip: STRIP_FACES different faces and the first one again, one below the other; it moves
// up one face pitch after another and jumps back when the repeated first face is where the first
// one started, which looks the same.
constexpr int STRIP_FACES = 8;
constexpr float STRIP_FACE_SIZE = PICTURE_SIZE;
constexpr float STRIP_PITCH = PICTURE_SIZE + 24;
constexpr float STRIP_START = STRIP_FACE_SIZE / 2;  // local y (upwards) with the first face centred
constexpr float STRIP_TARGET = STRIP_START + STRIP_FACES * STRIP_PITCH;
constexpr float STRIP_SPEED = 700;  // about two and a half faces a second

constexpr float MASK_FADE_SECONDS = 0.8f;

struct StripFace {
  const char* emoji;
  unsigned background;
};
constexpr StripFace STRIP_FACE_LIST[STRIP_FACES] = {
    {"👩", 0xF7A8C4},           {"🧔", 0x7FB2F0},          {"👩‍🦱", 0xFFC94D},
    {"👨", 0x9BE3C1},           {"👱‍♀️", 0xC9A7F2}, {"🧑", 0xFF9E80},
    {"👩‍🦰", 0x80D8FF}, {"👨‍🦱", 0xF48FB1}};

// The faces alone, on a transparent ground: each sits on a rounded tile of its colour.
const std::array<TextureRef, STRIP_FACES>& StripFaces() {
  static const std::array<TextureRef, STRIP_FACES> faces = [] {
    std::array<TextureRef, STRIP_FACES> out;
    for (int i = 0; i < STRIP_FACES; ++i)
      out[i] = MakeEmojiPicture(STRIP_FACE_LIST[i].emoji, Color{0, 0, 0, 0}, 256, 0.62f,
                                "search-face-" + std::to_string(i + 1));
    return out;
  }();
  return faces;
}

// The strip runs under the partner's picture's place; once the picture shows, the strip must not
// peek out around a picture with transparent corners, so it turns invisible (it keeps running and
// listening: only its alpha changes).
class HideStripBehindPicture : public Component {
 public:
  GameObject* picture = nullptr;

 protected:
  void Update() override {
    if (picture) Object().Rect().SetAlpha(picture->ActiveSelf() ? 0.f : 1.f);
  }
};

// The mask over the partner's picture flashes white and fades, uncovering the picture, then
// tells its handler it is done.
class MaskRevealAnimation : public Component {
 public:
  Image* flash = nullptr;
  PartnerFoundUpperMaskObjectHandler* handler = nullptr;

 protected:
  void OnEnable() override {
    if (!flash) return;
    flash->SetColorAlpha(1);
    fade_ = TweenColorAlpha(*flash, 0, MASK_FADE_SECONDS);
    fade_->OnComplete([this] {
      if (handler) handler->SetPartnerFoundUpperMask();
    });
  }
  void OnDisable() override {
    if (fade_) fade_->Kill();
  }

 private:
  TweenRef fade_;
};

TextLook NameLook() {
  TextLook look = Bold(46);
  look.wrap = false;
  return look;
}

GameObject& Card(GameObject& parent, const char* name) {
  GameObject& card = Box(parent, name, FromCentre(0, 0, CARD_WIDTH, CARD_HEIGHT), theme::SURFACE,
                         Shape::RoundedRect, theme::CARD_RADIUS)
                         .Object();
  Box(card, "PictureFrame", At(0, PICTURE_Y, FRAME_SIZE, FRAME_SIZE), theme::ACCENT,
      Shape::RoundedRect, PICTURE_RADIUS + 10);
  // Under the picture, for pictures that do not fill their square (the round default ones).
  Box(card, "PictureGround", At(0, PICTURE_Y, PICTURE_SIZE, PICTURE_SIZE), theme::SURFACE_RAISED,
      Shape::RoundedRect, PICTURE_RADIUS);
  return card;
}

RawImage& CardPicture(GameObject& card, const char* name) {
  RawImage& picture =
      Picture(card, name, At(0, PICTURE_Y, PICTURE_SIZE, PICTURE_SIZE), Shape::RoundedRect);
  picture.SetShape(Shape::RoundedRect, PICTURE_RADIUS);
  return picture;
}

void BuildStrip(GameObject& card) {
  GameObject& window = Node(card, "SearchingWindow", At(0, PICTURE_Y, PICTURE_SIZE, PICTURE_SIZE));
  window.AddComponent<RectMask>();
  Place stripPlace = FromCentre(0, -STRIP_START, PICTURE_SIZE, (STRIP_FACES + 1) * STRIP_PITCH);
  stripPlace.pivot = {0.5f, 0};  // its top edge; the faces hang below it
  GameObject& strip = Node(window, "SearchingStrip", stripPlace);
  const auto& faces = StripFaces();
  for (int i = 0; i <= STRIP_FACES; ++i) {
    const StripFace& face = STRIP_FACE_LIST[i % STRIP_FACES];
    GameObject& tile =
        Box(strip, "Face",
            At(0, i * STRIP_PITCH + STRIP_FACE_SIZE / 2, STRIP_FACE_SIZE, STRIP_FACE_SIZE),
            Color::Hex(face.background), Shape::RoundedRect, PICTURE_RADIUS)
            .Object();
    Picture(tile, "Picture", Fill()).SetTexture(faces[i % STRIP_FACES]);
  }
  strip.AddComponent<AutoScroll>();
}

// A holder object with a rounded button filling it; the holder is what the screen shows and hides.
Button& HeldButton(GameObject& root, const char* holder, float y, const char* button,
                   const char* caption, const char* captionName, const ButtonLook& look,
                   GameObject*& holderSetting) {
  GameObject& o = Node(root, holder, At(0, y, 660, theme::BUTTON_HEIGHT));
  holderSetting = &o;
  return TextButton(o, button, At(0, theme::BUTTON_HEIGHT / 2, 660, theme::BUTTON_HEIGHT), caption,
                    captionName, look);
}

}  // namespace

void BuildPairMatchingPanel(PanelContext& panel) {
  GameObject& root = panel.root;
  auto& h = root.AddComponent<PairMatchingPanelHandler>();
  ScreenBackground(root);

  ButtonLook exitLook = Secondary();
  exitLook.caption.size = 72;
  Button& exit = TextButton(root, "exitBtn", At(-440, 110, 120, 120), "×", "exitBtnTxt", exitLook);
  exit.onClick.AddListener([&ui = panel.ui] { ui.OnExitButtonClick(); });
  Keys(root).Add(Key::Escape, exit);
  ButtonLook helpLook = Secondary();
  helpLook.caption.size = 60;
  Button& faq = TextButton(root, "faqBtn", At(-160, 110, 120, 120), "?", "faqBtnTxt", helpLook);
  faq.onClick.AddListener([&ui = panel.ui] { ui.OnGameFAQButtonClick(); });
  Button& disclaimer =
      TextButton(root, "disclaimerBtn", At(-300, 110, 120, 120), "i", "disclaimerBtnTxt", helpLook);
  disclaimer.onClick.AddListener([&ui = panel.ui] { ui.OnGameDisclaimerButtonClick(); });

  GameObject& title = Node(root, "VelloraTitleObject", At(0, 420, 960, 200));
  Text(title, "LogoTxt", At(0, 60, 200, 120), "💗", Icon(96));
  Text(title, "TitleTxt", At(0, 155, 900, 90), "Vellora Games", Logo(72));
  h.VelloraTitleObject = &title;
  TextLook exLook = Bold(theme::HEADING);
  exLook.color = theme::GOLD;
  h.PlayedWithMatchedPartnerTxt =
      &Text(root, "PlayedWithMatchedPartnerTxt", At(0, 480, 940, 200), "", exLook);

  // The cards rest side by side around the middle line; their parent's centre is the local origin
  // the slides are measured from.
  GameObject& cards = Node(root, "Cards", At(0, 960, CANVAS_WIDTH, CARD_HEIGHT));
  // An empty seat where the partner's card comes to rest: what a challenge shows while it waits.
  GameObject& seat =
      Box(cards, "PartnerSeat",
          FromCentre(PairMatchingPanelHandler::CARD_SHOWN_X, 0, CARD_WIDTH, CARD_HEIGHT),
          theme::SURFACE, Shape::RoundedRect, theme::CARD_RADIUS)
          .Object();
  seat.Rect().SetAlpha(0.45f);
  TextLook seatLook = Icon(180);
  seatLook.color = theme::TEXT_MUTED;
  Text(seat, "SeatTxt", At(0, PICTURE_Y, PICTURE_SIZE, PICTURE_SIZE), "?", seatLook);

  GameObject& own = Card(cards, "ownPlayerProfilePicFrame");
  h.ownPlayerProfilePicFrame = &own;
  h.playerProfilePic = &CardPicture(own, "playerProfilePic");
  h.playerProfileNameTxt =
      &Text(own, "playerProfileNameTxt", At(0, NAME_Y, CARD_WIDTH - 20, 80), "", NameLook());

  GameObject& partner = Card(cards, "matchedPartnerProfilePicFrame");
  h.matchedPartnerProfilePicFrame = &partner;
  BuildStrip(partner);
  h.matchingPartnerProfilePic = &CardPicture(partner, "matchingPartnerProfilePic");
  partner.Find("SearchingWindow")->AddComponent<HideStripBehindPicture>().picture =
      &h.matchingPartnerProfilePic->Object();
  Image& flash =
      Box(partner, "partnerFoundProfileUpperMaskObject", At(0, PICTURE_Y, FRAME_SIZE, FRAME_SIZE),
          theme::TEXT, Shape::RoundedRect, PICTURE_RADIUS + 10);
  flash.SetRaycastTarget(false);
  auto& maskHandler = flash.Object().AddComponent<PartnerFoundUpperMaskObjectHandler>();
  auto& reveal = flash.Object().AddComponent<MaskRevealAnimation>();
  reveal.flash = &flash;
  reveal.handler = &maskHandler;
  h.partnerFoundProfileUpperMaskObject = &flash.Object();
  h.matchedPartnerProfileNameTxt = &Text(partner, "matchedPartnerProfileNameTxt",
                                         At(0, NAME_Y, CARD_WIDTH - 20, 80), "", NameLook());
  // Last, so that it takes the presses on the whole card. Transparent: the card shows through.
  GameObject& profileButton = Node(partner, "matchingPartnerProfileBtn", Fill());
  profileButton.AddComponent<Image>().SetColor(Color{1, 1, 1, 0});
  h.matchingPartnerProfileBtn = &profileButton.AddComponent<Button>();
  h.matchingPartnerProfileBtn->onClick.AddListener(
      [&ui = panel.ui] { ui.OnMatchedPlayerProfileClick(); });

  // Where the challenged partner's card will come in, a pulsing letter waits.
  GameObject& connecting = Node(cards, "connectingGameChallengePartnerLoadingImageObject",
                                FromCentre(PairMatchingPanelHandler::CARD_SHOWN_X, 0, 300, 300));
  Box(connecting, "Disc", Fill(), theme::SURFACE_RAISED, Shape::Circle);
  Text(connecting, "Icon", Fill(), "💌", Icon(140));
  connecting.AddComponent<Animator>().AddState(
      {"", AnimatorEffectKind::Pulse, Color{1, 1, 1, 1}, 0.08f, 1.2f});
  h.connectingGameChallengePartnerLoadingImageObject = &connecting;

  GameObject& heart =
      Box(cards, "vsHeartRectTransform", FromCentre(0, 0, 170, 170), theme::TEXT, Shape::Circle)
          .Object();
  Text(heart, "HeartTxt", Fill(), "❤️", Icon(100));
  h.vsHeartRectTransform = &heart;

  TextLook details = Body();
  details.size = 48;
  h.MatchDetailsTxt = &Text(root, "MatchDetailsTxt", At(0, 1390, 960, 260), "", details);

  h.playWithBotBtn = &HeldButton(root, "playWithBotBtnObject", 1610, "playWithBotBtn", "Play Now",
                                 "playWithBotButtonTxt", Primary(), h.playWithBotBtnObject);
  h.playWithBotButtonTxt =
      h.playWithBotBtn->Object().Find("playWithBotButtonTxt")->GetComponent<Label>();
  h.playWithBotBtn->onClick.AddListener([&h] { h.OnPlayNowWithBotBtnClick(); });
  h.findNewPartnerBtn =
      &HeldButton(root, "findNewPartnerBtnObject", 1775, "findNewPartnerBtn", "Find New Partner",
                  "findNewPartnerButtonTxt", Secondary(), h.findNewPartnerBtnObject);
  h.findNewPartnerButtonTxt =
      h.findNewPartnerBtn->Object().Find("findNewPartnerButtonTxt")->GetComponent<Label>();
  h.findNewPartnerBtn->onClick.AddListener([&h] { h.OnFindNewPartner(); });

  GameObject& timer = Box(root, "GameStartTimerObject", At(0, 1630, 320, 170), theme::SURFACE,
                          Shape::RoundedRect, 85)
                          .Object();
  h.MatchStartingTimerTxt = &Text(timer, "MatchStartingTimerTxt", Fill(), "", Bold(104));
  h.GameStartTimerObject = &timer;
  GameObject& gameText = Node(root, "GameStartTextObject", At(0, 1805, 960, 110));
  TextLook gameLook = Bold(56);
  gameLook.color = theme::GOLD;
  h.gameToStartTxt = &Text(gameText, "gameToStartTxt", Fill(), "", gameLook);
  h.GameStartTextObject = &gameText;

  // Last on the card, so that it takes its presses before the card's profile button.
  LikeButtonShownWith(partner, At(CARD_WIDTH / 2 - 80, PICTURE_Y + PICTURE_SIZE / 2 - 45, 100, 100),
                      h.matchingPartnerProfilePic->Object());
  AddOwnProfileButton(root, panel.ui, At(440, 110, 120, 120));
  AddSoundSettingsOverlay(root, At(300, 110, 120, 120));

  h.scrollSpeed = STRIP_SPEED;
  h.targetPositionToReach = STRIP_TARGET;
  h.startPositionToBegin = STRIP_START;
}

}  // namespace vg
