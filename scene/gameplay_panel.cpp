// The gameplay panel: the frame (header, player cards, chat strip) around the three game sections.
#include "gameplay/game_play_panel_handler.h"
#include "scene/gameplay_sections.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {

using namespace kit;

void BuildGamePlayPanel(PanelContext& panel) {
  ScreenBackground(panel.root);
  auto& h = panel.root.AddComponent<GamePlayPanelHandler>();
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
}

}  // namespace vg
