#pragma once
// How the device reaches the network, as the platform reports it.

namespace vg {

enum class Reachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

}  // namespace vg
