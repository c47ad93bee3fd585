#include "matchmaking/auto_scroll.h"

#include "core/action_manager.h"
#include "platform/anim/motion.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_walk.h"

namespace vg {
namespace {

Rect ParentRect(const GameObject& o) {
  return o.Parent() ? ViewOf(*o.Parent()).local : Rect{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
}

}  // namespace

void AutoScroll::Awake() {
  if (!thisObjectRectTransform) thisObjectRectTransform = &Object();
  thisObjectInitialPosition = LocalPosition();
}

void AutoScroll::OnEnable() {
  auto& a = ActionManager::Get();
  Subscribe<&AutoScroll::GetParametersAndStartScrolling>(a.OnStartSearchingPartnerScrolling);
  Subscribe<&AutoScroll::StopSearchingPartnerScrolling>(a.OnStopScrollSearchingPartner);
}

void AutoScroll::GetParametersAndStartScrolling(float speed, float target, float start) {
  log::TraceIf(isLogsEnable, "AutoScroll", "-> start scrolling");
  scrollSpeed = speed;
  targetPositionToReach = target;
  startPositionToBegin = start;
  startScrolling = true;
}

Vec2 AutoScroll::LocalPosition() const {
  const GameObject& o = *thisObjectRectTransform;
  const Vec2 p = o.Rect().LocalPosition(ParentRect(o));
  return {p.x, -p.y};
}

void AutoScroll::SetLocalPosition(Vec2 position) {
  GameObject& o = *thisObjectRectTransform;
  // The anchored position differs from the local position by a constant that the anchors and the
  // pivot fix, so shift it by the difference.
  const Vec2 now = LocalPosition();
  const Vec2 anchored = o.Rect().AnchoredPosition();
  o.Rect().SetAnchoredPosition(
      {anchored.x + position.x - now.x, anchored.y - (position.y - now.y)});
}

void AutoScroll::Update() {
  if (!startScrolling || !thisObjectRectTransform) return;
  // With reduced motion the strip stands still: its pictures show without running past.
  if (Motion::Of(GetScene()).Reduced()) return;
  Vec2 p = LocalPosition();
  p.y += scrollSpeed * GetScene().DeltaTime();
  if (p.y >= targetPositionToReach) p = {p.x, startPositionToBegin};
  SetLocalPosition(p);
}

}  // namespace vg
