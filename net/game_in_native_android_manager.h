#pragma once
// GameInNativeAndroidManager: the only code that talks to the host app. The host's two calls are
// component settings, set up by the program for the platform it runs on.
#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace vg {

class GameInNativeAndroidManager : public Component {
 public:
  bool isLogsEnable = false;
  std::function<std::string()> getcustomerId;  // the handshake text
  std::function<void()> onGameExitClicked;     // the host takes the screen back

  std::string GetUserCustomIDFromNativeAndroid();
  // Hands the screen back to the host app, then closes the connection.
  void MoveTaskBackToNativeAndroid();

 protected:
  void OnEnable() override;
};

}  // namespace vg
