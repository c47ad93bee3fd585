#pragma once
// InternetConnectionCheckHandler: the connectivity monitor, active for the whole scene. Every
// frame it reads the device's reachability: without a network it shows the no-internet panel and
// closes the socket; when the network is back it reconnects once and hides the status panels.
// Beside that, an endless routine pings the game server and shows the bad-network panel when a
// ping does not come back in time; it never hides that panel itself.
#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace vg {

class Network;
class PingService;

class InternetConnectionCheckHandler : public Component {
 public:
  bool isLogsEnable = false;
  // The routine first looks at a ping this long after sending it.
  float internetBandwidthCheckDuration = 2;
  // host:port of the pinged host; the ping times a TCP connection, since ICMP needs privileges.
  std::string serverAddress;
  std::int32_t pingTimeout = 1000;  // milliseconds, counted from the start of the ping
  // The device's reachability report and ping; without them the monitor does nothing.
  Network* network = nullptr;
  PingService* ping = nullptr;

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine CheckBandwidth();
  void Trace(const std::string& what) const;
};

}  // namespace vg
