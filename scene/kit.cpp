/*
 * Turns short placement and style values into scene objects. A Place from At, FromCentre or Fill
 * goes to Node, which creates the child and applies the rectangle; labels, boxes, pictures and
 * buttons are each a Node with components added. The larger pieces, such as the overlay card, are
 * put together from those. Nothing is kept here between calls: the parent object holds what is
 * made, and callers get a reference to set up further.
 */
#include "scene/kit.h"

#include "scene/theme.h"

namespace vg::kit {

// The anchors and pivot stay at Place's defaults, top centre and middle. At(0, 150, 200, 200)
// therefore covers 50 to 250 below the parent's top edge.
Place At(float x, float y, float w, float h) {
  Place p;
  p.position = {x, y};
  p.size = {w, h};
  return p;
}

Place FromCentre(float x, float y, float w, float h) {
  Place p = At(x, y, w, h);
  p.anchorMin = p.anchorMax = {0.5f, 0.5f};
  return p;
}

Place Fill(float inset) {
  Place p;
  p.anchorMin = {0, 0};
  p.anchorMax = {1, 1};
  // With the anchors on opposite corners, size is the difference from the parent's size. Fill(12)
  // gives -24, so in a parent 620 wide the child is 596 wide.
  p.size = {-2 * inset, -2 * inset};
  return p;
}

GameObject& Node(GameObject& parent, std::string name, const Place& place) {
  GameObject& o = parent.AddChild(std::move(name));
  o.Rect()
      .SetAnchors(place.anchorMin, place.anchorMax)
      .SetPivot(place.pivot)
      .SetAnchoredPosition(place.position)
      .SetSize(place.size);
  return o;
}

TextLook Body() {
  return TextLook{theme::BODY, theme::TEXT, FontHandle::LatinRegular()};
}

TextLook Bold(float size) {
  return TextLook{size, theme::TEXT, FontHandle::LatinBold()};
}

TextLook Icon(float size) {
  TextLook look{size};
  look.picture = true;
  return look;
}

TextLook Logo(float size) {
  TextLook look = Bold(size);
  look.picture = true;
  return look;
}

Label& Text(GameObject& parent, std::string name, const Place& place, std::string text,
            const TextLook& look) {
  auto& label = Node(parent, std::move(name), place).AddComponent<Label>();
  label.SetFont(look.font);
  label.SetFontSize(look.size);
  label.SetColor(look.color);
  label.SetAlignment(look.align, VAlign::Middle);
  label.SetWrap(look.wrap);
  // Pictures are left out of the player's text size setting, so an icon keeps the room its layout
  // gives it.
  label.SetFollowsTextSize(!look.picture);
  label.SetText(std::move(text));
  return label;
}

Label& Text(GameObject& parent, std::string name, const Place& place, const Markup& text,
            const TextLook& look) {
  // The explicit std::string picks the plain overload, which does all the styling; the markup then
  // replaces the empty text.
  Label& label = Text(parent, std::move(name), place, std::string(), look);
  label.SetText(text);
  return label;
}

Image& Box(GameObject& parent, std::string name, const Place& place, Color color, Shape shape,
           float radius) {
  auto& image = Node(parent, std::move(name), place).AddComponent<Image>();
  image.SetColor(color);
  image.SetShape(shape, radius);
  return image;
}

RawImage& Picture(GameObject& parent, std::string name, const Place& place, Shape shape) {
  auto& image = Node(parent, std::move(name), place).AddComponent<RawImage>();
  // Only a rounded rectangle takes the card radius. A caller that wants another radius sets the
  // shape again on the returned image.
  image.SetShape(shape, shape == Shape::RoundedRect ? theme::CARD_RADIUS : 0);
  image.SetPreserveAspect(false);
  return image;
}

ButtonLook Primary() {
  return ButtonLook{theme::ACCENT_STRONG, Bold(theme::BUTTON)};
}

ButtonLook Secondary() {
  return ButtonLook{theme::SURFACE_RAISED, Bold(theme::BUTTON)};
}

Button& TextButton(GameObject& parent, std::string name, const Place& place, std::string caption,
                   std::string captionName, const ButtonLook& look) {
  GameObject& o = Node(parent, std::move(name), place);
  auto& image = o.AddComponent<Image>();
  image.SetColor(look.fill);
  // The radius is capped at half the height, so a button 120 high gets at most 60. This needs a
  // place with a real height, as At gives, not a stretched one.
  image.SetShape(Shape::RoundedRect, std::min(place.size.y / 2, theme::BUTTON_RADIUS));
  auto& button = o.AddComponent<Button>();
  Text(o, std::move(captionName), Fill(12), std::move(caption), look.caption);
  return button;
}

// Repeated calls on one object return the same component, so shortcuts added from several places
// gather in it.
KeyShortcuts& Keys(GameObject& object) {
  if (auto* keys = object.GetComponent<KeyShortcuts>()) return *keys;
  return object.AddComponent<KeyShortcuts>();
}

Button& ExitGameLink(GameObject& parent, const Place& place, const Place& captionPlace,
                     const Place& linePlace, Label*& caption, Label** underline) {
  GameObject& holder = Node(parent, "exitGameBtn", place);
  // Fully transparent: it gives the link an area to press without drawing a ground.
  holder.AddComponent<Image>().SetColor(Color{1, 1, 1, 0});
  Button& button = holder.AddComponent<Button>();
  caption = &Text(holder, "exitGameBtnTxt", captionPlace, "Exit Game",
                  TextLook{theme::BODY, theme::TEXT_MUTED});
  if (underline) {
    TextLook look{theme::BODY, theme::TEXT_MUTED};
    // Keeps the row of underscores on one line.
    look.wrap = false;
    *underline = &Text(holder, "exitGameBtnUnderlineTxt", linePlace, "________", look);
  }
  return button;
}

GameObject& PanelRoot(GameObject& canvas, UIPanelEnum key) {
  GameObject& root = Node(canvas, std::string(ToString(key)), Fill());
  root.SetActive(false);
  return root;
}

void ScreenBackground(GameObject& root) {
  Box(root, "Background", Fill(), theme::BACKGROUND);
  // A soft glow behind the upper half, so the screen is not a flat slab.
  auto& glow =
      Box(root, "BackgroundGlow", At(0, 520, 1500, 1500), theme::BACKGROUND_TOP, Shape::Circle);
  glow.SetColorAlpha(0.35f);
  // The glow is decoration and must not take presses.
  glow.SetRaycastTarget(false);
}

void OverlayBackdrop(GameObject& root) {
  Box(root, "Backdrop", Fill(), theme::SCRIM);
}

// The backdrop is made before the card so that it lies behind it. centreY counts down from the
// root's top: a height of 790 at 1050 covers 655 to 1445.
GameObject& OverlayCard(GameObject& root, const char* icon, float height, float centreY) {
  OverlayBackdrop(root);
  GameObject& card = Box(root, "Card", At(0, centreY, 900, height), theme::SURFACE,
                         Shape::RoundedRect, theme::CARD_RADIUS)
                         .Object();
  Text(card, "Icon", At(0, 150, 200, 200), icon, Icon(140));
  return card;
}

}  // namespace vg::kit
