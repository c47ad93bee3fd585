// The Yes-or-No section: the question, two answer buttons, the verdict and Next Question.
#include "games/yes_or_no/yes_or_no_gameplay_section_handler.h"
#include "scene/gameplay_sections.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {

YesOrNoGameplaySectionHandler& BuildYesOrNoGameplaySection(GameObject& section, PanelContext& panel) {
  return section.AddComponent<YesOrNoGameplaySectionHandler>();
}

}  // namespace vg
