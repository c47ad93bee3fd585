/*
 * Watches the connection in two independent ways that meet only in the status panels. Update polls
 * reachability and steers the socket through the hub, with the visible no-internet panel serving
 * as its memory of an outage. CheckBandwidth loops beside it: send a ping, wait, judge the result.
 */
#include "net/internet_connection_check_handler.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "platform/device/network.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"

namespace vg {

void InternetConnectionCheckHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "InternetConnectionCheckHandler", what);
}

void InternetConnectionCheckHandler::Start() {
  // Checked once only: a ping service assigned after Start begins no routine.
  if (ping) StartRoutine(CheckBandwidth());
}

void InternetConnectionCheckHandler::Update() {
  if (!network) return;
  auto& a = ActionManager::Get();
  auto& n = NetworkActionManager::Get();
  auto shown = [&a](UIPanelEnum panel) { return a.CheckIfUIPanelIsEnabled.AskOr(false, panel); };
  if (network->Current() == Reachability::NotReachable) {
    // Published again on each frame without a network, as is the disconnect below, so their
    // handlers must bear repetition.
    a.OnEnableOneUIPanel.Publish(UIPanelEnum::InternetConnectionPanel);
    StaticData::isInternetConnected = false;
    if (shown(UIPanelEnum::BadNetworkConnectionPanel))
      a.OnDisableOneUIPanel.Publish(UIPanelEnum::BadNetworkConnectionPanel);
    n.DisconnectSocketManually.Publish();
    return;
  }
  StaticData::isInternetConnected = true;
  // The no-internet panel still up on a reachable frame is the return of the network.
  if (shown(UIPanelEnum::InternetConnectionPanel)) {
    Trace("network back: reconnecting");
    n.ReconnectSocketManually.Publish();
    // Hiding the panel is what makes the reconnect happen once: on the next frame the check above
    // finds it gone.
    a.OnDisableOneUIPanel.Publish(UIPanelEnum::InternetConnectionPanel);
    if (shown(UIPanelEnum::BadNetworkConnectionPanel))
      a.OnDisableOneUIPanel.Publish(UIPanelEnum::BadNetworkConnectionPanel);
  }
}

Routine InternetConnectionCheckHandler::CheckBandwidth() {
  for (;;) {
    std::shared_ptr<Ping> inFlight = ping->Start(serverAddress);
    const double start = GetScene().Time();
    double elapsed = 0;
    co_await WaitSeconds{internetBandwidthCheckDuration};
    const double timeout = pingTimeout / 1000.0;
    // With the defaults an unanswered ping is given up after about 2 s: the first pass sets
    // elapsed to about 2, past the timeout of 1000 / 1000.0 = 1 s, so no further frame is waited.
    // Only a pingTimeout longer than internetBandwidthCheckDuration makes this loop wait frame by
    // frame.
    while (!inFlight->IsDone() && elapsed < timeout) {
      elapsed = GetScene().Time() - start;
      if (elapsed < timeout) co_await NextFrame{};
    }
    if (inFlight->IsDone()) {
      Trace("Ping time to " + serverAddress + ": " + std::to_string(inFlight->Time()) + " ms");
    } else {
      Trace("ping to " + serverAddress + " did not come back");
      ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::BadNetworkConnectionPanel);
    }
    // A ping that answers within the same frame would spin this loop: one per frame at most.
    co_await NextFrame{};
  }
}

}  // namespace vg
