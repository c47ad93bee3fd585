#pragma once
// Label: UTF-8 text in a font, size, colour and alignment, wrapped to its rectangle's width.
//
// A std::string is shown as typed; only a Markup (platform/text/markup.h) has its allow-listed tags
// read, and outside text can enter a Markup only escaped, so a member's "<size=900%>" shows as
// typed wherever it is put.
// Text that does not fit the rectangle is cut there with an ellipsis (a line at the width, wrapped
// lines at the height); Text() stays whole. The text is laid out only when its text, style, size
// or the device scale changes; moving, scaling or fading the label reuses the texture. The
// colour's alpha is applied when drawing.
#include <memory>
#include <optional>
#include <string>

#include "platform/text/markup.h"
#include "platform/text/text_engine.h"
#include "platform/ui/graphic.h"

namespace vg {

class Label : public Graphic {
 public:
  // Labels let presses through to what is under them (the button they sit on, for instance).
  Label() : Graphic(false) {}

  // The text as set: for a Markup its tagged form, escapes included.
  const std::string& Text() const { return text_; }
  // Shown exactly as given.
  void SetText(std::string text);
  // Tags read.
  void SetText(const Markup& text);
  const FontHandle& Font() const { return font_; }
  // An empty handle leaves the font as it is.
  void SetFont(const FontHandle& font);
  float FontSize() const { return size_; }
  void SetFontSize(float size);
  // The size the text is drawn at: DrawnTextSize() of its own size at the player's text size
  // (platform/ui/text_size.h), which every measure and drawing of the label uses.
  float DrawnFontSize() const;
  // On by default; off for a label that shows a picture, not a text: an emoji as an icon, the
  // product's name as its logo.
  bool FollowsTextSize() const { return followsTextSize_; }
  void SetFollowsTextSize(bool on);
  HAlign HorizontalAlignment() const { return align_; }
  VAlign VerticalAlignment() const { return valign_; }
  void SetAlignment(HAlign horizontal, VAlign vertical = VAlign::Middle);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  // The text was set as a Markup.
  bool RichText() const { return richText_; }
  // A line wider than the box shows its end instead of being cut with an ellipsis: what a text
  // field shows while the caret is at the end. A RectMask on the object cuts off its start.
  void SetKeepsEndInView(bool on);

  TextStyle Style() const;
  // The size the text needs, in canvas units: at the rectangle's width when wrapping, or at
  // `width` when given.
  Vec2 PreferredSize(float width = 0);

  void Paint(Painter& painter, const NodeView& view) override;

  // What the last drawing showed, on the canvas: the text's line boxes and what its glyphs cover,
  // and whether the text had to be cut to fit its box (an ellipsis, or a word broken inside).
  // Nothing before a drawing.
  struct Drawn {
    Rect canvasRect;
    Rect ink;
    bool cut = false;
  };
  std::optional<Drawn> LastDrawn() const;

 protected:
  // A hidden label lets its texture go (the text cache may keep it for a while): a panel that is
  // not shown holds no pictures of its texts.
  void OnDisable() override;

 private:
  TextRequest Request(float width, float scale) const;
  float Growth() const;

  std::string text_;
  FontHandle font_ = FontHandle::LatinRegular();
  float size_ = 40;
  HAlign align_ = HAlign::Left;
  VAlign valign_ = VAlign::Middle;
  bool wrap_ = true;
  bool richText_ = false;
  bool followsTextSize_ = true;
  bool keepsEnd_ = false;
  TextRequest drawn_;  // what rendered_ was made from
  std::shared_ptr<const RenderedText> rendered_;
  Rect drawnRect_, drawnInk_;
};

}  // namespace vg
