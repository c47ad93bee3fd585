/*
 * Sends JSON request lines through a pipe to an Automation and checks its replies and what they do
 * to a small scene, device and loop. Send writes the lines and runs frames; during a frame the
 * Automation reads the pipe, acts on the scene and hands each reply to options.write, which parses
 * it into out. Events from the device arrive by the same way without a request. The widgets'
 * listeners write to log, which shows what was really pressed or typed. Tests that need malformed
 * or oversized input write to the pipe themselves.
 */
#include "platform/automation/automation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace vg {
namespace {

using json = nlohmann::json;

// A scene of two panels driven through a pipe, as standard input would be.
struct AutomationTest : ::testing::Test {
  // Moves only by Advance, so waits and frame lengths do not depend on the speed of the machine.
  ManualClock clock;
  Scene scene;
  MainLoop loop{scene, clock};
  Device device;
  // The read end, then the write end. A write end of -1 is closed already, which TearDown
  // respects.
  int pipeFds[2] = {-1, -1};
  // Replies and events in the order they were written. Send empties it before running its frames.
  std::vector<json> out;
  std::unique_ptr<Automation> automation;
  std::vector<std::string> log;
  Button* botButton = nullptr;
  InputField* input = nullptr;

  void SetUp() override {
    ASSERT_EQ(pipe(pipeFds), 0);
    GameObject& loading = scene.Root().AddChild("LoadingPanel");
    loading.AddComponent<Image>();
    GameObject& pair = scene.Root().AddChild("PairMatchingPanel");
    pair.Rect().Stretch();
    GameObject& details = pair.AddChild("MatchDetailsTxt");
    // With anchor and pivot both at the corner, position and size come back unchanged as x, y, w
    // and h in the object's rect.
    details.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({90, 640}).SetSize(
        {900, 120});
    auto& label = details.AddComponent<Label>();
    label.SetText("Searching for Game Partner...");
    GameObject& bot = pair.AddChild("playWithBotBtn");
    bot.AddComponent<Image>();
    botButton = &bot.AddComponent<Button>();
    botButton->onClick.AddListener([this] { log.push_back("bot"); });
    // A second child of the same name, addressed as "playWithBotBtn#1". It has no Image, so a tap
    // or the keyboard focus does not reach it, while a click by path does.
    pair.AddChild("playWithBotBtn").AddComponent<Button>().onClick.AddListener([this] {
      log.push_back("second");
    });
    GameObject& chat = pair.AddChild("chatMessageInputField");
    input = &chat.AddComponent<InputField>();
    input->onSelect.AddListener([this](const std::string&) { log.push_back("select"); });
    input->onValueChanged.AddListener(
        [this](const std::string& t) { log.push_back("change:" + t); });
    input->onDeselect.AddListener([this](const std::string&) { log.push_back("deselect"); });
    // The panel starts hidden; tests that press or type in it activate it first.
    pair.SetActive(false);
    scene.Load();
    AutomationOptions options;
    options.inputFd = pipeFds[0];
    options.write = [this](std::string_view line) {
      // The callback gets one line at a time without its line break. The parse below throws on
      // anything but JSON, which fails the test.
      ASSERT_EQ(line.find('\n'), std::string_view::npos);
      out.push_back(json::parse(line));
    };
    automation = std::make_unique<Automation>(scene, loop, device, options);
    automation->Attach(loop);
  }
  void TearDown() override {
    // Goes first, while the descriptor it reads from is still open.
    automation.reset();
    if (pipeFds[1] >= 0) close(pipeFds[1]);
    close(pipeFds[0]);
  }
  // Sends the requests and runs frames of `dt` until they are all answered (or 50 frames).
  std::vector<json> Send(const std::vector<json>& requests, float dt = 0.1f) {
    std::string text;
    for (const auto& r : requests) text += r.dump() + "\n";
    // Everything is written before the first frame and nothing reads meanwhile, so the requests
    // together must fit into the pipe or this call would block.
    EXPECT_EQ(write(pipeFds[1], text.data(), text.size()), ssize_t(text.size()));
    out.clear();
    // Stops as soon as there are as many entries as requests, and an event would count as one.
    // With the default step, 50 frames cover 5 s of waiting.
    for (int i = 0; i < 50 && out.size() < requests.size(); ++i) {
      clock.Advance(dt);
      loop.RunFrame();
    }
    return out;
  }
  json One(const json& request) {
    auto r = Send({request});
    // No reply, or more than one, gives a null value, which then fails the caller's comparison.
    return r.size() == 1 ? r[0] : json();
  }
};

TEST_F(AutomationTest, ListsPanelsAndReadsObjectsWithTheirWidgets) {
  EXPECT_EQ(One({{"id", 1}, {"cmd", "panels"}}),
            (json{{"id", 1}, {"ok", true}, {"shown", {"LoadingPanel"}}}));
  // A get finds an object in a hidden panel too. The two flags tell the cases apart: the object
  // itself is active, but not in the hierarchy.
  const json got = One({{"id", 2}, {"cmd", "get"}, {"path", "PairMatchingPanel/MatchDetailsTxt"}});
  ASSERT_TRUE(got["ok"]);
  const json& o = got["object"];
  EXPECT_EQ(o["path"], "PairMatchingPanel/MatchDetailsTxt");
  EXPECT_EQ(o["active"], true);
  EXPECT_EQ(o["activeInHierarchy"], false);  // its panel is hidden
  EXPECT_EQ(o["rect"],
            (json{{"x", 90}, {"y", 640}, {"w", 900}, {"h", 120}, {"scale", {1, 1}}, {"alpha", 1}}));
  EXPECT_EQ(o["label"], (json{{"text", "Searching for Game Partner..."},
                              {"font", "latin-regular"},
                              {"size", 40},
                              {"color", {1, 1, 1, 1}},
                              {"richText", false}}));
  EXPECT_FALSE(o.contains("children"));

  const json tree = One({{"id", 3}, {"cmd", "tree"}});
  ASSERT_EQ(tree["tree"].size(), 1u);  // active panels only
  EXPECT_EQ(tree["tree"][0]["name"], "LoadingPanel");
  // Naming the panel and setting "all" lists the hidden panel with its children, which the plain
  // tree above leaves out.
  const json all = One({{"id", 4}, {"cmd", "tree"}, {"path", "PairMatchingPanel"}, {"all", true}});
  const json& kids = all["tree"][0]["children"];
  ASSERT_EQ(kids.size(), 4u);
  // Children come in the order they were added: text, two buttons, input field. The first of two
  // equal names has no suffix and the second gets #1.
  EXPECT_EQ(kids[2]["path"], "PairMatchingPanel/playWithBotBtn#1");
  EXPECT_EQ(kids[1]["button"], (json{{"interactable", true}}));
  EXPECT_EQ(kids[3]["input"], (json{{"text", ""}, {"focused", false}}));
}

TEST_F(AutomationTest, ClickPressesOnlyAnActiveInteractableButton) {
  // Three different refusals: a button in a hidden panel, an active object without a button, and a
  // path that leads nowhere.
  const auto replies =
      Send({{{"id", 1}, {"cmd", "click"}, {"path", "PairMatchingPanel/playWithBotBtn"}},
            {{"id", 2}, {"cmd", "click"}, {"path", "LoadingPanel"}},
            {{"id", 3}, {"cmd", "click"}, {"path", "Nowhere/x"}}});
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0]["error"], "not active");
  EXPECT_EQ(replies[1]["error"], "no button");
  EXPECT_EQ(replies[2]["ok"], false);
  scene.Root().Find("PairMatchingPanel")->SetActive(true);
  botButton->SetInteractable(false);
  EXPECT_EQ(One({{"id", 4}, {"cmd", "click"}, {"path", "PairMatchingPanel/playWithBotBtn"}}),
            (json{{"id", 4}, {"ok", false}, {"error", "not interactable"}}));
  botButton->SetInteractable(true);
  EXPECT_EQ(One({{"id", 5}, {"cmd", "click"}, {"path", "PairMatchingPanel/playWithBotBtn"}})["ok"],
            true);
  EXPECT_EQ(
      One({{"id", 6}, {"cmd", "click"}, {"path", "PairMatchingPanel/playWithBotBtn#1"}})["ok"],
      true);
  // Only the two accepted clicks reached a listener; the four refused ones left nothing here.
  EXPECT_EQ(log, (std::vector<std::string>{"bot", "second"}));
}

