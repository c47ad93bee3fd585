#pragma once
// A drawn frame as a list of what was painted, so that the next frame can repaint only where the
// two differ.
//
// Recording paints the tree into a DisplayList instead of pixels; Damage compares two lists and
// answers the output pixels whose colour can differ: the old and new bounds of every item that
// changed, appeared, vanished or moved in the order. A pixel outside them is covered by the same
// items in the same order in both frames, so it keeps its colour; repainting only the damage is
// therefore identical to a full redraw.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/canvas_view.h"
#include "platform/ui/painter.h"

namespace vg {

struct DrawItem {
  enum class Kind : std::uint8_t { Fill, Texture, Line };
  Kind kind = Kind::Fill;
  TextureRef texture;
  std::uint64_t revision = 0;
  Rect source, rect;
  Color color;
  ShapeStyle shape;
  Vec2 from, to;
  float width = 0;
  bool clipped = false;
  Rect clip;
  SDL_Rect bounds{};    // output pixels it may touch, within its clip
  bool scaled = false;  // resampled: only drawn whole gives the same pixels

  bool SameAs(const DrawItem& o) const;
};

using DisplayList = std::vector<DrawItem>;

class RecordingPainter final : public Painter {
 public:
  RecordingPainter(const CanvasView& view, DisplayList& list) : view_(view), list_(list) {}
  float PixelScale() const override { return view_.scale; }
  void SetClip(const Rect* clip) override;
  void Fill(const Rect& rect, Color color, ShapeStyle shape) override;
  void DrawTexture(const TextureRef& texture, const Rect& source, const Rect& rect, Color modulate,
                   ShapeStyle shape) override;
  void DrawLine(Vec2 from, Vec2 to, float width, Color color) override;

 private:
  DrawItem& Add(DrawItem::Kind kind, const Rect& outputBounds);
  CanvasView view_;
  DisplayList& list_;
  bool clipped_ = false;
  Rect clip_;
};

// Replays the item onto a painter (whose clip the caller has limited to the damage).
void Replay(const DrawItem& item, Painter& painter);

// The pixel clip a painter sets for a canvas clip rectangle.
SDL_Rect ClipPixels(const CanvasView& view, const Rect& clip);

// The rectangles to repaint, in output pixels, at most `most` of them, none overlapping another;
// empty when the lists draw the same. Each rectangle is widened to the whole of every resampled
// item it cuts.
std::vector<SDL_Rect> Damage(const DisplayList& before, const DisplayList& after, int outputWidth,
                             int outputHeight, std::size_t most = 16);

}  // namespace vg
