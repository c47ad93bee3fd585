/*
 * Answers the hub's panel channels from a set of its own, once enabled. Three handlers change the
 * set and log the request, and the query reads the set without logging. It must be enabled before
 * the component under test publishes, or those requests are missed.
 */
#pragma once
// Serves the panel manager's channels for tests of components that only ask for panels: records
// every request and keeps the set of shown panels.
#include <set>
#include <string>
#include <vector>

#include "core/action_manager.h"
#include "platform/scene/component.h"

namespace vg::testing {

class PanelStub : public Component {
 public:
  std::set<UIPanelEnum> shown;
  std::vector<std::string> log;  // "alone:PairMatchingPanel", "over:...", "off:..."
  TextureRef defaultMale = MakeDefault("default-male");
  TextureRef defaultFemale = MakeDefault("default-female");

  void Alone(UIPanelEnum p) {
    // Replaces the whole set: with A and B shown, Alone(C) leaves just C, and no "off:" entry is
    // logged for A or B.
    shown = {p};
    log.push_back("alone:" + std::string(ToString(p)));
  }
  void Over(UIPanelEnum p) {
    shown.insert(p);
    log.push_back("over:" + std::string(ToString(p)));
  }
  void Off(UIPanelEnum p) {
    // Hiding a panel that is not shown leaves the set as it was but is still logged.
    shown.erase(p);
    log.push_back("off:" + std::string(ToString(p)));
  }
  bool IsShown(UIPanelEnum p) { return shown.count(p) > 0; }
  TextureRef DefaultPicture(EnumGender g) {
    // Every gender other than Female gets the male picture.
    return g == EnumGender::Female ? defaultFemale : defaultMale;
  }

 protected:
  void OnEnable() override {
    auto& a = ActionManager::Get();
    Subscribe<&PanelStub::Alone>(a.OnEnableOneAndDisableRestUIPanel);
    Subscribe<&PanelStub::Over>(a.OnEnableOneUIPanel);
    Subscribe<&PanelStub::Off>(a.OnDisableOneUIPanel);
    Subscribe<&PanelStub::IsShown>(a.CheckIfUIPanelIsEnabled);
    Subscribe<&PanelStub::DefaultPicture>(a.GetDefaultGenderTextureForProfile);
  }

 private:
  static TextureRef MakeDefault(const char* name) {
    auto t = std::make_shared<Texture>();
    t->width = t->height = 4;
    // 4 x 4 pixels of 4 bytes make 64.
    t->rgba.assign(64, 0x80);
    t->name = name;
    return t;
  }
};

}  // namespace vg::testing
