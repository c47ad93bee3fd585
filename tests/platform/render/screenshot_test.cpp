// A frame of widgets from the software renderer, written to the build tree for review
// (screenshots/platform_widgets.png), with the pixels that show the rendering is right checked.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/slider.h"
#include "tests/platform/render/render_fixture.h"

namespace vg {
namespace {

using testing::Near;
using testing::PixelAt;

const Color CARD = Color::Hex(0xFFFFFF);
const Color PINK = Color::Hex(0xE91E63);

// Anchor and pivot both sit at the parent's top-left corner, so r is read as an offset right and
// down from there. The checks on pixels rely on this: nested offsets simply add up.
GameObject& Place(GameObject& parent, const std::string& name, Rect r) {
  GameObject& o = parent.AddChild(name);
  o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({r.x, r.y}).SetSize({r.w, r.h});
  return o;
}

// Returns the label so that a caller can go on to replace its text, as the rows with markup do
// after passing an empty string.
Label& AddLabel(GameObject& parent, const std::string& name, Rect r, const std::string& text,
                FontHandle font, float size, Color color, HAlign align = HAlign::Center) {
  auto& l = Place(parent, name, r).AddComponent<Label>();
  l.SetText(text);
  l.SetFont(font);
  l.SetFontSize(size);
  l.SetColor(color);
  l.SetAlignment(align);
  return l;
}

// Red grows with x and green with y. Doubling stops at 127 * 2 = 254, so neither channel wraps
// around in its byte.
TextureRef Gradient() {
  auto t = std::make_shared<Texture>();
  t->width = t->height = 128;
  t->name = "gradient";
  t->rgba.resize(128 * 128 * 4);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      // Rows are packed without padding, four bytes a pixel: x = 3, y = 2 starts at byte (2 * 128
      // + 3) * 4 = 1036.
      std::uint8_t* p = &t->rgba[(y * 128 + x) * 4];
      p[0] = std::uint8_t(x * 2), p[1] = std::uint8_t(y * 2), p[2] = 200, p[3] = 255;
    }
  return t;
}

TEST(Screenshot, WidgetsTextInEnglishAndHindiAndColourEmoji) {
  Scene scene;
  GameObject& root = scene.Root();
  // The card's offset (90, 200) comes back in the pixel checks: a child at (x, y) in the card is
  // at (90 + x, 200 + y) in the picture, as the output is drawn at one pixel a unit.
  GameObject& card = Place(root, "card", {90, 200, 900, 1300});
  card.AddComponent<Image>().SetShape(Shape::RoundedRect, 60);
  card.GetComponent<Image>()->SetColor(CARD);
  const Color ink = Color::Hex(0x2D1B4E);
  AddLabel(card, "title", {40, 40, 820, 90}, "No Internet!", FontHandle::LatinBold(), 64, ink);
  AddLabel(card, "titleHindi", {40, 140, 820, 90}, "इंटरनेट कनेक्शन नहीं है!", FontHandle::HindiBold(),
           56, ink);
  AddLabel(card, "conjuncts", {40, 240, 820, 80}, "क्षत्रिय कि — Rahul ने 250 अंक जीते",
           FontHandle::HindiRegular(), 44, ink);
  // Markup is applied explicitly here; the "literal" row below passes its tags as a plain string
  // instead.
  AddLabel(card, "rich", {40, 330, 820, 80}, "", FontHandle::LatinRegular(), 44, ink)
      .SetText(Markup("<b>Bold</b>, <color=#01CEFF>colour</color> and <size=60%>small</size>"));
  AddLabel(card, "literal", {40, 420, 820, 70}, "typed: <size=900%>hi</size>",
           FontHandle::LatinRegular(), 36, ink);
  AddLabel(card, "emoji", {40, 500, 820, 120}, "😍 🎮 ❤️", FontHandle::LatinRegular(), 96,
           ink);
  AddLabel(
      card, "wrapped", {40, 630, 820, 160},
      "Confirm to exit this romantic rendezvous. इस रोमांटिक मुलाकात से बाहर निकलने के लिए पुष्टि करें।",
      FontHandle::LatinRegular(), 38, ink);

  GameObject& picture = Place(card, "picture", {60, 820, 200, 200});
  picture.AddComponent<RawImage>().SetTexture(Gradient());
  picture.GetComponent<RawImage>()->SetShape(Shape::Circle);
  GameObject& badge = Place(card, "badge", {300, 860, 120, 120});
  badge.AddComponent<Image>().SetShape(Shape::Circle);
  badge.GetComponent<Image>()->SetColor(PINK);

  GameObject& enabled = Place(card, "enabled", {460, 830, 380, 110});
  enabled.AddComponent<Image>().SetShape(Shape::RoundedRect, 55);
  enabled.GetComponent<Image>()->SetColor(PINK);
  enabled.AddComponent<Button>();
  AddLabel(enabled, "caption", {0, 0, 380, 110}, "Try Again", FontHandle::LatinBold(), 44, CARD);
  GameObject& disabled = Place(card, "disabled", {460, 960, 380, 110});
  disabled.AddComponent<Image>().SetShape(Shape::RoundedRect, 55);
  disabled.GetComponent<Image>()->SetColor(PINK);
  disabled.AddComponent<Button>().SetInteractable(false);
  AddLabel(disabled, "caption", {0, 0, 380, 110}, "पुनः प्रयास करें", FontHandle::HindiBold(), 44,
           CARD);

  GameObject& track = Place(card, "slider", {60, 1110, 780, 30});
  track.AddComponent<Image>().SetShape(Shape::RoundedRect, 15);
  track.GetComponent<Image>()->SetColor(Color::Hex(0xDDD5EA));
  GameObject& fill = track.AddChild("Fill");
  // The fill has no size of its own; the width checked below comes from the slider it is handed
  // to.
  fill.Rect().SetSize({0, 0});
  fill.AddComponent<Image>().SetShape(Shape::RoundedRect, 15);
  fill.GetComponent<Image>()->SetColor(PINK);
  auto& slider = track.AddComponent<Slider>();
  slider.SetFillRect(&fill);
  slider.SetMaxValue(5);
  // 3 of 5 is 0.6 of the 780-unit track, so the fill ends 468 units from its left edge.
  slider.SetValue(3);

  GameObject& line = Place(card, "line", {450, 1200, 0, 0});
  auto& lr = line.AddComponent<LineRenderer>();
  lr.SetPoints({-380, 0}, {380, 50});
  lr.SetWidth(12);
  lr.SetColor(PINK);

  // A child of the root, not of the card: it starts at 1560, below the card's end at 1500, so it
  // blends with the background.
  GameObject& faded = Place(root, "faded", {90, 1560, 900, 200});
  // Set on the parent alone, to fade the box and its text together.
  faded.Rect().SetAlpha(0.5f);
  faded.AddComponent<Image>().SetShape(Shape::RoundedRect, 40);
  AddLabel(faded, "text", {0, 0, 900, 200}, "Half faded", FontHandle::LatinBold(), 60, ink);
  scene.Load();

  auto renderer = Renderer::Offscreen(1080, 1920);
  ASSERT_TRUE(renderer);
  const std::string path = std::string(VG_BINARY_DIR) + "/screenshots/platform_widgets.png";
  const ScreenshotResult shot = renderer->Screenshot(scene, path);
  // Checked before the file is loaded, so a failed write reports its own error and not a later
  // loading one.
  ASSERT_TRUE(shot.ok) << shot.error;
  EXPECT_EQ(shot.width, 1080);
  EXPECT_EQ(shot.height, 1920);

  // The surface belongs to this test, which frees it at the end.
  SDL_Surface* png = testing::LoadRgba(path);
  ASSERT_NE(png, nullptr) << IMG_GetError();
  // No background is set on the renderer, so this is the colour it clears to by default.
  const Color background = Color::Hex(0x1B1030);
  // The card is filled, its rounded corner is not.
  EXPECT_TRUE(Near(PixelAt(png, 540, 1390), CARD));
  // Two pixels in from the corner is 58 * 1.41 = 82 from the centre of the corner's arc, beyond
  // its radius of 60.
  EXPECT_TRUE(Near(PixelAt(png, 92, 202), background));
  // The badge is round: filled in the middle, background... card at its bounding box's corner.
  EXPECT_TRUE(Near(PixelAt(png, 90 + 360, 200 + 920), PINK));
  // The same distance for the badge: 82 from its centre at (360, 920), with a radius of 60.
  EXPECT_TRUE(Near(PixelAt(png, 90 + 302, 200 + 862), CARD));
  // The disabled button shows the disabled colour (x 0.78) at half strength over the card.
  const Color dim{0.78f * PINK.r, 0.78f * PINK.g, 0.78f * PINK.b};
  // The card is white, 1 in each channel, so half strength over it is the mean with 1. For red:
  // 233 * 0.78 = 182, and (182 + 255) / 2 = 218.
  const Color expectDisabled{(dim.r + 1) / 2, (dim.g + 1) / 2, (dim.b + 1) / 2};
  // Ten units in from the left at mid-height, where the rounded end is already filled and the
  // centred caption does not reach. The enabled button is sampled at the matching point.
  EXPECT_TRUE(Near(PixelAt(png, 90 + 470, 200 + 1015), expectDisabled, 8));
  EXPECT_TRUE(Near(PixelAt(png, 90 + 470, 200 + 885), PINK));
  // The slider is filled to 60 %.
  EXPECT_TRUE(Near(PixelAt(png, 90 + 60 + 400, 200 + 1125), PINK));
  // 560 is past the fill's end at 468, so the track shows; the 400 sampled before is inside it.
  EXPECT_TRUE(Near(PixelAt(png, 90 + 60 + 560, 200 + 1125), Color::Hex(0xDDD5EA)));
  // Emoji come in colour: some pixels in their row are strongly saturated and not the ink.
  int colourful = 0;
  // The emoji label's box in pixels, sampled at every second pixel both ways, so a count of 500
  // stands for about 2000 pixels.
  for (int y = 200 + 500; y < 200 + 620; y += 2)
    for (int x = 130; x < 950; x += 2) {
      const auto p = PixelAt(png, x, y);
      // Adds 1 or 0. The ink (45, 27, 78) spreads only 51 between channels and white spreads 0, so
      // neither is counted.
      colourful += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 120 && p.r > 150;
    }
  EXPECT_GT(colourful, 500);
  // Text was drawn in the title's box: dark ink on the white card.
  int inked = 0;
  // One row through the middle of the title: 200 + 40 + 90 / 2 = 285. The ink's red is 45 and the
  // card's 255, so 100 parts them.
  for (int x = 130; x < 950; ++x) inked += PixelAt(png, x, 200 + 85).r < 100;
  EXPECT_GT(inked, 30);
  SDL_FreeSurface(png);
}

// No text is drawn below the legible floor, in a label or in a rich-text span of one, and sizes
// above the floor keep their proportions: ink heights in a 540 x 960 window.
TEST(Screenshot, TextIsNeverDrawnBelowTheLegibleFloor) {
  Scene scene;
  GameObject& root = scene.Root().AddChild("root");
  // Stretched over the whole canvas, so the rows' coordinates are canvas coordinates.
  root.Rect().SetAnchors({0, 0}, {1, 1}).SetSize({0, 0});
  root.AddComponent<Image>().SetColor(Color::Hex(0x1B1030));
  const Color white{1, 1, 1, 1};
  struct Row {
    const char* name;
    float size;
    bool span;  // the text inside a 20 % span of a label of `size`
  };
  // A span's effective size is 20 % of its label's: 60 gives 12, under the floor of 24, and 240
  // gives 48, the same as "double".
  const Row rows[] = {{"tiny", 10, false},  {"floor", 24, false}, {"span", 60, true},
                      {"double", 48, false}, {"bigSpan", 240, true}};
  // Boxes 260 tall, 300 apart, leave gaps of 40, so one row's ink cannot be measured as another's.
  // The reading loop must repeat the same steps.
  float y = 100;
  for (const Row& r : rows) {
    Label& l = AddLabel(root, r.name, {100, y, 880, 260}, "", FontHandle::LatinBold(), r.size, white);
    if (r.span)
      l.SetText(Markup("<size=20%>HHHH</size>"));
    else
      l.SetText("HHHH");
    y += 300;
  }
  scene.Load();
  auto renderer = Renderer::Offscreen(540, 960);
  ASSERT_TRUE(renderer);
  const std::string path = std::string(VG_BINARY_DIR) + "/screenshots/platform_text_floor.png";
  ASSERT_TRUE(renderer->Screenshot(scene, path).ok);
  SDL_Surface* png = testing::LoadRgba(path);
  ASSERT_NE(png, nullptr) << IMG_GetError();
  // Keyed by the names in rows. Indexing with a name that is not there yields 0 rather than an
  // error.
  std::map<std::string, int> ink;
  y = 100;
  for (const Row& r : rows) {
    // The 0.5 scales the box from canvas units to this half-size output. White text on the dark
    // ground passes 160 in all channels, and H has a flat top and no descender, so the height is
    // that of a capital.
    ink[r.name] = testing::PixelBox(png, Rect{100, y, 880, 260}, 0.5f, [](testing::Pixel p) {
                    return p.r > 160 && p.g > 160 && p.b > 160;
                  }).Height();
    y += 300;
  }
  SDL_FreeSurface(png);
  // A capital of the 24-unit floor is about 8 pixels tall at half the canvas.
  EXPECT_GE(ink["floor"], 7);
  EXPECT_NEAR(ink["tiny"], ink["floor"], 1) << "a 10-unit label is drawn at the floor";
  EXPECT_NEAR(ink["span"], ink["floor"], 1) << "a 12-unit span is drawn at the floor";
  // Doubling the floor's height also doubles its rounding error, hence a tolerance of 2.
  EXPECT_NEAR(ink["double"], 2 * ink["floor"], 2) << "above the floor, sizes keep their ratio";
  EXPECT_NEAR(ink["bigSpan"], ink["double"], 1) << "a span of 48 units is drawn at 48";
}

}  // namespace
}  // namespace vg