TEST_F(AutomationTest, SelectTypeAndDeselectRunTheFieldsNotifications) {
  scene.Root().Find("PairMatchingPanel")->SetActive(true);
  const std::string path = "PairMatchingPanel/chatMessageInputField";
  auto replies = Send({{{"id", 1}, {"cmd", "select"}, {"path", path}},
                       {{"id", 2}, {"cmd", "type"}, {"path", path}, {"text", "<b>hello</b>"}},
                       {{"id", 3}, {"cmd", "get"}, {"path", path}},
                       {{"id", 4}, {"cmd", "deselect"}, {"path", path}},
                       {{"id", 5}, {"cmd", "type"}, {"path", path}}});
  ASSERT_EQ(replies.size(), 5u);
  EXPECT_EQ(replies[2]["object"]["input"], (json{{"text", "<b>hello</b>"}, {"focused", true}}));
  EXPECT_EQ(replies[4]["error"], "missing \"text\"");
  // The typed text arrives as one change with its markup untouched, and the last request, which
  // lacks "text", changes nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"select", "change:<b>hello</b>", "deselect"}));
}

TEST_F(AutomationTest, KeyDeliversAStrokeToTheFocusedFieldOrTheFocusAndRepliesWithTheFocus) {
  scene.Root().Find("PairMatchingPanel")->SetActive(true);
  const std::string field = "PairMatchingPanel/chatMessageInputField";
  // The keys go to the field until Return ends the entry. With shift, h becomes H; the x that
  // comes after Return belongs to no field and is lost.
  auto replies = Send({{{"id", 1}, {"cmd", "select"}, {"path", field}},
                       {{"id", 2}, {"cmd", "key"}, {"key", "h"}, {"shift", true}},
                       {{"id", 3}, {"cmd", "key"}, {"key", "i"}},
                       {{"id", 4}, {"cmd", "key"}, {"key", "Return"}},
                       {{"id", 5}, {"cmd", "key"}, {"key", "x"}},  // no field: types nothing
                       {{"id", 6}, {"cmd", "get"}, {"path", field}},
                       // The two bot buttons lie on the same spot, the second with nothing a tap
                       // lands on: only the first is reached.
                       {{"id", 7}, {"cmd", "key"}, {"key", "Tab"}},
                       {{"id", 8}, {"cmd", "key"}, {"key", "space"}},
                       {{"id", 9}, {"cmd", "key"}, {"key", "Hyper Return"}},
                       {{"id", 10}, {"cmd", "key"}},
                       {{"id", 11}, {"cmd", "key"}, {"key", "Tab"}, {"shift", "yes"}}});
  ASSERT_EQ(replies.size(), 11u);
  // While the field takes the keys, no object holds the keyboard focus, so the reply says null.
  EXPECT_EQ(replies[1], (json{{"id", 2}, {"ok", true}, {"focus", nullptr}}));
  EXPECT_EQ(replies[5]["object"]["input"], (json{{"text", "Hi"}, {"focused", false}}));
  EXPECT_EQ(replies[6], (json{{"id", 7}, {"ok", true}, {"focus", "PairMatchingPanel/playWithBotBtn"}}));
  EXPECT_EQ(replies[7]["ok"], true);
  EXPECT_EQ(replies[8]["error"], "unknown key \"Hyper Return\"");
  EXPECT_EQ(replies[9]["error"], "missing \"key\"");
  EXPECT_EQ(replies[10]["error"], "not true or false: \"shift\"");
  // The single "bot" comes from the space key on the button that Tab had reached. The three bad
  // key requests leave no entry.
  EXPECT_EQ(log, (std::vector<std::string>{"select", "change:H", "change:Hi", "deselect", "bot"}));
}

