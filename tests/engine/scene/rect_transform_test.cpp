/*
 * Places rectangles under a screen of 800 x 600 and compares their world corners with numbers
 * worked out by hand. The fixture builds `m_screen` anew for each test, which hangs rectangles
 * under it, changes a size, offset, scale or parent, and reads the corners again.
 */
#include "engine/scene/rect_transform.h"

#include "support/engine_test.h"

namespace {

std::array<float, 4> Corners(SceneObject& object) {
  const Bounds bounds = object.Rect().WorldBounds();
  return {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
}

class RectTransformTest : public EngineTest {
 protected:
  SceneObject& m_screen = AddRect(Scenes::Active(), "Screen", {.pivot = Anchor::kBottomLeft, .sizeDelta = {800, 600}});
};

}  // namespace

using testing::ElementsAre;

TEST_F(RectTransformTest, AnchoredRectanglesFollowAResizeAllTheWayDown) {
  SceneObject& panel = AddRect(m_screen, "Panel", Fill({.left = 10, .top = 20, .right = 30, .bottom = 40}));
  SceneObject& close = AddRect(panel, "Close", At(Anchor::kTopRight, {-5, -5}, {50, 40}));
  EXPECT_THAT(Corners(panel), ElementsAre(10, 40, 770, 580));
  EXPECT_THAT(Corners(close), ElementsAre(715, 535, 765, 575));

  // The change reaches `close` through `panel`: the panel's right edge moves to 1000 - 30 = 970,
  // and the button ends 5 short of it, at 965.
  m_screen.Rect().SetSize({1000, 500});
  EXPECT_THAT(Corners(close), ElementsAre(915, 435, 965, 475));
  panel.Rect().SetOffsets({0, 0}, {-100, 0});
  EXPECT_THAT(Corners(panel), ElementsAre(0, 0, 900, 500));
}

TEST_F(RectTransformTest, ScalesAboutItsPivotAndTakesItsAnchorsToANewParent) {
  SceneObject& bar = AddRect(m_screen, "Bar", {Anchor::kLeft, Anchor::kLeft, Anchor::kLeft, {100, 0}, {200, 20}});
  bar.SetLocalScale({0.5F, 1});
  EXPECT_THAT(Corners(bar), ElementsAre(100, 290, 200, 310));

  SceneObject& corner = AddRect(m_screen, "Corner", Between(Anchor::kCenter, Anchor::kTopRight));
  // The bar keeps its 100 from the left middle of its parent. In `corner` that point is (400,
  // 450), so the bar now starts at 500.
  bar.SetParent(corner, Keep::LocalPlace);
  EXPECT_THAT(Corners(bar), ElementsAre(500, 440, 600, 460));
  bar.SetParent(m_screen, Keep::WorldPlace);
  EXPECT_THAT(Corners(bar), ElementsAre(500, 440, 600, 460));
}
