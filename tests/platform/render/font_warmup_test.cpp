#include "platform/render/font_warmup.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/text/markup.h"
#include "platform/text/text_engine.h"
#include "platform/ui/label.h"

namespace vg {
namespace {

// Sizes no other test lays out, so that what the warmup did is what is asked about; all above the
// legible floor, below which every size is drawn at the floor's.
TEST(FontWarmup, WarmsEverySizeTheLabelsAskForHiddenOnesAndTheirOwnTagsIncludedOneAStep) {
  Scene scene;
  auto label = [&](GameObject& parent, float size, const Markup& text) -> GameObject& {
    GameObject& o = parent.AddChild("label");
    Label& l = o.AddComponent<Label>();
    l.SetFontSize(size);
    l.SetText(text);
    return o;
  };
  label(scene.Root(), 41.5f, Markup("shown"));
  GameObject& hidden = label(scene.Root(), 42.5f, Markup("a hidden panel's"));
  hidden.SetActive(false);
  label(hidden, 43.5f, Markup("under it <size=200%>big</size> and <b>bold</b>"));
  FontWarmup warmup;
  EXPECT_FALSE(warmup.Finished());
  int steps = 0;
  while (warmup.Step(scene.Root(), 0.5f)) ASSERT_LT(++steps, 10) << "never done";
  EXPECT_EQ(steps, 4);  // five sizes, the last one warmed by the step that says it is done
  EXPECT_TRUE(warmup.Finished());
  TextEngine& text = TextEngine::Instance();
  const FontHandle bold = FontHandle::LatinBold();
  for (const auto& [font, size] : {std::pair{FontHandle::LatinRegular(), 41.5f},
                                   {FontHandle::LatinRegular(), 42.5f},
                                   {FontHandle::LatinRegular(), 43.5f},
                                   {FontHandle::LatinRegular(), 87.f},
                                   {bold, 43.5f}})
    EXPECT_FALSE(text.Warm(font, size, 0.5f)) << size << " was not warmed";
  // At another scale the pixel sizes are others, and the labels are read again.
  EXPECT_TRUE(warmup.Step(scene.Root(), 0.25f));
  EXPECT_EQ(warmup.Left(), 4u);
  EXPECT_FALSE(warmup.Finished());
}

}  // namespace
}  // namespace vg
