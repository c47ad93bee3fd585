#include "scene/like_button.h"

#include "platform/ui/selectable.h"
#include "scene/theme.h"
#include "screens/matched_partner_like_handler.h"

namespace vg::kit {
namespace {

// Keeps one object's active flag on another's, checked every frame from the common parent.
class ShowWith : public Component {
 public:
  GameObject* source = nullptr;
  GameObject* target = nullptr;

 protected:
  void OnEnable() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow() {
    if (!source || !target) return;
    const bool shown = source->ActiveInHierarchy();
    if (target->ActiveSelf() != shown) target->SetActive(shown);
  }
};

}  // namespace

MatchedPartnerLikeHandler& LikeButton(GameObject& parent, const Place& place, std::string name) {
  GameObject& o = Node(parent, std::move(name), place);
  // A round ground under the heart, so it reads on a picture of any colour.
  Box(o, "Ground", Fill(), theme::SURFACE, Shape::Circle).SetColorAlpha(0.85f);
  GameObject& heart = Node(o, "Heart", Fill(place.size.x * 0.16f));
  auto& image = heart.AddComponent<Image>();
  image.SetPreserveAspect(true);
  auto& button = o.AddComponent<Button>();
  button.SetTargetGraphic(&image);
  // A liked heart cannot be pressed again, yet it must look liked, not greyed out.
  SelectableColors colors = button.Colors();
  colors.disabled = colors.normal;
  button.SetColors(colors);
  auto& handler = o.AddComponent<MatchedPartnerLikeHandler>();
  handler.likeMatchedPartnerBtnImage = &image;
  handler.likeMatchedPartnerBtn = &button;
  button.onClick.AddListener([&handler] { handler.OnLikeBtnClick(); });
  return handler;
}

MatchedPartnerLikeHandler& LikeButtonShownWith(GameObject& parent, const Place& place,
                                               GameObject& shownWith, std::string name) {
  MatchedPartnerLikeHandler& handler = LikeButton(parent, place, std::move(name));
  handler.Object().SetActive(false);
  auto& follow = parent.AddComponent<ShowWith>();
  follow.source = &shownWith;
  follow.target = &handler.Object();
  return handler;
}

}  // namespace vg::kit
