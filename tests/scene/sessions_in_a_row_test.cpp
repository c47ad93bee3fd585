// The whole scene over sessions in a row: one recorded session against the bot (what the reference
// server sent, bot_session.jsonl, recorded by bench/app/player_feel.js --record) played into it
// three times over, so that every session shows exactly the same.
#include <gtest/gtest.h>

#include "tests/support/recorded_session.h"
#include "tests/support/scene_fixture.h"

namespace vg::testing {
namespace {

std::size_t CountObjects(const GameObject& o) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < o.ChildCount(); ++i) n += CountObjects(o.Child(i));
  return n;
}

struct SessionsInARow : SceneFixture {
  std::vector<RecordedEvent> events =
      ReadRecordedSession(std::string(VG_SOURCE_DIR) + "/tests/scene/bot_session.jsonl");

  // Each event at its time, frames of a sixtieth of a second between them, then two seconds.
  // True when the session went through the gameplay screen.
  bool Play() {
    double ms = 0;
    bool played = false;
    for (const RecordedEvent& e : events) {
      for (; ms < e.ms; ms += 1000.0 / 60) Frames(1);
      Event(e.name, e.payload);
      played = played || PanelShown(UIPanelEnum::GamePlayPanel);
    }
    Seconds(2);
    return played;
  }
};

// What a session builds (chat lines, board marks, letters, markers on the ring, history rows)
// goes with it, or the next one replaces it: the same session again leaves the same scene.
TEST_F(SessionsInARow, TheSameSessionAgainLeavesTheSceneWithTheSameObjects) {
  ASSERT_GT(events.size(), 100u);
  for (const std::string& path : PicturesNamedIn(events))
    web->AddPicture(NetworkConstants::PROFILE_PIC_BASE_URL + path, 64, 64);
  Start();
  std::vector<std::size_t> objects;
  for (int session = 0; session < 3; ++session) {
    ASSERT_TRUE(Play()) << "session " << session + 1 << " was not played";
    ASSERT_TRUE(PanelShown(UIPanelEnum::GameOverResultOnlineOpponentBotPanel))
        << "session " << session + 1 << " did not reach its game over";
    objects.push_back(CountObjects(scene->Root()));
  }
  EXPECT_EQ(objects[1], objects[0]);
  EXPECT_EQ(objects[2], objects[1]);
}

}  // namespace
}  // namespace vg::testing
