#pragma once
// AutoScroll: the strip of pictures that runs through the partner's card while a search is on.
// It moves up at a fixed speed, by the frame's time on every frame (a fixed step would leave some
// frames of a 60 Hz loop without a move, a visible judder), and jumps back to its start position
// once it has reached the target, so a strip whose last picture repeats its first one loops
// without a seam.
//
// Positions are local positions in the engines' sense the screens were designed for: the pivot's
// offset from the parent's centre with y growing upwards (our canvas grows downwards).
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace vg {

class GameObject;

class AutoScroll : public Component {
 public:
  bool isLogsEnable = false;
  // Received with the start of the scrolling.
  float scrollSpeed = 0;                          // canvas units per second
  float targetPositionToReach = 0;                // local y (upwards) at which the strip jumps back
  float startPositionToBegin = 0;                 // local y it jumps back to
  GameObject* thisObjectRectTransform = nullptr;  // the moving rectangle; its own when not set
  Vec2 thisObjectInitialPosition;                 // local position at the first activation
  bool startScrolling = false;

  void GetParametersAndStartScrolling(float speed, float target, float start);
  void StopSearchingPartnerScrolling(bool stop) { startScrolling = !stop; }

  // The moving rectangle's local position, y upwards.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace vg
