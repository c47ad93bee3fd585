#pragma once
// The building blocks the panel builders lay screens out with. Positions are given from the top
// centre of the parent: x to the right of its centre line, y down from its top edge, each naming
// the centre of the new object.
#include <string>

#include "core/enums.h"
#include "platform/scene/game_object.h"
#include "platform/text/font.h"
#include "platform/text/text_engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/key_shortcuts.h"
#include "platform/ui/label.h"
#include "platform/ui/painter.h"

namespace vg::kit {

struct Place {
  Vec2 anchorMin{0.5f, 0};
  Vec2 anchorMax{0.5f, 0};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100, 100};
};

// Centre at (x, y) from the parent's top centre, w x h.
Place At(float x, float y, float w, float h);
// Centre at (x, y) from the parent's centre (y down), w x h: anchored position = local position.
Place FromCentre(float x, float y, float w, float h);
// The whole parent, inset on every side.
Place Fill(float inset = 0);

GameObject& Node(GameObject& parent, std::string name, const Place& place);

struct TextLook {
  float size = 44;
  Color color{1, 1, 1, 1};
  FontHandle font = FontHandle::LatinRegular();
  HAlign align = HAlign::Center;
  bool wrap = true;
  // Shown as a picture (an emoji as an icon, the product's name as its logo): keeps its size
  // whatever the player's text size.
  bool picture = false;
};
TextLook Body();
TextLook Bold(float size);
TextLook Icon(float size);  // an emoji as a picture
TextLook Logo(float size);  // the product's name, bold

// A std::string is shown as typed; a Markup has its tags read.
Label& Text(GameObject& parent, std::string name, const Place& place, std::string text,
            const TextLook& look);
Label& Text(GameObject& parent, std::string name, const Place& place, const Markup& text,
            const TextLook& look);
Image& Box(GameObject& parent, std::string name, const Place& place, Color color,
           Shape shape = Shape::Rect, float radius = 0);
RawImage& Picture(GameObject& parent, std::string name, const Place& place,
                  Shape shape = Shape::Circle);

struct ButtonLook {
  Color fill;
  TextLook caption;
};
ButtonLook Primary();    // filled with the accent colour
ButtonLook Secondary();  // a raised surface
// A rounded button with a caption label as its child, named captionName.
Button& TextButton(GameObject& parent, std::string name, const Place& place, std::string caption,
                   std::string captionName, const ButtonLook& look);
// "Exit Game" as a text link, the quieter choice under a screen's main button: a caption on a
// transparent button, and a line under it where `underline` asks for one. The caption and the
// line are placed inside the button.
Button& ExitGameLink(GameObject& parent, const Place& place, const Place& captionPlace,
                     const Place& linePlace, Label*& caption, Label** underline);

// The keys of a screen or an overlay (platform/ui/key_shortcuts.h): the object's shortcuts, made on
// first use. An overlay's close button goes on its Escape.
KeyShortcuts& Keys(GameObject& object);

// A panel root: covers the canvas, named by its key, inactive until the panel manager shows it.
GameObject& PanelRoot(GameObject& canvas, UIPanelEnum key);
// The full-screen background of a screen, or the dimmed backdrop of an overlay (it also keeps
// presses from the screens below).
void ScreenBackground(GameObject& root);
void OverlayBackdrop(GameObject& root);
// The card of a small overlay: the dimmed backdrop, a rounded card of that height in the middle of
// the screen, and an icon at its top. Texts go from y = 330 down.
GameObject& OverlayCard(GameObject& root, const char* icon, float height,
                        float centreY = CANVAS_HEIGHT / 2);

}  // namespace vg::kit
