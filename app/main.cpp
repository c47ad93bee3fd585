// vellora-games: the games module as a desktop program, against a game server on this machine.
#include <unistd.h>

#include <boost/asio/io_context.hpp>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>

#include "app/compose_cache.h"
#include "app/options.h"
#include "core/constants.h"
#include "net/http_web_client.h"
#include "net/socket_io_connection.h"
#include "net/web_requests.h"
#include "platform/automation/automation.h"
#include "platform/device/audio.h"
#include "platform/device/device.h"
#include "platform/device/host_bridge.h"
#include "platform/paths/app_paths.h"
#include "platform/render/pixel_memory.h"
#include "platform/render/window.h"
#include "platform/scene/clock.h"
#include "platform/scene/log.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scene.h"
#include "platform/socketio/descriptor_watch.h"
#include "platform/socketio/endpoint.h"
#include "platform/socketio/network_wait.h"
#include "scene/builder.h"

namespace {

// Quits the loop when the host takes the screen back or the window is closed.
struct Quitter {
  vg::MainLoop* loop;
  void Quit() { loop->Quit(0); }
};

std::string ReadFile(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = bool(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = vg::ParseAppOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::fprintf(stderr, "vellora-games: %s\n%s", error.c_str(), vg::AppUsage());
    return 2;
  }
  if (options->help) {
    std::fputs(vg::AppUsage(), stdout);
    return 0;
  }
  vg::log::SetVerbose(options->verbose);
  // After the trace switch: this starts the text engine, which traces the font files it loads.
  vg::ReturnFreedPixelMemory();

  std::string handshake = options->handshake;
  if (!options->handshakeFile.empty()) {
    bool ok = false;
    handshake = ReadFile(options->handshakeFile, ok);
    if (!ok) {
      std::fprintf(stderr, "vellora-games: cannot read %s\n", options->handshakeFile.c_str());
      return 2;
    }
  }

  vg::NetworkConstants::GAME_SERVER_BASE_URL = options->server;
  vg::NetworkConstants::PROFILE_PIC_BASE_URL = options->pictures;
  if (!options->pingHost.empty()) {
    vg::NetworkConstants::PING_HOST = options->pingHost;
  } else if (auto endpoint = vg::ParseSocketEndpoint(options->server, &error)) {
    vg::NetworkConstants::PING_HOST = endpoint->host + ":" + endpoint->port;
  }

  vg::Device& device = vg::Device::Instance();
  device.settings.Open(options->configDir.empty() ? vg::SettingsDirectory().string()
                                                  : options->configDir);
  vg::DesktopHostBridge host(handshake);
  device.host = &host;

  // The network outlives the scene: the connection the scene holds still says goodbye on the
  // io_context when the scene is torn down.
  boost::asio::io_context io;
  auto web = std::make_shared<vg::HttpWebClient>(io, vg::HttpOptions{options->caFile});
  vg::SteadyClock clock;
  vg::Scene scene;
  vg::MainLoop loop(scene, clock);
  vg::WebRequests::Of(scene).SetClient(web);
  // HTTP transfers run on the same context as the game server's socket.
  loop.AddHook(vg::LoopPhase::Network, [&] { vg::PollNetwork(io); });

  vg::SceneSettings settings;
  settings.connections = vg::SocketIoConnectionFactory(io, vg::SocketIoOptions{options->caFile});
  settings.host = &host;
  settings.lifecycle = &device.lifecycle;
  settings.initVibration = [&device] { device.vibration.Initialize(); };
  settings.vibrate = [&device] { device.vibration.Vibrate(); };
  settings.verbose = options->verbose;
  settings.network = &device.network;
  settings.ping = &device.ping;
  settings.audio = true;
  // The first frame needs no sound: the device opens once it is up.
  vg::AudioSource::HoldDevice();
  const vg::SceneRefs refs = vg::BuildScene(scene, settings);

  Quitter quitter{&loop};
  host.exitClicked.Subscribe<&Quitter::Quit>(&quitter);
  device.lifecycle.quit.Subscribe<&Quitter::Quit>(&quitter);

  std::unique_ptr<vg::Window> window;
  if (!options->headless) {
    vg::UseComposeCache();
    vg::WindowOptions w;
    if (!options->title.empty()) w.title = options->title;
    if (options->windowAt) std::tie(w.x, w.y) = *options->windowAt;
    window = std::make_unique<vg::Window>(scene, &device.lifecycle, w);
    if (!window->HasDisplay()) {
      std::fprintf(stderr,
                   "vellora-games: no display (%s); on a machine without one, run it under "
                   "xvfb-run (xvfb-run ./run), or headless: --headless --automation stdio\n",
                   window->Error().c_str());
      return 2;
    }
    if (!window->Ok()) {
      std::fprintf(stderr, "vellora-games: no window (%s); try --headless\n",
                   window->Error().c_str());
      return 1;
    }
    window->Attach(loop);
  }
  // On the second frame, the first being up.
  loop.AddHook(vg::LoopPhase::PlatformEvents, [frame = 0]() mutable {
    if (++frame == 2) vg::AudioSource::ReleaseDevice();
  });

  // Input ends the wait between frames: the window's events, and the automation interface's
  // requests, which a frame reads.
  const int requests = options->automation == "stdio" ? STDIN_FILENO : -1;
  vg::NetworkWaiter waiter(io, {window ? window->InputDescriptor() : -1, requests});
  // Interfaces coming and going are taken in the wait, so that the monitor's look at the
  // reachability each frame reads a value instead of asking the system.
  vg::DescriptorWatch interfaces(io, device.network.ChangeDescriptor(),
                                 [&device] { device.network.OnChange(); });
  loop.SetWaiter([&waiter](double seconds) { return waiter.Wait(seconds); });
  // The monitor's look each frame takes the interfaces again once the reading is old.
  loop.AddWorkDue([&device] { return device.network.NextReadingIn(); });

  std::unique_ptr<vg::Automation> automation;
  if (options->automation == "stdio") {
    vg::AutomationOptions a;
    a.panels = [&refs] { return refs.PanelList(); };
    if (window) a.renderer = &window->GetRenderer();
    automation = std::make_unique<vg::Automation>(scene, loop, device, std::move(a));
    automation->Attach(loop);
  }

  scene.Load();
  if (automation) automation->EmitEvent("ready");
  const int status = loop.Run();
  host.exitClicked.Unsubscribe<&Quitter::Quit>(&quitter);
  device.lifecycle.quit.Unsubscribe<&Quitter::Quit>(&quitter);
  return status;
}
