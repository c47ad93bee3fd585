#pragma once
// MatchedPartnerLikeHandler: the like button, on every screen that shows the partner. It shows
// the like state the coordinator holds and asks the coordinator to change it; a like cannot be
// taken back from here, and against the bot the button shows liked and cannot be pressed.
#include "platform/scene/component.h"

namespace vg {

class Button;
class Image;

class MatchedPartnerLikeHandler : public Component {
 public:
  bool isLogsEnable = false;
  Image* likeMatchedPartnerBtnImage = nullptr;
  Button* likeMatchedPartnerBtn = nullptr;

  // Whether the button shows the liked sprite; setting it also makes a liked button inert.
  bool IsMatchedPlayerLike() const { return isMatchedPlayerLike_; }
  void SetIsMatchedPlayerLike(bool liked);

  void OnLikeBtnClick();
  void UpdateMatchedPlayerLikeState(bool isLiked);

 protected:
  void OnEnable() override;

 private:
  void ShowSprite(bool liked);
  bool isMatchedPlayerLike_ = false;
};

}  // namespace vg