TEST_F(AutomationTest, WaitHoldsLaterRequestsWhileTheLoopRuns) {
  int frames = 0;
  // Counts frames to show that a wait holds back only the requests and not the loop: 0.5 s at 0.1
  // s a frame is at least five.
  loop.AddHook(LoopPhase::Network, [&] { ++frames; });
  const auto replies =
      Send({{{"id", 1}, {"cmd", "wait"}, {"seconds", 0.5}}, {{"id", 2}, {"cmd", "panels"}}});
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0], (json{{"id", 1}, {"ok", true}}));
  EXPECT_EQ(replies[1]["id"], 2);
  // The small allowance covers the rounding in a sum of frame times.
  EXPECT_GE(scene.Time(), 0.5 - 1e-6);
  EXPECT_GE(frames, 5);
}

TEST_F(AutomationTest, DeviceSimulationsSettingsAndEvents) {
  // Makes sure that the later NotReachable is the work of the request and not the state at the
  // start.
  ASSERT_EQ(device.network.Current(), Network::DesktopReachability());
  auto replies =
      Send({{{"id", 1}, {"cmd", "network"}, {"reachability", "none"}},
            {{"id", 2}, {"cmd", "ping"}, {"mode", {{"ms", 250}}}},
            {{"id", 3}, {"cmd", "lifecycle"}, {"state", "pause"}},
            {{"id", 4}, {"cmd", "settings"}, {"key", "MusicTglBtnState"}, {"value", "ON"}},
            {{"id", 5}, {"cmd", "settings"}, {"key", "SoundVolumeSlider"}, {"value", 0.5}},
            {{"id", 6}, {"cmd", "settings"}, {"key", "absent"}},
            {{"id", 7}, {"cmd", "network"}, {"reachability", "wifi"}},
            {{"id", 8}, {"cmd", "ping"}, {"mode", "sometimes"}}});
  ASSERT_EQ(replies.size(), 8u);
  // The sixth request has no value and so only reads. An unknown key is no error there: it is
  // answered with ok and null.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(replies[i]["ok"], true) << i;
  EXPECT_EQ(replies[3]["value"], "ON");
  EXPECT_EQ(replies[4]["value"], 0.5);
  EXPECT_EQ(replies[5]["value"], nullptr);
  EXPECT_EQ(replies[6]["ok"], false);
  EXPECT_EQ(replies[7]["ok"], false);
  // The last two requests were refused, so the earlier "none" and the fixed ping stay in force.
  EXPECT_EQ(device.network.Current(), Reachability::NotReachable);
  EXPECT_EQ(device.ping.CurrentMode(), PingService::Mode::Fixed);
  EXPECT_TRUE(device.lifecycle.Paused());
  EXPECT_TRUE(device.lifecycle.Simulated());
  EXPECT_EQ(device.settings.GetString("MusicTglBtnState"), "ON");
  out.clear();
  device.vibration.Vibrate();
  // The event is written at once, inside the Vibrate call, with no frame run in between.
  EXPECT_EQ(out, (std::vector<json>{json{{"event", "vibrate"}}}));
}

