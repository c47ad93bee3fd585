#pragma once
// SdlPainter: the Painter over an SDL renderer. It uploads each Texture once (again when its
// revision changes), makes the rounded and round shapes with Cairo so their edges are smooth, and
// forgets textures whose owners let them go.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/canvas_view.h"
#include "platform/ui/painter.h"

namespace vg {

class SdlPainter final : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void SetView(const CanvasView& view) { view_ = view; }
  // Limits every drawing to this output rectangle, under the widgets' own clips; null removes it.
  void SetDamage(const SDL_Rect* damage);
  const CanvasView& View() const { return view_; }
  // Drops uploads whose textures are gone; the renderer calls it once a drawn frame.
  void Collect();
  std::size_t UploadCount() const { return uploads_.size(); }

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
  };
  SDL_Texture* Uploaded(const TextureRef& texture);
  // A white shape or a picture cut to a shape, at the pixel size it is drawn.
  TextureRef ShapeTexture(int w, int h, ShapeStyle shape);
  TextureRef MaskedTexture(const TextureRef& picture, const Rect& source, int w, int h,
                           ShapeStyle shape);
  void Blit(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, Color modulate);

  SDL_Renderer* renderer_;
  CanvasView view_;
  bool clipped_ = false;
  SDL_Rect clip_{};
  bool damaged_ = false;
  SDL_Rect damage_{};
  std::unordered_map<const Texture*, Upload> uploads_;
  // Generated textures by what they show; kept while drawn, trimmed in Collect().
  struct Generated {
    TextureRef texture;
    std::weak_ptr<const Texture> source;
    std::uint64_t lastUse = 0;
  };
  std::unordered_map<std::string, Generated> generated_;
  std::uint64_t frame_ = 0;
};

}  // namespace vg
