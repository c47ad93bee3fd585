// The finding-partner screen: the own picture in the middle of two pulsing circles and a faint
// orbit where the partner's or the bot's marker lands, the search timer, the status line and the
// bot's invitation with its button.
#include "matchmaking/finding_partner_panel_handler.h"
#include "matchmaking/partner_data_manager.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {
namespace {

using namespace kit;

// Slightly larger than the picture ring of 312, so at their starting size the circles show 4 all
// round it.
constexpr float CIRCLE_START_SIZE = 320;
constexpr float MARKER_SIZE = 170;

// A marker: the partner's or the bot's picture in an accent ring, centred on its anchored position.
void BuildMarker(GameObject& root) {
  // The tag is the handler's own constant, so spawned markers can be told from the other objects.
  root.SetTag(FindingPartnerPanelHandler::MARKER_TAG);
  // With anchor and pivot both in the middle, an anchored position of (0, 0) puts the marker
  // exactly on the centre of its parent.
  root.Rect().SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetSize({MARKER_SIZE, MARKER_SIZE});
  Box(root, "Ring", Fill(), theme::ACCENT, Shape::Circle);
  auto& marker = root.AddComponent<PartnerDataManager>();
  // The inset of 9 leaves a picture of 152 and lets the ring show around it.
  marker.ProfilePhoto = &Picture(root, "ProfilePhoto", Fill(9));
}

}  // namespace

void BuildFindingPartnerPanel(PanelContext& panel) {
  GameObject& root = panel.root;
  auto& h = root.AddComponent<FindingPartnerPanelHandler>();
  ScreenBackground(root);

  GameObject& title = Node(root, "VelloraTitleObject", At(0, 180, 960, 120));
  Text(title, "TitleTxt", Fill(), "💗 Vellora Games", Bold(72));
  h.VelloraTitleObject = &title;
  TextLook exLook = Bold(theme::HEADING);
  exLook.color = theme::GOLD;
  h.PlayedWithMatchedPartnerTxt =
      &Text(root, "PlayedWithMatchedPartnerTxt", At(0, 190, 940, 180), "", exLook);
  // This sentence covers the same area as the title, so it starts hidden and the two must not show
  // together.
  h.PlayedWithMatchedPartnerTxt->Object().SetActive(false);

  GameObject& centre = Node(root, "SearchedPartnerCircleTransform", At(0, 840, 900, 900));
  h.SearchedPartnerCircleTransform = &centre;
  auto& orbit =
      Box(centre, "Orbit", FromCentre(0, 0, 1000, 1000), theme::SURFACE_RAISED, Shape::Circle);
  orbit.SetColorAlpha(0.22f);
  orbit.SetRaycastTarget(false);
  // Both circles start alike and stacked; the handler gets the transform and the image of each,
  // for size and for colour.
  for (int i = 1; i <= 2; ++i) {
    auto& circle =
        Box(centre, "SearchingCircle" + std::to_string(i),
            FromCentre(0, 0, CIRCLE_START_SIZE, CIRCLE_START_SIZE), theme::ACCENT, Shape::Circle);
    circle.SetColorAlpha(0.4f);
    circle.SetRaycastTarget(false);
    (i == 1 ? h.SearchingCircle1Transform : h.SearchingCircle2Transform) = &circle.Object();
    (i == 1 ? h.SearchingCircle1Image : h.SearchingCircle2Image) = &circle;
  }
  // Added after the orbit and the circles so that it lies over them; the picture of 290 leaves 11
  // of the ring visible.
  Box(centre, "PictureRing", FromCentre(0, 0, 312, 312), theme::ACCENT, Shape::Circle);
  h.PlayerProfilePicImage = &Picture(centre, "PlayerProfilePicImage", FromCentre(0, 0, 290, 290));
  // No marker exists yet: the handler gets the template and, below, the name for the object it
  // spawns.
  h.PartnerFoundTemplate = Template{"MatchedPartner", BuildMarker};
  h.nameForSpawnedMatchedPartner = "MatchedPartner";

  h.TimerDisplayText = &Text(root, "TimerDisplayText", At(0, 1450, 500, 140), "0:00", Bold(104));
  TextLook msg = Body();
  msg.size = 48;
  h.SearchingMsgTxt =
      &Text(root, "SearchingMsgTxt", At(0, 1580, 960, 120), "Searching for Game Partner...", msg);
  TextLook invite{theme::BODY, theme::TEXT_MUTED};
  h.playWithBotTxt = &Text(root, "playWithBotTxt", At(0, 1680, 960, 80), "", invite);
  h.playWithBotTxt->Object().SetActive(false);
  GameObject& botButton =
      Node(root, "playWithBotButtonObject", At(0, 1790, 620, theme::BUTTON_HEIGHT));
  // The y is measured from the top of the wrapper, so half the button height centres the button in
  // it.
  h.playWithBotBtn = &TextButton(botButton, "playWithBotBtn",
                                 At(0, theme::BUTTON_HEIGHT / 2, 620, theme::BUTTON_HEIGHT),
                                 "Play Now", "playWithBotBtnTxt", Primary());
  h.playWithBotBtn->onClick.AddListener([&h] { h.OnPlayNowWithBotBtnClick(); });
  // Hiding the wrapper hides the button with it; the invitation line above is a separate object
  // and needs its own switch.
  botButton.SetActive(false);
  h.playWithBotButtonObject = &botButton;
}

}  // namespace vg