TEST_F(AutomationTest, ScreenshotWritesAPngOfTheCanvas) {
  const std::string file = std::string(VG_BINARY_DIR) + "/screenshots/automation_probe.png";
  // A picture left from an earlier run would otherwise pass for a new one.
  std::filesystem::remove(file);
  const json r = One({{"id", 1}, {"cmd", "screenshot"}, {"file", file}});
  EXPECT_EQ(r, (json{{"id", 1}, {"ok", true}, {"width", 1080}, {"height", 1920}}));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(AutomationTest, BadLinesGetErrorsAndQuitAndEndOfInputStopTheLoop) {
  // Four lines: text that is not JSON, an object without a command, an unknown command and a blank
  // line. The blank one gets no reply, hence three answers, all within one frame.
  const char* junk = "not json\n{\"id\": 9}\n{\"id\": 10, \"cmd\": \"fly\"}\n\n";
  ASSERT_GT(write(pipeFds[1], junk, strlen(junk)), 0);
  clock.Advance(0.1);
  loop.RunFrame();
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], (json{{"id", nullptr}, {"ok", false}, {"error", "not a JSON object"}}));
  EXPECT_EQ(out[1]["error"], "missing \"cmd\"");
  EXPECT_EQ(out[2]["error"], "unknown command \"fly\"");
  EXPECT_EQ(One({{"id", 11}, {"cmd", "quit"}}), (json{{"id", 11}, {"ok", true}}));
  EXPECT_TRUE(loop.QuitRequested());

  // A loop of its own, because the first one has been told to quit already and could not show that
  // the end of input does the same.
  MainLoop other{scene, clock};
  AutomationOptions options;
  options.inputFd = pipeFds[0];
  options.write = [](std::string_view) {};
  Automation second(scene, other, device, options);
  // With the only write end closed, the next read reports the end of input. The -1 keeps TearDown
  // from closing it again.
  close(pipeFds[1]);
  pipeFds[1] = -1;
  second.Poll();
  EXPECT_TRUE(second.InputEnded());
  EXPECT_TRUE(other.QuitRequested());
}

