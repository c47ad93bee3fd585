#pragma once
// Builds the one scene of the module: the services that live for the whole run, then the 23 panel
// roots in UIPanelEnum order, each laid out by its own file. Widgets are named after the setting
// they are bound to, so paths read like the components: "PairMatchingPanel/MatchDetailsTxt".
#include <array>
#include <functional>
#include <vector>

#include "core/enums.h"
#include "net/socket_connection.h"

namespace vg {

class Scene;
class GameObject;
class HostBridge;
class AppLifecycle;
class GameManager;
class UIManager;
class NetworkManager;
class NetworkListner;
class NetworkEmitter;
class GameInNativeAndroidManager;
class Network;
class PingService;

struct SceneSettings {
  SocketConnectionFactory connections;  // how the connection manager reaches the game server
  HostBridge* host = nullptr;           // the host app's two calls
  AppLifecycle* lifecycle = nullptr;    // pause, resume, focus, quit from the platform
  std::function<void()> initVibration;
  std::function<void()> vibrate;
  bool verbose = false;  // every component's trace
  // The device's reachability report and ping, for the connectivity monitor (none: no monitor).
  Network* network = nullptr;
  PingService* ping = nullptr;
  bool audio = false;  // the audio manager with its clips (opens the audio device)
};

struct SceneRefs {
  GameObject* services = nullptr;
  GameManager* gameManager = nullptr;
  UIManager* uiManager = nullptr;
  NetworkManager* networkManager = nullptr;
  NetworkListner* listener = nullptr;
  NetworkEmitter* emitter = nullptr;
  GameInNativeAndroidManager* host = nullptr;
  std::array<GameObject*, UI_PANEL_COUNT> panels{};
  // The panel roots in panel-list order.
  std::vector<GameObject*> PanelList() const { return {panels.begin(), panels.end()}; }
  GameObject& Panel(UIPanelEnum key) const { return *panels[static_cast<std::size_t>(key)]; }
};

// Builds into a scene that has not been loaded yet; Scene::Load then wakes everything up.
SceneRefs BuildScene(Scene& scene, const SceneSettings& settings);

}  // namespace vg
