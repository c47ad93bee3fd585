#pragma once
// The settings overlay of a screen: a header button that opens a small card with a switch and a
// volume slider for sound and for music, the text size and a switch for reduced motion.
#include "scene/kit.h"

namespace vg {

class SoundSettingsPanelHandler;

SoundSettingsPanelHandler& AddSoundSettingsOverlay(GameObject& screen, const kit::Place& button);

}  // namespace vg
