#include "platform/render/renderer.h"

#include <SDL_image.h>

#include <filesystem>

#include "platform/scene/log.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"

namespace vg {

void PaintTree(GameObject& root, Painter& painter) {
  if (!root.ActiveSelf()) return;
  WalkCanvas(root, RootView(root), [&](GameObject& o, const NodeView& v) {
    if (v.alpha <= 0) return false;  // a faded-out subtree draws nothing
    bool clipSet = false;
    for (const auto& c : o.Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->IsActiveAndEnabled()) continue;
      if (!clipSet) {
        painter.SetClip(v.clipped ? &v.clip : nullptr);
        clipSet = true;
      }
      g->Paint(painter, v);
    }
    return true;
  });
  painter.SetClip(nullptr);
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  if (!r) {
    log::Warn("render", std::string("no renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(r, nullptr));
}

std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(r, s));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), painter_(std::make_unique<SdlPainter>(renderer)) {}

Renderer::~Renderer() {
  painter_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

int Renderer::OutputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Renderer::OutputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

CanvasView Renderer::View() const {
  return CanvasView::Fit(OutputWidth(), OutputHeight());
}

void Renderer::Draw(Scene& scene) {
  // Layout groups settle before anything is measured for drawing.
  LayoutSystem::Of(scene).ApplyAll();
  const CanvasView view = View();
  painter_->SetView(view);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
  // Clearing is a plain fill; the bars are drawn over it only where the canvas does not reach.
  SDL_SetRenderDrawColor(renderer_, byte(background_.r), byte(background_.g), byte(background_.b),
                         255);
  SDL_RenderClear(renderer_);
  const Rect canvas = view.ToOutput(Rect{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT});
  const float w = float(OutputWidth()), h = float(OutputHeight());
  SDL_SetRenderDrawColor(renderer_, byte(bars_.r), byte(bars_.g), byte(bars_.b), 255);
  const SDL_FRect bars[4] = {{0, 0, w, canvas.y},
                             {0, canvas.y + canvas.h, w, h - canvas.y - canvas.h},
                             {0, 0, canvas.x, h},
                             {canvas.x + canvas.w, 0, w - canvas.x - canvas.w, h}};
  for (const SDL_FRect& b : bars)
    if (b.w >= 1 && b.h >= 1) SDL_RenderFillRectF(renderer_, &b);
  PaintTree(scene.Root(), *painter_);
  painter_->Collect();
  drawnRevision_ = scene.VisualRevision();
  invalidated_ = false;
  ++framesDrawn_;
}

bool Renderer::DrawIfChanged(Scene& scene) {
  if (!invalidated_ && scene.VisualRevision() == drawnRevision_) return false;
  Draw(scene);
  Present();
  return true;
}

void Renderer::Present() {
  if (!surface_) SDL_RenderPresent(renderer_);
}

ScreenshotResult Renderer::Screenshot(Scene& scene, const std::string& path) {
  ScreenshotResult result;
  Draw(scene);
  const int w = OutputWidth(), h = OutputHeight();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    result.error = SDL_GetError();
    return result;
  }
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                           shot->pitch) != 0) {
    result.error = std::string("reading pixels: ") + SDL_GetError();
  } else {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(shot, path.c_str()) != 0)
      result.error = std::string("writing: ") + IMG_GetError();
    else
      result = {true, w, h, {}};
  }
  SDL_FreeSurface(shot);
  Present();
  return result;
}

}  // namespace vg
