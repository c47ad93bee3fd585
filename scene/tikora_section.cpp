// The Tikora section: the board of nine boxes, the turn line and the match result.
#include "games/board/tikora_gameplay_section_handler.h"
#include "scene/gameplay_sections.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {

TikoraGameplaySectionHandler& BuildTikoraGameplaySection(GameObject& section, PanelContext& panel) {
  return section.AddComponent<TikoraGameplaySectionHandler>();
}

}  // namespace vg
