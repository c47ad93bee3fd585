#include "platform/render/font_warmup.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/text/text_engine.h"
#include "platform/ui/label.h"

namespace vg {
namespace {

// Sizes no other test lays out, so that what the warmup did is what is asked about.
TEST(FontWarmup, WarmsEverySizeTheLabelsAskForHiddenOnesAndTheirOwnTagsIncludedOneAStep) {
  Scene scene;
  auto label = [&](GameObject& parent, float size, const std::string& text) -> GameObject& {
    GameObject& o = parent.AddChild("label");
    Label& l = o.AddComponent<Label>();
    l.SetFontSize(size);
    l.SetText(text);
    return o;
  };
  label(scene.Root(), 31.5f, "shown");
  GameObject& hidden = label(scene.Root(), 32.5f, "a hidden panel's");
  hidden.SetActive(false);
  label(hidden, 33.5f, "under it <size=200%>big</size> and <b>bold</b>");
  FontWarmup warmup;
  EXPECT_FALSE(warmup.Finished());
  int steps = 0;
  while (warmup.Step(scene.Root(), 0.5f)) ASSERT_LT(++steps, 10) << "never done";
  EXPECT_EQ(steps, 4);  // five sizes, the last one warmed by the step that says it is done
  EXPECT_TRUE(warmup.Finished());
  TextEngine& text = TextEngine::Instance();
  const FontHandle bold = FontHandle::LatinBold();
  for (const auto& [font, size] : {std::pair{FontHandle::LatinRegular(), 31.5f},
                                   {FontHandle::LatinRegular(), 32.5f},
                                   {FontHandle::LatinRegular(), 33.5f},
                                   {FontHandle::LatinRegular(), 67.f},
                                   {bold, 33.5f}})
    EXPECT_FALSE(text.Warm(font, size, 0.5f)) << size << " was not warmed";
  // At another scale the pixel sizes are others, and the labels are read again.
  EXPECT_TRUE(warmup.Step(scene.Root(), 0.25f));
  EXPECT_EQ(warmup.Left(), 4u);
  EXPECT_FALSE(warmup.Finished());
}

}  // namespace
}  // namespace vg
