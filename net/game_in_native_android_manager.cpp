/*
 * Connects two hub channels to the host's callbacks: one is answered with the text of
 * getcustomerId, the other leaves the game.
 */
#include "net/game_in_native_android_manager.h"

#include "core/network_action_manager.h"
#include "platform/scene/log.h"

namespace vg {

void GameInNativeAndroidManager::OnEnable() {
  auto& n = NetworkActionManager::Get();
  Subscribe<&GameInNativeAndroidManager::GetUserCustomIDFromNativeAndroid>(
      n.CallNativeAndroidToGetCustomID);
  Subscribe<&GameInNativeAndroidManager::MoveTaskBackToNativeAndroid>(
      n.CallToInitiateGameToNativeAndroid);
}

std::string GameInNativeAndroidManager::GetUserCustomIDFromNativeAndroid() {
  // Without a host callback the answer is an empty string.
  std::string text = getcustomerId ? getcustomerId() : std::string{};
  log::TraceIf(isLogsEnable, "GameInNativeAndroidManager", "getcustomerId -> " + text);
  return text;
}

void GameInNativeAndroidManager::MoveTaskBackToNativeAndroid() {
  log::TraceIf(isLogsEnable, "GameInNativeAndroidManager", "onGameExitClicked");
  if (onGameExitClicked) onGameExitClicked();
  // Published even when no exit callback is set, so leaving closes the connection either way.
  NetworkActionManager::Get().DisconnectSocketManually.Publish();
}

}  // namespace vg
