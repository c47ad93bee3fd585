#pragma once
// Device: the process's one set of device services, which the app sets up at start-up
// (settings directory, host bridge, clock) and the screens and the automation interface use.
#include "platform/device/app_lifecycle.h"
#include "platform/device/host_bridge.h"
#include "platform/device/network.h"
#include "platform/device/settings.h"
#include "platform/device/vibration.h"

namespace vg {

struct Device {
  static Device& Instance() {
    static Device device;
    return device;
  }

  Settings settings;
  Vibration vibration;
  Network network;
  PingService ping;
  AppLifecycle lifecycle;
  HostBridge* host = nullptr;  // owned by the app
};

}  // namespace vg
