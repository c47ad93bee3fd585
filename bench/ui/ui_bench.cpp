// CPU time of a frame (scene step + drawing through the software renderer into a 1080 x 1920
// offscreen surface) for a screen of 40 labels: static (should draw nothing), one label changing
// each frame, ten objects fading; and the first layout of a Hindi paragraph against a Latin one
// of the same length. The full redraw of the same screen is the baseline for the frame cases; an
// emoji picture's emoji drawn by the engine against Cairo with the glyph in its cache.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

#include "platform/anim/tween.h"
#include "platform/text/colour_bitmaps.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vg {
namespace {

struct LabelScreen {
  Scene scene;
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(1080, 1920);
  std::vector<Label*> labels;
  LabelScreen() {
    for (int i = 0; i < 40; ++i) {
      GameObject& o = scene.Root().AddChild("row");
      o.Rect()
          .SetAnchor({0, 0})
          .SetPivot({0, 0})
          .SetAnchoredPosition({40, 20 + 47.f * i})
          .SetSize({1000, 44});
      auto& l = o.AddComponent<Label>();
      l.SetText(i % 2 ? "Player " + std::to_string(i) + " scored " + std::to_string(i * 10) +
                            " points"
                      : "खिलाड़ी " + std::to_string(i) + " ने " + std::to_string(i * 10) + " अंक जीते");
      l.SetFont(i % 2 ? FontHandle::LatinRegular() : FontHandle::HindiRegular());
      l.SetFontSize(36);
      labels.push_back(&l);
    }
    scene.Load();
    Frame();
  }
  bool Frame() {
    scene.Tick(1 / 60.f);
    return renderer->DrawIfChanged(scene);
  }
};

void BM_FullRedraw40Labels_Baseline(benchmark::State& state) {
  LabelScreen s;
  for (auto _ : state) {
    s.scene.Tick(1 / 60.f);
    s.renderer->Invalidate();
    benchmark::DoNotOptimize(s.renderer->DrawIfChanged(s.scene));
  }
}
BENCHMARK(BM_FullRedraw40Labels_Baseline);

void BM_Static40Labels(benchmark::State& state) {
  LabelScreen s;
  std::uint64_t drawn = s.renderer->FramesDrawn();
  for (auto _ : state) benchmark::DoNotOptimize(s.Frame());
  state.counters["framesDrawn"] = double(s.renderer->FramesDrawn() - drawn);
}
BENCHMARK(BM_Static40Labels);

// A new text every frame (a score counting up): one layout and one texture each frame.
void BM_OneLabelChangesEachFrame(benchmark::State& state) {
  LabelScreen s;
  int n = 0;
  for (auto _ : state) {
    s.labels[7]->SetText("Player 7 scored " + std::to_string(++n) + " points");
    benchmark::DoNotOptimize(s.Frame());
  }
}
BENCHMARK(BM_OneLabelChangesEachFrame);

// Ten labels fading in and out: every frame is drawn, no text is laid out again.
void BM_TenObjectsFade(benchmark::State& state) {
  LabelScreen s;
  const auto misses = TextEngine::Instance().Stats().misses;
  for (int i = 0; i < 10; ++i) {
    GameObject& o = s.labels[i * 4]->Object();
    auto t = Tweens::Of(s.scene).Alpha(o, 0.2f, 1000);  // long enough never to finish here
    t->SetEase(Ease::Linear);
  }
  for (auto _ : state) benchmark::DoNotOptimize(s.Frame());
  state.counters["layouts"] = double(TextEngine::Instance().Stats().misses - misses);
}
BENCHMARK(BM_TenObjectsFade);

const char* HINDI_PARAGRAPH =
    "इस रोमांटिक मुलाकात से बाहर निकलने के लिए पुष्टि करें। राहुल ने 250 अंक जीते और प्रिया ने "
    "अगले खेल के लिए चुनौती दी। क्षत्रिय, किताब, स्वागत और प्रश्न जैसे शब्दों में संयुक्ताक्षर बनते हैं।";
const char* LATIN_PARAGRAPH =
    "Confirm to exit this romantic rendezvous. Rahul won 250 points and Priya challenged him to "
    "the next game. Words such as warrior, book, welcome and question are laid out in one run "
    "here.";

void FirstLayout(benchmark::State& state, const char* text, FontHandle font) {
  TextRequest r;
  r.text = text;
  r.style.font = font;
  r.style.size = 40;
  r.width = 900;
  for (auto _ : state) {
    TextEngine::Instance().ClearCache();  // every iteration is a first layout
    benchmark::DoNotOptimize(TextEngine::Instance().Render(r));
  }
}
void BM_FirstLayoutHindiParagraph(benchmark::State& s) {
  FirstLayout(s, HINDI_PARAGRAPH, FontHandle::HindiRegular());
}
void BM_FirstLayoutLatinParagraph_Baseline(benchmark::State& s) {
  FirstLayout(s, LATIN_PARAGRAPH, FontHandle::LatinRegular());
}
BENCHMARK(BM_FirstLayoutHindiParagraph);
BENCHMARK(BM_FirstLayoutLatinParagraph_Baseline);

// An emoji picture's emoji drawn from the font's image (decoded and scaled each time), against
// Cairo drawing the same layout with the glyph in its cache after the first time.
void DrawPictureEmoji(benchmark::State& state, bool fromImage) {
  TextRequest r;
  r.text = "😊";
  r.style.size = 200;
  r.style.richText = false;
  r.style.wrap = false;
  const auto layout = TextEngine::Instance().CreateLayout(r);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 260, 260);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(surface);
    if (!fromImage || !ShowColourBitmapLayout(cr, layout.get()))
      pango_cairo_show_layout(cr, layout.get());
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  cairo_surface_destroy(surface);
}
void BM_EmojiPictureFromTheFontsImage(benchmark::State& s) {
  DrawPictureEmoji(s, true);
}
void BM_EmojiPictureThroughCairosGlyphCache_Baseline(benchmark::State& s) {
  DrawPictureEmoji(s, false);
}
BENCHMARK(BM_EmojiPictureFromTheFontsImage);
BENCHMARK(BM_EmojiPictureThroughCairosGlyphCache_Baseline);

}  // namespace
}  // namespace vg