// Requests from a hostile or careless driver: every one is answered, none throws or hangs.
TEST_F(AutomationTest, FieldsOfTheWrongTypeGetAnErrorReply) {
  struct Case {
    json request;
    std::string error;
  };
  // 1e308 is a valid JSON number but far above the largest float, about 3.4e38, and above the
  // limit of 600000 ms, so it is refused before it could be narrowed to a smaller type.
  const Case cases[] = {
      {{{"id", 1}, {"cmd", 5}}, "\"cmd\" is not a text"},
      {{{"id", 2}, {"cmd", nullptr}}, "\"cmd\" is not a text"},
      {{{"id", 3}, {"cmd", {{"a", 1}}}}, "\"cmd\" is not a text"},
      {{{"id", 4}, {"cmd", "tree"}, {"all", "yes"}}, "not true or false: \"all\""},
      {{{"id", 5}, {"cmd", "get"}, {"path", 7}}, "not a text: \"path\""},
      {{{"id", 6}, {"cmd", "wait"}, {"seconds", "1"}}, "\"seconds\" must be a number of 0 or more"},
      {{{"id", 7}, {"cmd", "ping"}, {"mode", {{"ms", 1e308}}}},
       "mode must be \"real\", \"fail\" or {\"ms\": N}, N up to 600000"},
      {{{"id", 8}, {"cmd", "settings"}, {"key", "music"}, {"value", 1e308}},
       "value must be a text or a number in the float range"},
  };
  for (const Case& c : cases) {
    const json reply = One(c.request);
    // A refusal still carries the request's id, so a driver can tell which request failed.
    EXPECT_EQ(reply["id"], c.request["id"]) << c.request;
    EXPECT_EQ(reply["ok"], false) << c.request;
    EXPECT_EQ(reply["error"], c.error) << c.request;
  }
  EXPECT_EQ(One({{"id", 9}, {"cmd", "panels"}})["ok"], true) << "still answering";
}

TEST_F(AutomationTest, ARequestNestedTooDeepIsRefusedWhole) {
  // The nesting sits in the id itself, 10000 levels against a limit of 64. The line is refused as
  // a whole, so the reply has null for the id although "cmd" alone would be valid.
  std::string line = "{\"cmd\":\"panels\",\"id\":";
  for (int i = 0; i < 10000; ++i) line += '[';
  for (int i = 0; i < 10000; ++i) line += ']';
  line += "}\n";
  ASSERT_EQ(write(pipeFds[1], line.data(), line.size()), ssize_t(line.size()));
  clock.Advance(0.1);
  loop.RunFrame();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0],
            (json{{"id", nullptr}, {"ok", false}, {"error", "nested deeper than 64 levels"}}));
}

