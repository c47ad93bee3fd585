/*
 * Lays out and draws text, caching the rendered result between paints. The setters only record
 * values and call Changed(); the work happens in Paint, which gathers them into a TextRequest
 * through Request() and Style() and renders again when that request differs from the last one.
 * PreferredSize builds its request the same way, so measuring and drawing share one style.
 */
#include "platform/ui/label.h"

#include <pango/pango.h>

#include "platform/scene/game_object.h"
#include "platform/ui/text_size.h"

namespace vg {
namespace {

// Reports whether the value changed, so a setter can skip Changed() for an equal one.
template <class T>
bool Assign(T& field, T value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

float Fraction(HAlign a) {
  return a == HAlign::Left ? 0 : a == HAlign::Center ? 0.5f : 1;
}
float Fraction(VAlign a) {
  return a == VAlign::Top ? 0 : a == VAlign::Middle ? 0.5f : 1;
}

}  // namespace

void Label::SetText(std::string text) {
  // The single | is deliberate: || would skip the second Assign once the first returned true,
  // leaving richText_ out of step with the text.
  if (Assign(text_, std::move(text)) | Assign(richText_, false)) Changed();
}
void Label::SetText(const Markup& text) {
  if (Assign(text_, text.Tagged()) | Assign(richText_, true)) Changed();
}
void Label::SetFont(const FontHandle& font) {
  if (font && Assign(font_, font)) Changed();
}
void Label::SetFontSize(float size) {
  if (Assign(size_, size)) Changed();
}
void Label::SetAlignment(HAlign horizontal, VAlign vertical) {
  if (Assign(align_, horizontal) | Assign(valign_, vertical)) Changed();
}
void Label::SetWrap(bool wrap) {
  if (Assign(wrap_, wrap)) Changed();
}
void Label::SetKeepsEndInView(bool on) {
  if (Assign(keepsEnd_, on)) Changed();
}

float Label::DrawnFontSize() const {
  return DrawnTextSize(size_, Growth());
}

float Label::Growth() const {
  // Read afresh for every request, so a new text size factor changes the request and makes the
  // next Paint render again.
  return followsTextSize_ ? TextSize::Of(GetScene()).Factor() : 1;
}

void Label::SetFollowsTextSize(bool on) {
  if (Assign(followsTextSize_, on)) Changed();
}

TextStyle Label::Style() const {
  TextStyle s;
  s.font = font_;
  s.size = size_;
  s.growth = Growth();
  const Color c = GetColor();
  s.color = Color{c.r, c.g, c.b, 1};  // alpha is a drawing matter; a fade never re-lays the text
  s.align = align_;
  s.wrap = wrap_;
  s.richText = richText_;
  return s;
}

TextRequest Label::Request(float width, float scale) const {
  TextRequest r;
  r.text = text_;
  r.style = Style();
  // A width of 0 stands for an unwrapped line; Paint tests drawn_.width for this when it places
  // the text.
  r.width = wrap_ ? width : 0;
  r.scale = scale;
  return r;
}

Vec2 Label::PreferredSize(float width) {
  // Falls back from the given width to the rectangle's own size, then to the laid-out box if that
  // size is not positive, as it can be on a stretched axis.
  if (width <= 0) width = Object().Rect().Size().x;
  if (width <= 0) width = ViewOf(Object()).local.w;
  // Measured from the layout alone: rasterising a texture only to read its size kept a picture of
  // every measured text (whole pages of the information panels) in memory from the start.
  const LayoutPtr layout = TextEngine::Instance().CreateLayout(Request(width, 1));
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
  return Vec2{float(logical.width), float(logical.height)};
}

std::optional<Label::Drawn> Label::LastDrawn() const {
  if (!rendered_) return std::nullopt;
  return Drawn{drawnRect_, drawnInk_, rendered_->cut};
}

void Label::OnDisable() {
  Graphic::OnDisable();
  // Also makes LastDrawn() return nothing until the label is painted again.
  rendered_.reset();
}

void Label::Paint(Painter& painter, const NodeView& view) {
  const Color color = DrawColor(view);
  if (text_.empty() || color.a <= 0) return;
  TextRequest request = Request(view.local.w, painter.PixelScale());
  // A zero box width lifts the width limit for a line that keeps its end in view, so its full
  // width is known below and the overflow can be shifted out on the left.
  request.boxWidth = keepsEnd_ && !wrap_ ? 0 : view.local.w;
  request.boxHeight = view.local.h;
  // Position, tint and alpha are not part of the request, so a moving or fading label keeps its
  // texture.
  if (!rendered_ || !(request == drawn_)) {
    rendered_ = TextEngine::Instance().Render(request);
    drawn_ = std::move(request);
  }
  const RenderedText& t = *rendered_;
  if (!t.texture) return;
  const Rect& box = view.local;
  Vec2 origin;
  // A wrapped layout is as wide as the box and aligns its lines itself; a single line is placed.
  const bool showEnd = keepsEnd_ && drawn_.width <= 0 && t.logical.w > box.w;
  // In a 300 wide box at x = 0, a 500 wide line that shows its end starts at -200, so its right
  // edge meets 300; a centred 100 wide line starts at (300 - 100) * 0.5 = 100. Subtracting
  // logical.x cancels the layout's own offset.
  origin.x = drawn_.width > 0 ? box.x
             : showEnd        ? box.x + box.w - t.logical.w - t.logical.x
                              : box.x + (box.w - t.logical.w) * Fraction(align_) - t.logical.x;
  origin.y = box.y + (box.h - t.logical.h) * Fraction(valign_) - t.logical.y;
  const Rect dst{origin.x + t.bounds.x, origin.y + t.bounds.y, t.bounds.w, t.bounds.h};
  drawnRect_ = view.toCanvas.Apply(
      Rect{origin.x + t.logical.x, origin.y + t.logical.y, t.logical.w, t.logical.h});
  drawnInk_ = view.toCanvas.Apply(Rect{origin.x + t.ink.x, origin.y + t.ink.y, t.ink.w, t.ink.h});
  const Rect source{0, 0, float(t.texture->width), float(t.texture->height)};
  // The text's colours are in the texture; only tints and alpha are applied here.
  Color modulate = Multiply(StateTint(), view.tint);
  // DrawColor() has the alpha to draw with, so it replaces the one the tint product gives.
  modulate.a = color.a;
  painter.DrawTexture(t.texture, source, view.toCanvas.Apply(dst), modulate, ShapeStyle{});
}

}  // namespace vg
