/*
 * Checks stored settings, pings, network reachability and app lifecycle events. Settings are
 * written through one object and read back through a second one opened on the same temporary
 * directory, so the values must pass through the disk. Simulated pings run on a hand-advanced
 * clock, while the real ping goes to a loopback socket and is waited for in real time. The last
 * two tests set a simulated source against the real one and check which of them is heard.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/device/device.h"

namespace vg {
namespace {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    // mkdtemp overwrites the six X's in place, so the template has to be a writable array rather
    // than a pointer to a literal.
    char tmpl[] = "/tmp/vg-settings-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(Settings, SurviveARestartWithTheirKinds) {
  TempDir dir;
  {
    Settings s;
    // The subdirectory "nested" does not exist yet, so Open must succeed on a path that is still
    // to be created.
    ASSERT_TRUE(s.Open((dir.path / "nested").string()));
    s.SetString("SoundTglBtnState", "ON");
    s.SetFloat("MusicVolumeSlider", 0.25f);
    s.SetString("gone", "x");
    s.DeleteKey("gone");
  }
  // The first object is gone by the end of its block; this one can know the values only from what
  // was stored.
  Settings again;
  again.Open((dir.path / "nested").string());
  EXPECT_EQ(again.GetString("SoundTglBtnState"), "ON");
  EXPECT_FLOAT_EQ(again.GetFloat("MusicVolumeSlider"), 0.25f);
  EXPECT_FALSE(again.HasKey("gone"));
  // Missing keys and the other kind read as the fallback.
  EXPECT_EQ(again.GetString("MusicTglBtnState"), "");
  EXPECT_FLOAT_EQ(again.GetFloat("SoundVolumeSlider"), 0);
  EXPECT_EQ(again.GetString("MusicVolumeSlider", "none"), "none");
  EXPECT_FLOAT_EQ(again.GetFloat("SoundTglBtnState", 7), 7);
}

TEST(Settings, ABrokenFileCountsAsEmptyAndWritesAnnounceTheKey) {
  TempDir dir;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Open reads it.
  std::ofstream(dir.path / "settings.json") << "{not json";
  Settings s;
  s.Open(dir.path.string());
  EXPECT_FALSE(s.HasKey("not json"));
  struct Sink {
    std::vector<std::string> keys;
    void On(const std::string& k) { keys.push_back(k); }
  } sink;
  s.changed.Subscribe<&Sink::On>(&sink);
  s.SetFloat("SoundVolumeSlider", 0.5f);
  EXPECT_EQ(sink.keys, (std::vector<std::string>{"SoundVolumeSlider"}));
  // The writer is still alive here, so the value must have reached the file without waiting for
  // its destructor.
  Settings reread;
  reread.Open(dir.path.string());
  EXPECT_FLOAT_EQ(reread.GetFloat("SoundVolumeSlider"), 0.5f);
}

TEST(Ping, SimulatedAnswersComeAfterTheirTimeOrNever) {
  ManualClock clock;
  PingService service(&clock);
  service.SimulateFixed(300);
  auto p = service.Start("127.0.0.1");
  // 299 ms is short of the simulated 300, and the next step brings the clock to 301 ms, which
  // avoids relying on an exact floating-point sum. The ping then reports the simulated 300, not
  // the 301 that passed.
  clock.Advance(0.299);
  EXPECT_FALSE(p->IsDone());
  EXPECT_EQ(p->Time(), -1);
  clock.Advance(0.002);
  EXPECT_TRUE(p->IsDone());
  EXPECT_EQ(p->Time(), 300);
  service.SimulateFail();
  auto silent = service.Start("127.0.0.1");
  clock.Advance(100);
  EXPECT_FALSE(silent->IsDone());
}

bool WaitDone(Ping& p) {
  // Up to 200 sleeps of 5 ms give the ping about a second; the final IsDone also counts an answer
  // that came during the last sleep.
  for (int i = 0; i < 200 && !p.IsDone(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return p.IsDone();
}

TEST(Ping, RealPingMeasuresATcpAnswerAcceptedOrRefused) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port asks the kernel for a free one, which getsockname reads back below, so the
  // test cannot collide with a port already in use.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // The kernel completes connections for a listening socket by itself, so the ping gets its answer
  // though accept is not called.
  ASSERT_EQ(listen(listener, 4), 0);
  socklen_t len = sizeof addr;
  getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
  const int port = ntohs(addr.sin_port);

  PingService service;
  auto open = service.Start("127.0.0.1:" + std::to_string(port));
  EXPECT_TRUE(WaitDone(*open));
  EXPECT_GE(open->Time(), 0);
  close(listener);  // now nobody listens there: refused, which is still an answer
  auto refused = service.Start("127.0.0.1:" + std::to_string(port));
  EXPECT_TRUE(WaitDone(*refused));
}

TEST(Reachability, SimulationOverridesTheRealProviderUntilReleased) {
  Network n;
  // The real provider's value differs from both simulated ones, so each expectation shows which
  // source answered.
  n.SetRealProvider([] { return Reachability::ReachableViaLocalAreaNetwork; });
  n.Simulate(Reachability::NotReachable);
  EXPECT_EQ(n.Current(), Reachability::NotReachable);
  n.Simulate(Reachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(n.Current(), Reachability::ReachableViaCarrierDataNetwork);
  n.UseReal();
  EXPECT_EQ(n.Current(), Reachability::ReachableViaLocalAreaNetwork);
}

TEST(AppLifecycle, DeliversPauseFocusAndQuitAndTracksState) {
  AppLifecycle l;
  struct Sink {
    std::vector<std::string> log;
    void Pause(bool p) { log.push_back(p ? "pause" : "resume"); }
    void Focus(bool f) { log.push_back(f ? "focus" : "blur"); }
    void Quit() { log.push_back("quit"); }
  } sink;
  l.pause.Subscribe<&Sink::Pause>(&sink);
  l.focus.Subscribe<&Sink::Focus>(&sink);
  l.quit.Subscribe<&Sink::Quit>(&sink);
  l.Deliver(LifecycleEvent::Blur);
  l.Deliver(LifecycleEvent::Pause);
  EXPECT_TRUE(l.Paused());
  // From the first Simulate on, Deliver has no effect: the Pause after it adds nothing to the log
  // and Paused ends false.
  l.Simulate(LifecycleEvent::Resume);
  l.Deliver(LifecycleEvent::Pause);  // the platform is no longer heard
  l.Simulate(LifecycleEvent::Quit);
  EXPECT_EQ(sink.log, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
  EXPECT_FALSE(l.Paused());
}

}  // namespace
}  // namespace vg
