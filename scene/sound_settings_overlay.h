#pragma once
// The sound-and-music overlay of a screen: a header button that opens a small card with a switch
// and a volume slider for each.
#include "scene/kit.h"

namespace vg {

class SoundSettingsPanelHandler;

SoundSettingsPanelHandler& AddSoundSettingsOverlay(GameObject& screen, const kit::Place& button);

}  // namespace vg
