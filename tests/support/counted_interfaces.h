#pragma once
// The system's interfaces as a test sets them, counting what the watch asks of the system.
#include "platform/device/interface_watch.h"

namespace vg::testing {

struct CountedInterfaces final : InterfaceWatch::System {
  struct Counts {
    int reads = 0;   // getifaddrs
    int drains = 0;  // reads of the notification socket
  };
  Counts* counts;
  Reachability* state;    // what reading the interfaces finds
  bool* notified;         // a notification is waiting
  int descriptor;         // -1: no notifications on this system

  CountedInterfaces(Counts* c, Reachability* s, bool* n, int d = 99)
      : counts(c), state(s), notified(n), descriptor(d) {}
  Reachability ReadInterfaces() override {
    ++counts->reads;
    return *state;
  }
  int OpenNotifications() override { return descriptor; }
  bool DrainNotifications(int) override {
    ++counts->drains;
    const bool any = *notified;
    *notified = false;
    return any;
  }
  void Close(int) override {}
};

}  // namespace vg::testing
