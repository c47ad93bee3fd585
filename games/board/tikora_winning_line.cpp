// The winning line of the board: where a pattern's ends lie on the board, and the line drawn
// from one end to the other.
#include "core/action_manager.h"
#include "games/board/tikora_gameplay_section_handler.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/line_renderer.h"

namespace vg {
namespace {

constexpr float LINE_INSET = 45;  // the line stops short of the board's edge by this much

// The line renderer measures y downwards; the board's geometry is worked out with y upwards.
Vec2 ToLine(Vec2 up) {
  return {up.x, -up.y};
}
Vec2 FromLine(Vec2 down) {
  return {down.x, -down.y};
}

}  // namespace

// [SECTION] The winning line

bool TikoraGameplaySectionHandler::WinningLinePoints(const std::string& pattern, Vec2& from,
                                                     Vec2& to) const {
  const Vec2 area =
      tikoraGameplayAreaChildObject ? tikoraGameplayAreaChildObject->Rect().Size() : Vec2{};
  const float a = area.x * 0.5f - LINE_INSET;
  const float b = area.y * 0.5f - LINE_INSET;
  const float d = float(tikoraBoxSize + tikoraSpaceBox);
  struct Line {
    const char* pattern;
    Vec2 from, to;
  };
  const Line lines[] = {
      {"012", {-a, d}, {a, d}},   {"345", {-a, 0}, {a, 0}},  {"678", {-a, -d}, {a, -d}},
      {"036", {-d, b}, {-d, -b}}, {"147", {0, b}, {0, -b}},  {"258", {d, b}, {d, -b}},
      {"048", {-a, b}, {a, -b}},  {"246", {a, b}, {-a, -b}},
  };
  for (const Line& line : lines)
    if (pattern == line.pattern) {
      from = line.from;
      to = line.to;
      return true;
    }
  return false;
}

void TikoraGameplaySectionHandler::DrawLineOnWinningPattern(const std::string& pattern) {
  Trace("-> DrawLineOnWinningPattern " + pattern);
  Vec2 from, to;
  if (winningPatternLineRenderer && WinningLinePoints(pattern, from, to))
    winningPatternLineRenderer->SetPoints(ToLine(from), ToLine(to));
  StartRoutine(AnimateLineDrawing());
}

Routine TikoraGameplaySectionHandler::AnimateLineDrawing() {
  const double start = GetScene().Time();
  const Vec2 s =
      winningPatternLineRenderer ? FromLine(winningPatternLineRenderer->Point(0)) : Vec2{};
  const Vec2 e =
      winningPatternLineRenderer ? FromLine(winningPatternLineRenderer->Point(1)) : Vec2{};
  Vec2 p = s;
  Show(winningPatternLineObject, true);
  for (;;) {
    const Vec2 left = e - p;
    if (left.x * left.x + left.y * left.y < 1e-10f) {
      ActionManager::Get().OnInitiateHapticFeedback.Publish();
      co_return;
    }
    const float t =
        lineDrawingDuration > 0
            ? std::clamp(float((GetScene().Time() - start) / lineDrawingDuration), 0.f, 1.f)
            : 1.f;
    p = s + (e - s) * t;
    if (winningPatternLineRenderer) winningPatternLineRenderer->SetPoints(ToLine(s), ToLine(p));
    co_await NextFrame{};
  }
}

}  // namespace vg
