#pragma once
// SdlPainter: the Painter over an SDL renderer. It uploads each Texture once (again when its
// revision changes), makes the rounded and round shapes with Cairo so their edges are smooth, and
// forgets textures whose owners let them go.
//
// A shape costs little whatever its size: a rounded rectangle is drawn in nine pieces from one
// small texture of its corners, which every rounded rectangle of that radius shares, and a large
// circle is filled span by span without a texture, so a growing circle does not make one for
// every size it passes through. Generated textures live only in the output.
//
// What a hidden panel showed stays in the output within a fixed budget, so that switching back
// makes nothing again: cutting a picture to a shape, or making one drawn on demand, costs
// milliseconds.
//
// Its definitions are split by duty: the drawing in sdl_painter.cpp, the texture cache in
// texture_cache.cpp, the shapes in shape_textures.cpp.
#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/canvas_view.h"
#include "platform/ui/painter.h"

namespace vg {

class SdlPainter final : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void SetView(const CanvasView& view) { view_ = view; }
  // The pixels SDL's software renderer draws into, when it does (the offscreen surface, the
  // window's surface); null otherwise. With it, a modulated picture drawn at its own size is
  // blended straight into them (see BlendUnscaled).
  void SetSurface(SDL_Surface* surface);
  // Limits every drawing to this output rectangle, under the widgets' own clips; null removes it.
  void SetDamage(const SDL_Rect* damage);
  const CanvasView& View() const { return view_; }
  // What the frame on screen shows: these keep their uploads and generated shapes through the
  // next Collect even when the frame repainted only part of the output.
  void KeepTexture(const TextureRef& texture, const Rect& source, const Rect& rect,
                   ShapeStyle shape);
  void KeepFill(const Rect& rect, ShapeStyle shape);
  // Drops the textures whose pictures are gone and the white shapes the frame on screen does not
  // show. Of the uploads and cut pictures it does not show (those of hidden panels), it keeps the
  // most recently shown within OFFSCREEN_BUDGET and drops the rest; the renderer calls it once a
  // drawn frame, after the Keep calls for that frame.
  void Collect();
  // The bytes of off-screen textures kept. A whole session against the bot hides 5.8 MB of them in
  // all, but what a switch back shows again (the players' pictures cut to the sizes of the panels
  // they move through, 12-90 KB each; a round result's 256 x 256 picture, 256 KB; the panels'
  // texts) fits in 1.5 MB: there only two of the session's pictures are made a second time, and
  // a larger budget spares almost nothing more (1 MB uploads 9 more texts again, 3 MB 2 fewer).
  static constexpr std::size_t OFFSCREEN_BUDGET = 3 << 19;
  std::size_t OffscreenBytes() const { return offscreenBytes_; }
  std::size_t UploadCount() const { return uploads_.size() + generated_.size(); }
  // Shapes and cut pictures generated since the painter was made: what drawing costs in textures.
  std::uint64_t GeneratedCount() const { return generatedMade_; }

  float PixelScale() const override { return view_.scale; }
  void SetClip(const Rect* clip) override;
  void Fill(const Rect& rect, Color color, ShapeStyle shape) override;
  void DrawTexture(const TextureRef& texture, const Rect& source, const Rect& rect, Color modulate,
                   ShapeStyle shape) override;
  void DrawLine(Vec2 from, Vec2 to, float width, Color color) override;

 private:
  struct Upload {
    std::weak_ptr<const Texture> owner;
    std::uint64_t revision = 0;
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUse = 0;
    std::size_t bytes = 0;
    bool opaque = false;  // drawn unblended unless it fades
  };
  // A generated texture: a white shape (no picture) or a picture cut to a shape, at a pixel size.
  struct GeneratedKey {
    const Texture* picture = nullptr;
    std::uint64_t revision = 0;
    int w = 0, h = 0;
    Shape shape = Shape::Rect;
    long radius4 = 0;
    float sx = 0, sy = 0, sw = 0, sh = 0;
    friend bool operator==(const GeneratedKey&, const GeneratedKey&) = default;
  };
  struct GeneratedHash {
    std::size_t operator()(const GeneratedKey& k) const;
  };
  // How a shaped fill of w x h output pixels is drawn.
  struct FillPlan {
    enum class How { Whole, NinePieces, Spans } how = How::Whole;
    GeneratedKey key;  // the white shape it draws from, but for Spans
    int corner = 0;    // NinePieces: the side of a corner piece
  };
  FillPlan PlanFill(int w, int h, ShapeStyle shape) const;  // radius in output pixels
  // The key of a shaped drawing, or false when the drawing is plain.
  bool ShapedKey(const TextureRef& picture, const Rect& source, const Rect& rect, ShapeStyle shape,
                 GeneratedKey& key) const;
  void Keep(const GeneratedKey& key);
  Upload* Uploaded(const TextureRef& texture);
  // A texture of the picture's w x h RGBA pixels; `opaque` says whether all of them are.
  SDL_Texture* MakeTexture(const std::uint8_t* rgba, int w, int h, bool& opaque);
  // A texture of w x h that `draw` paints with Cairo. With the software output Cairo paints
  // straight into the texture's pixels; otherwise through a surface freed after the upload.
  SDL_Texture* DrawnTexture(int w, int h, SDL_ScaleMode mode,
                            const std::function<void(cairo_t*)>& draw);
  // The white shape of the key, made and kept while drawn.
  SDL_Texture* ShapeTexture(const GeneratedKey& key, SDL_ScaleMode mode);
  // A picture cut to a shape, at the pixel size it is drawn.
  SDL_Texture* MaskedTexture(const TextureRef& picture, const Rect& source, int w, int h,
                             ShapeStyle shape);
  static Uint8 Byte(float v);  // a colour channel of 0..1 as 0..255
  void Blit(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, Color modulate);
  // Rectangles of one colour, blended when it is not opaque.
  void FillSolid(const SDL_FRect* rects, int count, Color color);
  // The picture's pixels blended into the surface at x, y, unscaled, cut to the clip, modulated
  // with the same arithmetic as SDL's blitter. Texts are such pictures, most of their pixels
  // transparent: SDL's blitter for a modulated picture (a fading or tinted text) works through
  // every one of them, this skips them. False when it does not apply: no surface, or nothing to
  // modulate, which SDL's blitter for plain blending does as fast.
  bool BlendUnscaled(const Texture& picture, const SDL_Rect& source, int x, int y, Color modulate);
  // A large circle of w x h output pixels at x, y, span by span.
  void FillCircle(int x, int y, int w, int h, Color color);

  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Surface* surface_ = nullptr;
  CanvasView view_;
  bool clipped_ = false;
  SDL_Rect clip_{};
  bool damaged_ = false;
  SDL_Rect damage_{};
  using Uploads = std::unordered_map<const Texture*, Upload>;
  Uploads uploads_;
  // Generated textures by what they show, held only in the output; kept while drawn, trimmed in
  // Collect().
  struct Generated {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<const Texture> source;
    std::uint64_t lastUse = 0;
  };
  using Generations = std::unordered_map<GeneratedKey, Generated, GeneratedHash>;
  Generations generated_;
  // Collect's list of the textures not shown, kept between frames so a frame allocates nothing.
  struct Hidden {
    std::uint64_t lastUse = 0;
    std::size_t bytes = 0;
    bool isUpload = false;
    Uploads::iterator upload;
    Generations::iterator generated;
  };
  std::vector<Hidden> hidden_;
  std::size_t offscreenBytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t generatedMade_ = 0;
};

}  // namespace vg
