#pragma once
// Label: UTF-8 text in a font, size, colour and alignment, wrapped to its rectangle's width.
//
// Rich text (the default) reads the allow-listed tags of platform/text/rich_text.h; text that comes
// from other members is shown with SetRichText(false) so a typed "<size=900%>" shows as typed.
// Text that does not fit the rectangle is cut there with an ellipsis (a line at the width, wrapped
// lines at the height); Text() stays whole. The text is laid out only when its text, style, size
// or the device scale changes; moving, scaling or fading the label reuses the texture. The
// colour's alpha is applied when drawing.
#include <memory>
#include <string>

#include "platform/text/text_engine.h"
#include "platform/ui/graphic.h"

namespace vg {

class Label : public Graphic {
 public:
  // Labels let presses through to what is under them (the button they sit on, for instance).
  Label() : Graphic(false) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  const FontHandle& Font() const { return font_; }
  // An empty handle leaves the font as it is.
  void SetFont(const FontHandle& font);
  float FontSize() const { return size_; }
  void SetFontSize(float size);
  HAlign HorizontalAlignment() const { return align_; }
  VAlign VerticalAlignment() const { return valign_; }
  void SetAlignment(HAlign horizontal, VAlign vertical = VAlign::Middle);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  bool RichText() const { return richText_; }
  void SetRichText(bool rich);

  TextStyle Style() const;
  // The size the text needs, in canvas units: at the rectangle's width when wrapping, or at
  // `width` when given.
  Vec2 PreferredSize(float width = 0);

  void Paint(Painter& painter, const NodeView& view) override;

 private:
  TextRequest Request(float width, float scale) const;

  std::string text_;
  FontHandle font_ = FontHandle::LatinRegular();
  float size_ = 40;
  HAlign align_ = HAlign::Left;
  VAlign valign_ = VAlign::Middle;
  bool wrap_ = true;
  bool richText_ = true;
  TextRequest drawn_;  // what rendered_ was made from
  std::shared_ptr<const RenderedText> rendered_;
};

}  // namespace vg
