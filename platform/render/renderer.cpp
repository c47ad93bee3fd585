#include "platform/render/renderer.h"

#include <SDL_image.h>

#include <filesystem>

#include "platform/scene/log.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/event_system.h"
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
  EventSystem::Of(root.GetScene()).PaintFocusRing(painter);
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window) {
  // SDL's software renderer unless SDL_RENDER_DRIVER asks for another: with partial redraw a
  // frame of this canvas costs well under a millisecond of CPU, and it spares the start-up and
  // the memory of a GL driver (on a machine whose GL is itself a software rasteriser, every
  // present would also cost a software GL pass over the whole window).
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  if (!r) {
    log::Warn("render", std::string("no renderer: ") + SDL_GetError());
    return nullptr;
  }
  auto renderer = std::unique_ptr<Renderer>(new Renderer(r, nullptr));
  SDL_RendererInfo info;
  SDL_GetRendererInfo(r, &info);
  // The software renderer draws into the window's own surface, which keeps its pixels; the others
  // present a back buffer whose contents are undefined afterwards.
  renderer->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  renderer->keepsPixels_ = renderer->software_ || (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  renderer->window_ = window;
  return renderer;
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
  drawn_.clear();
  painter_.reset();  // its textures belong to the renderer
  if (target_) SDL_DestroyTexture(target_);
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

bool Renderer::BindTarget() {
  if (surface_ || software_ || !keepsPixels_) return keepsPixels_;
  const int w = OutputWidth(), h = OutputHeight();
  int tw = 0, th = 0;
  if (target_) SDL_QueryTexture(target_, nullptr, nullptr, &tw, &th);
  if (!target_ || tw != w || th != h) {
    if (target_) SDL_DestroyTexture(target_);
    target_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    invalidated_ = true;
    if (!target_) {
      log::Warn("render",
                std::string("no texture to draw into, drawing whole frames: ") + SDL_GetError());
      keepsPixels_ = false;
      return false;
    }
  }
  SDL_SetRenderTarget(renderer_, target_);
  return true;
}

void Renderer::Draw(Scene& scene) {
  // Layout groups settle before anything is measured for drawing.
  LayoutSystem::Of(scene).ApplyAll();
  const bool keeps = BindTarget();
  const int ow = OutputWidth(), oh = OutputHeight();
  const CanvasView view = View();

  DisplayList list;
  list.reserve(drawn_.size());
  RecordingPainter recorder(view, list);
  PaintTree(scene.Root(), recorder);

  const bool whole = invalidated_ || !partial_ || !keeps || ow != drawnWidth_ ||
                     oh != drawnHeight_ || view.scale != drawnView_.scale ||
                     view.offset.x != drawnView_.offset.x || view.offset.y != drawnView_.offset.y;
  damage_ = whole ? std::vector<SDL_Rect>{SDL_Rect{0, 0, ow, oh}} : Damage(drawn_, list, ow, oh);

  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
  const Rect canvas = view.ToOutput(Rect{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT});
  const float w = float(ow), h = float(oh);
  const SDL_FRect bars[4] = {{0, 0, w, canvas.y},
                             {0, canvas.y + canvas.h, w, h - canvas.y - canvas.h},
                             {0, 0, canvas.x, h},
                             {canvas.x + canvas.w, 0, w - canvas.x - canvas.w, h}};
  painter_->SetView(view);
  // The software renderer's pixels, for the pictures blended into them directly.
  painter_->SetSurface(surface_               ? surface_
                       : software_ && window_ ? SDL_GetWindowSurface(window_)
                                              : nullptr);
  lastDamage_ = 0;
  for (const SDL_Rect& d : damage_) {
    lastDamage_ += static_cast<long long>(d.w) * d.h;
    painter_->SetDamage(&d);
    // Clearing is a plain fill; the bars are drawn over it only where the canvas does not reach.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(background_.r), byte(background_.g), byte(background_.b),
                           255);
    SDL_RenderFillRect(renderer_, &d);
    SDL_SetRenderDrawColor(renderer_, byte(bars_.r), byte(bars_.g), byte(bars_.b), 255);
    for (const SDL_FRect& b : bars)
      if (b.w >= 1 && b.h >= 1) SDL_RenderFillRectF(renderer_, &b);
    for (const DrawItem& item : list)
      if (SDL_HasIntersection(&item.bounds, &d)) Replay(item, *painter_);
  }
  painter_->SetDamage(nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawItem& item : list) {
    if (item.kind == DrawItem::Kind::Texture)
      painter_->KeepTexture(item.texture, item.source, item.rect, item.shape);
    else if (item.kind == DrawItem::Kind::Fill)
      painter_->KeepFill(item.rect, item.shape);
  }
  painter_->Collect();
  drawn_ = std::move(list);
  drawnView_ = view;
  drawnWidth_ = ow;
  drawnHeight_ = oh;
  drawnRevision_ = scene.VisualRevision();
  invalidated_ = false;
  ++framesDrawn_;
}

bool Renderer::DrawIfChanged(Scene& scene) {
  const bool draws = invalidated_ || scene.VisualRevision() != drawnRevision_;
  // The first frame is shown before anything is made ready for later ones. Once every size is
  // warm, only a drawn frame looks again (the scale may have changed with the output's size).
  if (framesDrawn_ > 0 && (draws || !fonts_.Finished())) fonts_.Step(scene.Root(), View().scale);
  if (!draws) return false;
  Draw(scene);
  Present();
  return true;
}

void Renderer::Present() {
  if (surface_) return;
  if (target_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return;
  }
  if (software_ && !damage_.empty()) {
    // Only the repainted rectangles go to the screen.
    SDL_RenderFlush(renderer_);
    if (SDL_UpdateWindowSurfaceRects(window_, damage_.data(), int(damage_.size())) == 0) return;
  }
  SDL_RenderPresent(renderer_);
}

ScreenshotResult Renderer::Screenshot(Scene& scene, const std::string& path) {
  ScreenshotResult result;
  Draw(scene);
  const int w = OutputWidth(), h = OutputHeight();
  // Read in the byte order PNG rows have, so the writer does not convert a second copy.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    result.error = SDL_GetError();
    return result;
  }
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) !=
      0) {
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
