#pragma once
// The like button for the partner, one call for any screen that shows the partner: a heart that
// shows whether the player likes the partner and, pressed, asks for the like.
//
//   kit::LikeButton(card, kit::At(120, 300, 110, 110));
//
// It takes the like state whenever it becomes active, so a screen needs nothing else.
#include <string>

#include "scene/kit.h"

namespace vg {
class MatchedPartnerLikeHandler;
}

namespace vg::kit {

MatchedPartnerLikeHandler& LikeButton(GameObject& parent, const Place& place,
                                      std::string name = "likeMatchedPartnerBtn");

// The same button, shown only while `shownWith` is shown (the partner's picture, say): for a
// parent that stays up while the partner comes and goes.
MatchedPartnerLikeHandler& LikeButtonShownWith(GameObject& parent, const Place& place,
                                               GameObject& shownWith,
                                               std::string name = "likeMatchedPartnerBtn");

}  // namespace vg::kit
