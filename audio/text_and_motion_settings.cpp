/*
 * Maps stored text-size strings to choices and back, and pushes both display preferences into the
 * scene's services. Enabling subscribes to the preference store's change channel and then applies
 * once, so that values stored earlier take effect without a new write.
 */
#include "audio/text_and_motion_settings.h"

#include "audio/static_player_prefs_data.h"
#include "platform/anim/motion.h"
#include "platform/device/settings.h"

namespace vg {

using Prefs = StaticPlayerPrefsData;

TextSize::Choice TextAndMotionSettings::TextSizeOf(const std::string& stored) {
  if (stored == Prefs::TEXT_SIZE_LARGEST) return TextSize::Choice::Largest;
  if (stored == Prefs::TEXT_SIZE_LARGE) return TextSize::Choice::Large;
  return TextSize::Choice::Normal;
}

const char* TextAndMotionSettings::StoredTextSize(TextSize::Choice choice) {
  switch (choice) {
    case TextSize::Choice::Largest:
      return Prefs::TEXT_SIZE_LARGEST;
    case TextSize::Choice::Large:
      return Prefs::TEXT_SIZE_LARGE;
    case TextSize::Choice::Normal:
      break;
  }
  // Normal breaks out of the switch to here, as would a value outside the enumerators.
  return Prefs::TEXT_SIZE_NORMAL;
}

void TextAndMotionSettings::OnEnable() {
  Subscribe<&TextAndMotionSettings::OnSettingChanged>(Prefs::Store().changed);
  Apply();
}

// A change to either key reapplies both settings; writes to other keys are ignored.
void TextAndMotionSettings::OnSettingChanged(const std::string& key) {
  if (key == Prefs::strTextSize || key == Prefs::strReducedMotionTglBtnState) Apply();
}

void TextAndMotionSettings::Apply() {
  TextSize::Of(GetScene()).Choose(TextSizeOf(Prefs::TextSizeSetting()));
  Motion::Of(GetScene()).SetReduced(Prefs::IsOn(Prefs::ReducedMotionTglBtnState()));
}

}  // namespace vg
