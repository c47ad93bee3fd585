#pragma once
// The contrast of every drawn text against what lies behind it, read from two frames of the same
// screen: one with every label hidden (what lies behind the texts) and one as it is. The pixels of
// a text are those where the frame as it is shows the text's own colour (its label's colour or a
// colour tag's, with its tints and its fade over what lies behind); each is compared with the
// pixel behind it by WCAG 2's contrast ratio. The ratio reported for a text is its 10th
// percentile, so a few pixels of an antialiased edge over a busy picture do not decide.
//
// Texts that WCAG leaves out are left out here: a disabled button's caption, and emoji shown as
// pictures. Texts whose pixels show no colour of theirs (an emoji in a line of text) have none.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/rich_text.h"
#include "platform/ui/button.h"
#include "tests/support/colour_vision.h"
#include "tests/support/text_audit.h"

namespace vg::testing {

struct TextContrast {
  const Label* label;
  std::string path;
  double ratio;  // 10th percentile over the text's pixels
};

// The relative luminance of an sRGB colour, 0..1 channels.
inline double LuminanceOf(double r, double g, double b) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

// Whether a caption belongs to a button that is not interactable.
inline bool OnADisabledButton(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->Parent())
    if (const auto* b = p->GetComponent<Button>()) return !b->Interactable();
  return false;
}

// The colours a label's text is drawn in: its own, and those its colour tags name.
inline std::vector<Color> TextColours(const Label& label) {
  std::vector<Color> colours{label.GetColor()};
  if (!label.RichText()) return colours;
  for (const StyleSpan& s : ParseRichText(label.Text(), label.FontSize()).spans)
    if (s.kind == StyleSpan::Kind::Color) colours.push_back(Color::Hex(s.rgb));
  return colours;
}

// `behind` and `drawn` are RGBA32 frames of the canvas at 1080 x 1920 (one pixel a canvas unit).
inline std::vector<TextContrast> MeasureContrast(GameObject& root, SDL_Surface* behind,
                                                 SDL_Surface* drawn) {
  std::vector<TextContrast> out;
  auto pixel = [](SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  };
  for (const DrawnText& t : DrawnTexts(root)) {
    const GameObject& o = t.label->Object();
    if (OnADisabledButton(o)) continue;
    const NodeView v = ViewOf(o);
    const Color state = t.label->StateTint();
    const float alpha = t.label->GetColor().a * v.alpha;
    const std::vector<Color> colours = TextColours(*t.label);
    std::vector<double> ratios;
    const int x0 = std::max(0, int(t.rect.x)), y0 = std::max(0, int(t.rect.y));
    const int x1 = std::min(drawn->w, int(std::ceil(t.rect.x + t.rect.w)));
    const int y1 = std::min(drawn->h, int(std::ceil(t.rect.y + t.rect.h)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Uint8* b = pixel(behind, x, y);
        const Uint8* d = pixel(drawn, x, y);
        for (const Color& c : colours) {
          // The text's colour as drawn over this pixel: tinted, and faded over what is behind.
          double e[3];
          const double tint[3] = {c.r * state.r * v.tint.r, c.g * state.g * v.tint.g,
                                  c.b * state.b * v.tint.b};
          for (int k = 0; k < 3; ++k) e[k] = tint[k] * alpha + b[k] / 255.0 * (1 - alpha);
          bool core = true, differs = false;
          for (int k = 0; k < 3; ++k) {
            core = core && std::abs(d[k] / 255.0 - e[k]) < 0.08;
            differs = differs || std::abs(int(d[k]) - int(b[k])) > 20;
          }
          if (!core || !differs) continue;
          ratios.push_back(Contrast(LuminanceOf(e[0], e[1], e[2]),
                                    LuminanceOf(b[0] / 255.0, b[1] / 255.0, b[2] / 255.0)));
          break;
        }
      }
    if (ratios.empty()) continue;
    std::sort(ratios.begin(), ratios.end());
    out.push_back({t.label, o.Path(), ratios[ratios.size() / 10]});
  }
  return out;
}

// Hides every label of the scene while `draw` runs (to draw what lies behind them), then shows
// them as they were.
inline void WithoutTexts(GameObject& sceneRoot, const std::function<void()>& draw) {
  std::vector<std::pair<Label*, float>> hidden;
  std::vector<GameObject*> queue{&sceneRoot};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    GameObject& o = *queue[i];
    if (auto* l = o.GetComponent<Label>()) {
      hidden.emplace_back(l, l->GetColor().a);
      l->SetColorAlpha(0);
    }
    for (std::size_t c = 0; c < o.ChildCount(); ++c) queue.push_back(&o.Child(c));
  }
  draw();
  for (auto& [label, a] : hidden) label->SetColorAlpha(a);
}

}  // namespace vg::testing
