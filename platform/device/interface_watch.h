#pragma once
// InterfaceWatch: the desktop's reachability, told by the kernel instead of asked every frame.
//
// The interfaces are read once (getifaddrs), and again only when rtnetlink reports that a link or
// an address changed, or when the last reading has grown old: after half a minute as a safety net
// for notifications, after two seconds where there are none. Reading Current() costs no system
// call, which matters because the connectivity monitor reads it every frame.
//
//   InterfaceWatch watch;
//   watch.Current();                         // each frame
//   // when watch.Descriptor() turns readable (the loop's wait watches it):
//   watch.OnReadable();
#include <memory>

#include "platform/device/reachability.h"
#include "platform/scene/clock.h"

namespace vg {

class InterfaceWatch {
 public:
  // The system calls behind the watch, replaceable so that a test can count them.
  class System {
   public:
    virtual ~System() = default;
    // Local network when an interface other than loopback is up and running with an address.
    virtual Reachability ReadInterfaces() = 0;
    // A descriptor that turns readable when links or addresses change, or -1 where there is none.
    virtual int OpenNotifications() = 0;
    // Takes every notification waiting on it; true when one was there (or some were lost).
    virtual bool DrainNotifications(int descriptor) = 0;
    virtual void Close(int descriptor) = 0;
  };
  static std::unique_ptr<System> RealSystem();

  // A reading older than this is taken again at the next Current(): with notifications, and
  // without them.
  static constexpr double STALE_WATCHED_SECONDS = 30;
  static constexpr double STALE_AFTER_SECONDS = 2;

  // `clock` dates the readings; it must outlive the watch.
  explicit InterfaceWatch(std::unique_ptr<System> system = RealSystem(),
                          const Clock* clock = nullptr);
  ~InterfaceWatch();
  InterfaceWatch(const InterfaceWatch&) = delete;
  InterfaceWatch& operator=(const InterfaceWatch&) = delete;

  Reachability Current();
  // Seconds until Current() reads the interfaces again (0 once the reading is old): a loop that
  // lets frames go while nothing happens keeps a frame for it.
  double NextReadingIn() const;
  int Descriptor() const { return descriptor_; }
  // The descriptor is readable: reads the interfaces again if something changed.
  void OnReadable();

 private:
  void Read();

  std::unique_ptr<System> system_;
  SteadyClock steady_;
  const Clock* clock_;
  int descriptor_ = -1;
  Reachability current_ = Reachability::NotReachable;
  double readAt_ = 0;
};

}  // namespace vg
