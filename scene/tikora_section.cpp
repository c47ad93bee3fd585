// The Tikora section: the match counter and the turn line above the board of nine boxes, the
// winning line over the boxes, and, in the board's place between matches, the match result with
// the countdown to the next match.
#include <string>

#include "games/board/tikora_box_handler.h"
#include "games/board/tikora_gameplay_section_handler.h"
#include "platform/ui/animator.h"
#include "platform/ui/line_renderer.h"
#include "scene/gameplay_sections.h"
#include "scene/generated_pictures.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {
namespace {

using namespace kit;

// Three boxes and two gaps make the holder; a box is about a quarter of the screen's width, an
// easy press on a phone.
constexpr int BOX_SIZE = 260;
constexpr int BOX_GAP = 24;
constexpr float HOLDER_SIZE = 3 * BOX_SIZE + 2 * BOX_GAP;  // 828
constexpr float BOARD_SIZE = HOLDER_SIZE + 52;
constexpr float BOARD_Y = 664;  // the board's centre, from the section's top
constexpr float SYMBOL_SIZE = 200;

// The board's symbols, and the same pictures on the player cards: X a heart, O a smiley.
TextureRef HeartPicture() {
  static const TextureRef picture =
      MakeEmojiPicture("❤️", Color{0, 0, 0, 0}, 256, 0.78f, "tikora-heart");
  return picture;
}
TextureRef SmileyPicture() {
  static const TextureRef picture =
      MakeEmojiPicture("😊", Color{0, 0, 0, 0}, 256, 0.78f, "tikora-smiley");
  return picture;
}

TextLook PlainBold(float size, Color color = theme::TEXT) {
  TextLook look = Bold(size);
  look.color = color;
  look.wrap = false;
  return look;
}

// A pill-shaped holder with a label filling it: what the section shows and hides is the holder.
Label& Pill(GameObject& section, const char* holder, const char* label, float y, float width,
            float textSize, Color fill, GameObject*& holderSetting) {
  GameObject& o = Box(section, holder, At(0, y, width, 96), fill, Shape::RoundedRect, 48).Object();
  holderSetting = &o;
  return Text(o, label, Fill(8), "", PlainBold(textSize));
}

TikoraBoxHandler& BuildBox(GameObject& holder, TikoraGameplaySectionHandler& h, int index) {
  const float pitch = BOX_SIZE + BOX_GAP;
  const float x = (index % 3 - 1) * pitch;
  const float y = (index / 3 - 1) * pitch;
  Image& ground =
      Box(holder, "TikoraBox" + std::to_string(index), FromCentre(x, y, BOX_SIZE, BOX_SIZE),
          theme::SURFACE_RAISED, Shape::RoundedRect, 36);
  GameObject& o = ground.Object();
  auto& button = o.AddComponent<Button>();
  // A box that is not the player's to press stays solid; only its ground dims a little.
  SelectableColors colors;
  colors.disabled = Color{0.82f, 0.8f, 0.88f, 1};
  button.SetColors(colors);
  button.SetInteractable(false);
  button.onClick.AddListener([&h, index] { h.OnClickTikoraBox(index); });

  Image& symbol =
      Box(o, "allotedGameSymbolImage", FromCentre(0, 0, SYMBOL_SIZE, SYMBOL_SIZE), theme::TEXT);
  symbol.SetPreserveAspect(true);
  symbol.SetRaycastTarget(false);
  symbol.SetColorAlpha(0);
  symbol.Object().Rect().SetScale(0);
  auto& highlight = symbol.Object().AddComponent<Animator>();
  highlight.AddState({"", AnimatorEffectKind::Pulse, Color{1, 1, 1, 1}, 0.16f, 0.7f});
  highlight.SetEnabled(false);

  Image& frame = Box(o, "winningFrameObject", FromCentre(0, 0, BOX_SIZE + 12, BOX_SIZE + 12),
                     theme::TEXT);
  frame.SetSprite(WinningFrameSprite());
  frame.SetRaycastTarget(false);
  frame.Object().SetActive(false);

  auto& box = o.AddComponent<TikoraBoxHandler>();
  box.winningFrameObject = &frame.Object();
  box.boxIndex = index;
  box.allotedGameSymbolRectTransform = &symbol.Object();
  box.allotedGameSymbolImage = &symbol;
  box.boxButton = &button;
  box.allotedGameSymbolImageAnimator = &highlight;
  return box;
}

}  // namespace