TEST_F(AutomationTest, AWaitIsCutTo600SecondsAndAQuitEndsItAtOnce) {
  const std::string wait = R"({"id":1,"cmd":"wait","seconds":1e308})"
                           "\n";
  ASSERT_EQ(write(pipeFds[1], wait.data(), wait.size()), ssize_t(wait.size()));
  clock.Advance(0.1);
  loop.RunFrame();
  scene.Tick(599);  // the loop's own frames are short; the scene's time is what a wait counts
  // The wait began in the frame before, so about 599 s have passed for it. The tick of 1.5 s below
  // takes it past 600.
  loop.RunFrame();
  EXPECT_TRUE(out.empty()) << "ended before 600 s";
  scene.Tick(1.5f);
  auto r = Send({{{"id", 2}, {"cmd", "panels"}}});
  // Send asked for one reply and stops at the first frame that brings any. Two replies therefore
  // mean that the wait ended and the request behind it was answered in the same frame.
  ASSERT_EQ(r.size(), 2u) << "the wait did not end at 600 s";
  EXPECT_EQ(r[0], (json{{"id", 1}, {"ok", true}}));
  EXPECT_EQ(r[1]["id"], 2);

  r = Send({{{"id", 3}, {"cmd", "wait"}, {"seconds", 500}},
            {{"id", 4}, {"cmd", "panels"}},
            {{"id", 5}, {"cmd", "quit"}}});
  // Send runs at most 5 s of frames here, so three replies are possible only if the quit cut the
  // 500 s short. The order stays that of the requests: the wait is answered first, then the
  // panels, then the quit.
  ASSERT_EQ(r.size(), 3u) << "the quit did not wait 500 s";
  EXPECT_EQ(r[0], (json{{"id", 3}, {"ok", true}}));
  EXPECT_EQ(r[1]["id"], 4);
  EXPECT_EQ(r[2], (json{{"id", 5}, {"ok", true}}));
  EXPECT_TRUE(loop.QuitRequested());
}

