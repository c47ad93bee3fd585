// The Glyphara section: the picture row, the answer boxes and the jumbled letter buttons.
#include "games/emoji/emoji_gameplay_section_handler.h"
#include "scene/gameplay_sections.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {

EmojiGameplaySectionHandler& BuildEmojiGameplaySection(GameObject& section, PanelContext& panel) {
  return section.AddComponent<EmojiGameplaySectionHandler>();
}

}  // namespace vg
