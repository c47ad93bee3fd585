#pragma once
// TextAndMotionSettings: applies the stored text size and reduced motion to the scene, when it
// becomes active and whenever either setting is written (by the settings overlay, or by the
// automation interface's settings request). It lives on the scene's services for the whole run.
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/text_size.h"

namespace vg {

class TextAndMotionSettings : public Component {
 public:
  // The text size a stored value names; anything unknown is the normal size.
  static TextSize::Choice TextSizeOf(const std::string& stored);
  static const char* StoredTextSize(TextSize::Choice choice);

 protected:
  void OnEnable() override;

 private:
  void OnSettingChanged(const std::string& key);
  void Apply();
};

}  // namespace vg
