#include "platform/ui/fit_height.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/ui/label.h"

namespace vg {
namespace {

// Measured when shown, not when built: a page nobody opens is never laid out.
TEST(FitHeightToText, TakesTheTextsHeightWhenShownAndAgainWhenTheTextChanged) {
  Scene scene;
  GameObject& page = scene.Root().AddChild("page");
  page.SetActive(false);
  GameObject& o = page.AddChild("text");
  o.Rect().SetSize({400, 10});
  Label& label = o.AddComponent<Label>();
  label.SetText("one two three four five six seven eight nine ten eleven twelve");
  o.AddComponent<FitHeightToText>().margin = 4;
  scene.Load();
  EXPECT_FLOAT_EQ(o.Rect().Size().y, 10) << "measured before it was shown";
  page.SetActive(true);
  const float wrapped = label.PreferredSize(400).y;
  EXPECT_GT(wrapped, 2 * 40);  // several lines at the default size of 40
  EXPECT_FLOAT_EQ(o.Rect().Size().y, wrapped + 4);
  EXPECT_FLOAT_EQ(o.Rect().Size().x, 400);
  page.SetActive(false);
  label.SetText("one");
  page.SetActive(true);
  EXPECT_FLOAT_EQ(o.Rect().Size().y, label.PreferredSize(400).y + 4);
  EXPECT_LT(o.Rect().Size().y, wrapped);
}

}  // namespace
}  // namespace vg
