#pragma once
// Network reachability and ping, each with a real desktop provider and a simulated one that the
// automation interface switches to.
//
// [SECTION] Reachability   none, carrier data, local network
// [SECTION] Ping           a done flag and a round-trip time
//
// The real ping measures a TCP connection to the host (port 80 unless "host:port" names one):
// the time until the connection is accepted or refused, both of which prove the host answers.
// A ping that gets no answer stays not done, as a real ping to a silent host does; whoever waits
// for it bounds the wait.
#include <functional>
#include <memory>
#include <string>

#include "platform/device/interface_watch.h"
#include "platform/device/reachability.h"
#include "platform/scene/clock.h"

namespace vg {

// [SECTION] Reachability

class Network {
 public:
  // The real provider is the desktop's interfaces, kept by an InterfaceWatch: reading Current()
  // every frame costs no system call.
  Network();
  // The same over other interfaces (a test's), their readings dated by `clock`.
  Network(std::unique_ptr<InterfaceWatch::System> interfaces, const Clock* clock);
  Reachability Current() { return simulated_ ? simulatedValue_ : real_(); }
  void Simulate(Reachability r) {
    simulated_ = true;
    simulatedValue_ = r;
  }
  void UseReal() { simulated_ = false; }
  bool Simulated() const { return simulated_; }
  // Replaces the real provider (the app may know better, or an Android build asks the OS).
  void SetRealProvider(std::function<Reachability()> provider) { real_ = std::move(provider); }

  // A descriptor that turns readable when the desktop's interfaces change, for the loop's wait to
  // watch (-1 when there is none), and what to call when it does.
  int ChangeDescriptor() const { return interfaces_.Descriptor(); }
  void OnChange() { interfaces_.OnReadable(); }
  // Seconds until the real provider's reading is taken again by the next Current().
  double NextReadingIn() const { return interfaces_.NextReadingIn(); }

  // Local network when an interface other than loopback is up, else not reachable: read now.
  static Reachability DesktopReachability();

 private:
  InterfaceWatch interfaces_;
  std::function<Reachability()> real_;
  bool simulated_ = false;
  Reachability simulatedValue_ = Reachability::ReachableViaLocalAreaNetwork;
};

// [SECTION] Ping

class Ping {
 public:
  virtual ~Ping() = default;
  // Checks without blocking; true once the answer came.
  virtual bool IsDone() = 0;
  // Round-trip milliseconds once done; -1 before.
  virtual int Time() const = 0;
};

class PingService {
 public:
  enum class Mode { Real, Fail, Fixed };

  // `clock` times the simulated answers; it must outlive the service.
  explicit PingService(const Clock* clock = nullptr);

  std::shared_ptr<Ping> Start(const std::string& host);

  void UseReal() { mode_ = Mode::Real; }
  void SimulateFail() { mode_ = Mode::Fail; }
  void SimulateFixed(int milliseconds) {
    mode_ = Mode::Fixed;
    fixedMs_ = milliseconds;
  }
  Mode CurrentMode() const { return mode_; }
  void SetClock(const Clock* clock) { clock_ = clock ? clock : &steady_; }

 private:
  SteadyClock steady_;
  const Clock* clock_;
  Mode mode_ = Mode::Real;
  int fixedMs_ = 0;
};

}  // namespace vg
