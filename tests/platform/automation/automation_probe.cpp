// A minimal client for the stdio test: a loading cover and a panel with a disabled button, driven
// by the automation interface on standard input and output, headless, with a real clock.
#include "platform/automation/automation.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

int main() {
  using namespace vg;
  SteadyClock clock;
  Scene scene;
  MainLoop loop(scene, clock);
  GameObject& cover = scene.Root().AddChild("LoadingPanel");
  cover.Rect().Stretch();
  cover.AddComponent<Image>().SetColor(Color::Hex(0x2D1B4E));
  GameObject& title = cover.AddChild("loadingTxt");
  title.Rect().SetSize({800, 100});
  title.AddComponent<Label>().SetText("Loading");
  GameObject& panel = scene.Root().AddChild("PairMatchingPanel");
  GameObject& button = panel.AddChild("playWithBotBtn");
  button.AddComponent<Image>();
  button.AddComponent<Button>().SetInteractable(false);
  panel.SetActive(false);
  log::Warn("probe", "logs go to standard error");
  Automation automation(scene, loop, Device::Instance());
  automation.Attach(loop);
  scene.Load();
  automation.EmitEvent("ready");
  return loop.Run(120);
}