TEST_F(AutomationTest, MissingFieldsAndPathsThatNameNothingGetAnErrorReply) {
  struct Case {
    json request;
    std::string error;
  };
  // A missing field and a wrong one get different texts. An empty path counts as given and names
  // no object, which is why that error ends after "at ". The #7 asks for an eighth button of that
  // name where there are two.
  const Case cases[] = {
      {{{"id", 1}, {"cmd", "click"}}, "missing \"path\""},
      {{{"id", 2}, {"cmd", "get"}}, "missing \"path\""},
      {{{"id", 4}, {"cmd", "screenshot"}}, "missing \"file\""},
      {{{"id", 5}, {"cmd", "settings"}}, "missing \"key\""},
      {{{"id", 6}, {"cmd", "network"}}, "missing \"reachability\""},
      {{{"id", 3}, {"cmd", "lifecycle"}}, "missing \"state\""},
      {{{"id", 7}, {"cmd", "lifecycle"}, {"state", "explode"}}, "unknown state \"explode\""},
      {{{"id", 8}, {"cmd", "wait"}}, "\"seconds\" must be a number of 0 or more"},
      {{{"id", 9}, {"cmd", "click"}, {"path", "NoSuchPanel/NoSuchButton"}},
       "no object at NoSuchPanel/NoSuchButton"},
      {{{"id", 10}, {"cmd", "click"}, {"path", "PairMatchingPanel/playWithBotBtn#7"}},
       "no object at PairMatchingPanel/playWithBotBtn#7"},
      {{{"id", 11}, {"cmd", "tree"}, {"path", ""}}, "no object at "},
      {{{"id", 13}, {"cmd", "type"}, {"path", "LoadingPanel"}, {"text", "x"}}, "no input field"},
  };
  for (const Case& c : cases) {
    const json reply = One(c.request);
    // The whole reply is compared, so a refusal must carry the id, ok and error and nothing else.
    EXPECT_EQ(reply, (json{{"id", c.request["id"]}, {"ok", false}, {"error", c.error}}))
        << c.request;
  }
  // A screenshot below a file, where no folder can be made, fails with the reason.
  const std::string file = std::string(VG_BINARY_DIR) + "/automation_not_a_folder";
  {
    // An ordinary file stands where the screenshot's path needs a folder, so the folder cannot be
    // made.
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(f);
    std::fclose(f);
  }
  const json shot = One({{"id", 14}, {"cmd", "screenshot"}, {"file", file + "/x.png"}});
  EXPECT_EQ(shot["ok"], false);
  // Only the presence of a reason is checked, not its wording.
  EXPECT_FALSE(shot.value("error", std::string()).empty()) << shot;
  std::filesystem::remove(file);
  // A line that is not UTF-8 is refused as an unknown command, with its id.
  const std::string bad = "{\"id\": 15, \"cmd\": \"\xff\xfe\"}\n";
  // Written by hand, because dump() throws on text that is not UTF-8.
  ASSERT_EQ(write(pipeFds[1], bad.data(), bad.size()), ssize_t(bad.size()));
  // The bad line is still unread in the pipe when Send empties out, so its reply comes first and
  // one request yields two answers.
  auto r = Send({{{"id", 16}, {"cmd", "panels"}}});
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0]["ok"], false);
  EXPECT_EQ(r[0]["id"], 15);
  EXPECT_EQ(r[1]["id"], 16) << "still answering";
  EXPECT_TRUE(log.empty()) << "nothing was pressed or typed";
}

TEST_F(AutomationTest, ALineOverTheLimitIsRefusedAtOnceAndTheNextLineIsRead) {
  // 10 MB of a request that would type it all, then a request that must still be answered. The
  // pipe holds far less, so a second thread writes while the loop reads.
  std::string huge =
      R"({"id":1,"cmd":"type","path":"PairMatchingPanel/chatMessageInputField","text":")";
  huge.append(10u << 20, 'x');
  huge += "\"}\n{\"id\":2,\"cmd\":\"panels\"}\n";
  // Set by the writer thread and read by this one, hence atomic.
  std::atomic<bool> written = false;
  std::thread writer([&] {
    std::size_t at = 0;
    while (at < huge.size()) {
      // A write into a pipe may take only part of the data, so the loop goes on from where the
      // last one ended.
      const ssize_t n = write(pipeFds[1], huge.data() + at, huge.size() - at);
      if (n <= 0) break;
      at += std::size_t(n);
    }
    written = true;
  });
  // Real time, since the writer thread does not follow the manual clock; it only keeps a failing
  // test from running for ever.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (out.size() < 2 && std::chrono::steady_clock::now() < deadline) {
    clock.Advance(0.1);
    loop.RunFrame();
    std::this_thread::sleep_for(std::chrono::microseconds(200));  // the writer's turn
  }
  char sink[65536];  // on a failure, the writer is let finish
  // If the loop above gave up early, the writer may be blocked on a full pipe and join would never
  // return. Emptying the pipe lets it finish.
  while (!written && read(pipeFds[0], sink, sizeof sink) > 0) {
  }
  writer.join();
  ASSERT_EQ(out.size(), 2u);
  // The text of 10u << 20 bytes is ten times the limit of 1048576. The line carries id 1, but it
  // is refused without being read as JSON, so the reply has null.
  EXPECT_EQ(out[0],
            (json{{"id", nullptr}, {"ok", false}, {"error", "request longer than 1048576 bytes"}}));
  EXPECT_EQ(out[1]["id"], 2);
  EXPECT_EQ(out[1]["ok"], true);
  EXPECT_EQ(input->Text(), "") << "the refused line was not typed";
}

}  // namespace
}  // namespace vg
