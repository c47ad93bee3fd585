// The choice of the first game: a title and one large button per game, each with an emblem.
#include "core/enums.h"
#include "matchmaking/game_selection_panel_handler.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {

using namespace kit;

// Adds the handler first, because the rows of `games` take the addresses of its label fields. The
// loop then turns each row into one card and hands its label and button back to the handler.
void BuildGameSelectionPanel(PanelContext& panel) {
  GameObject& root = panel.root;
  auto& h = root.AddComponent<GameSelectionPanelHandler>();
  ScreenBackground(root);
  h.panelTitleTxt =
      &Text(root, "panelTitleTxt", At(0, 300, 900, 120), "Select Game", Bold(theme::TITLE + 8));

  struct Game {
    const char* button;
    const char* label;
    ProgramText name;
    const char* emblem;
    Color tint;
    EnumGameplay value;
    // Points at the handler's own label pointer, so the loop can store the label it makes without
    // knowing which game it is on.
    Label** bind;
  };
  const Game games[] = {
      {"yesOrNoGameBtn", "yesOrNoGameNameTxt", "Yes Or No\n<color=#FFFFFF>Game</color>", "🤔",
       theme::GOLD, EnumGameplay::YesOrNo, &h.yesOrNoGameNameTxt},
      {"tikoraGameBtn", "tikoraGameNameTxt", "Tikora\n<color=#FFFFFF>Game</color>", "💞",
       theme::ACCENT, EnumGameplay::Tikora, &h.tikoraGameNameTxt},
      {"glypharaGameBtn", "glypharaGameNameTxt", "Glyphara\n<color=#FFFFFF>Game</color>", "🧩",
       theme::HIGHLIGHT, EnumGameplay::Emoji, &h.glypharaGameNameTxt},
  };
  // Centre of the first card. The centres are 720, 1120 and 1520, and at a height of 330 that
  // leaves 70 between cards.
  float y = 720;
  for (const Game& g : games) {
    GameObject& o = Node(root, g.button, At(0, y, 880, 330));
    auto& face = o.AddComponent<Image>();
    face.SetColor(theme::SURFACE);
    face.SetShape(Shape::RoundedRect, theme::CARD_RADIUS);
    auto& button = o.AddComponent<Button>();
    GameObject& badge =
        Box(o, "Emblem", At(-260, 165, 230, 230), theme::SURFACE_RAISED, Shape::Circle).Object();
    Text(badge, "EmblemTxt", Fill(), g.emblem, Icon(130));
    TextLook look = Bold(64);
    look.color = g.tint;
    look.align = HAlign::Left;
    *g.bind = &Text(o, g.label, At(120, 165, 500, 260), Markup(g.name), look);
    // Copied out of the row because `games` ends with this function, while the listener stays on
    // the button.
    const int value = static_cast<int>(g.value);
    button.onClick.AddListener([&h, value] { h.OnAnyGameSelectBtnClick(value); });
    h.gameSelectBtns.push_back(&button);
    y += 400;
  }
}

}  // namespace vg
