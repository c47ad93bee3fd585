#pragma once
// RectMask: nothing of the object's subtree is drawn, or can be pressed, outside its rectangle.
// The viewport of a scroll view carries one.
#include "platform/scene/component.h"

namespace vg {

class RectMask final : public Component {};

}  // namespace vg