TikoraGameplaySectionHandler& BuildTikoraGameplaySection(GameObject& section, PanelContext&) {
  auto& h = section.AddComponent<TikoraGameplaySectionHandler>();
  h.tikoraXSymbol = Sprite::Of(HeartPicture());
  h.tikoraOSymbol = Sprite::Of(SmileyPicture());
  h.tikoraBoxSize = BOX_SIZE;
  h.tikoraSpaceBox = BOX_GAP;
  h.boxAllotedGameSymbolSize = SYMBOL_SIZE;
  h.lineDrawingDuration = 0.5f;

  h.tikoraMatchCountTxt = &Pill(section, "tikoraMatchCountObject", "tikoraMatchCountTxt", 56, 360,
                                theme::CAPTION, theme::SURFACE, h.tikoraMatchCountObject);
  h.tikoraTurnIndicatorTxt =
      &Pill(section, "tikoraTurnIndicatorObject", "tikoraTurnIndicatorTxt", 158, 760, theme::BODY,
            theme::ACCENT_DARK, h.tikoraTurnIndicatorObject);
  // After the turn label, so that it covers it while shown.
  h.tikoraTimeUpNoticeTxt =
      &Pill(section, "tikoraTimeUpNoticeObject", "tikoraTimeUpNoticeTxt", 158, 960,
            theme::CAPTION, theme::GOLD, h.tikoraTimeUpNoticeObject);
  h.tikoraTimeUpNoticeTxt->SetColor(theme::BACKGROUND);
  h.tikoraTimeUpNoticeObject->SetActive(false);

  GameObject& board =
      Box(section, "tikoraGameplayAreaObject", At(0, BOARD_Y, BOARD_SIZE, BOARD_SIZE),
          theme::SURFACE, Shape::RoundedRect, theme::CARD_RADIUS)
          .Object();
  h.tikoraGameplayAreaObject = &board;
  GameObject& holder =
      Node(board, "tikoraGameplayAreaChildObject", FromCentre(0, 0, HOLDER_SIZE, HOLDER_SIZE));
  h.tikoraGameplayAreaChildObject = &holder;
  for (int i = 0; i < 9; ++i) {
    h.tikoraBoxHandlerList.push_back(&BuildBox(holder, h, i));
    // 1 to 9 in reading order, on the top row of digits and on the keypad alike.
    Keys(section).Add(std::u32string(1, U'1' + char32_t(i)),
                      *h.tikoraBoxHandlerList.back()->boxButton);
  }
  // Last, so that it is drawn over the boxes; its points are offsets from the holder's centre.
  GameObject& line = Node(holder, "winningPatternLineObject", FromCentre(0, 0, 0, 0));
  auto& renderer = line.AddComponent<LineRenderer>();
  renderer.SetColor(theme::GOLD);
  renderer.SetWidth(22);
  line.SetActive(false);
  h.winningPatternLineObject = &line;
  h.winningPatternLineRenderer = &renderer;

  GameObject& declaration = Box(section, "matchRoundResultDeclarationObject", At(0, 470, 900, 520),
                                theme::SURFACE, Shape::RoundedRect, theme::CARD_RADIUS)
                                .Object();
  TextLook resultLook = Bold(136);
  resultLook.color = theme::GOLD;
  h.tikoramatchRoundResultDeclaraionTxt =
      &Text(declaration, "tikoramatchRoundResultDeclaraionTxt", Fill(40), "", resultLook);
  declaration.Rect().SetScale(0);
  declaration.SetActive(false);
  h.matchRoundResultDeclarationObject = &declaration;
  h.matchRoundResultDeclarationRectTransform = &declaration;

  h.tikoraNextMatchTimerIndicatorTxt =
      &Pill(section, "tikoraNextMatchTimerIndicatorObject", "tikoraNextMatchTimerIndicatorTxt", 860,
            900, theme::BODY, theme::SURFACE_RAISED, h.tikoraNextMatchTimerIndicatorObject);
  h.tikoraNextMatchTimerIndicatorObject->SetActive(false);
  return h;
}

}  // namespace vg
