#pragma once
// HostBridge: the two calls between the module and the host app, by the host's method names.
// On Android they go through JNI to the host's current activity; on the desktop the app sets up a
// DesktopHostBridge with the handshake from the command line.
#include <string>

#include "platform/scene/channel.h"

namespace vg {

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // The handshake text ("gametype", "playerId", "opponentId" as JSON); may be empty until the
  // host has it.
  virtual std::string getcustomerId() = 0;
  // The module hands the screen back to the host.
  virtual void onGameExitClicked() = 0;
};

class DesktopHostBridge final : public HostBridge {
 public:
  explicit DesktopHostBridge(std::string handshake) : handshake_(std::move(handshake)) {}
  // Published synchronously from onGameExitClicked; the automation interface reports it.
  Channel<void()> exitClicked;

  std::string getcustomerId() override { return handshake_; }
  void onGameExitClicked() override { exitClicked.Publish(); }
  void SetHandshake(std::string handshake) { handshake_ = std::move(handshake); }

 private:
  std::string handshake_;
};

}  // namespace vg
