/*
 * Checks where row, column and grid layouts and a text fitter place and size things in one 600 by
 * 400 box. Changes to the tree or to a layout's fields show after RunFrames, or at once after
 * RebuildLayout. Corners are the lower left ones, with y growing upwards.
 */
#include "engine/ui/layout.h"

#include "canvas_test.h"
#include "engine/ui/text.h"

namespace {

class LayoutTest : public CanvasTest {
 protected:
  void AddItems(std::initializer_list<Vec2> sizes) {
    for (const Vec2 size : sizes) AddRect(m_box, "Item", Sized(size));
  }
  Vec2 CornerOf(int item) const { return m_box.Child(item).Rect().WorldBounds().min; }

  SceneObject& m_box = AddRect(m_root, "Box", Box({0, 0}, {600, 400}));
};

TEST_F(LayoutTest, ARowClosesUpOverHiddenAndIgnoredChildren) {
  auto& row = m_box.Add<RowLayout>(10);
  row.alignment = Anchor::kTopRight;
  row.padding = Insets::Sides(20, 30);
  AddItems({{100, 50}, {70, 70}, {200, 100}, {40, 40}});
  m_box.Child(3).Add<IgnoreLayout>();
  // Three children count: 100 + 70 + 200 and two gaps make 390, which ends at 600 - 20, so the row
  // starts at 190. The ignored child stays centred.
  RunFrames();
  EXPECT_THAT(CornerOf(0), IsAt(190, 320));
  EXPECT_THAT(CornerOf(2), IsAt(380, 270));
  EXPECT_THAT(CornerOf(3), IsAt(280, 180));

  m_box.Child(1).SetActive(false);
  RunFrames();
  EXPECT_THAT(CornerOf(0), IsAt(270, 320));

  row.controlChildWidth = true;
  // The two visible children share 600 - 40 - 10 = 550.
  RunFrames();
  EXPECT_THAT(m_box.Child(2).Rect().Size(), IsAt(275, 100));
}

TEST_F(LayoutTest, NestedGroupsFitAtOnceOnRequestEvenWhileHidden) {
  m_box.SetActive(false);
  m_box.Add<ColumnLayout>(10).fit = Fit::Both;
  AddItems({{100, 50}, {1, 1}});
  SceneObject& row = m_box.Child(1);
  row.Add<RowLayout>().fit = Fit::Both;
  for (int i = 0; i < 3; ++i) AddRect(row, "Star", Sized({60, 40}));

  RunFrames();
  EXPECT_THAT(m_box.Rect().Size(), IsAt(600, 400));
  RebuildLayout(m_box);
  // The row is 3 * 60 = 180 wide and the column 50 + 10 + 40 = 100 high; the box shrinks around
  // its centre.
  EXPECT_THAT(m_box.Rect().Size(), IsAt(180, 100));
  EXPECT_THAT(CornerOf(0), IsAt(250, 200));
  EXPECT_THAT(row.Child(2).Position(), IsAt(360, 170));
}

TEST_F(LayoutTest, AGridTakesTheColumnsThatFit) {
  auto& grid = m_box.Add<GridLayout>(0, Vec2(30, 20));
  grid.alignment = Anchor::kTop;
  AddItems({{180, 100}, {180, 100}, {180, 100}, {180, 100}});
  // Three columns just fit: 3 * 180 + 2 * 30 = 600.
  RunFrames();
  EXPECT_THAT(CornerOf(2), IsAt(420, 300));
  EXPECT_THAT(CornerOf(3), IsAt(0, 180));

  // Centres the lone fourth item: (600 - 180) / 2 = 210.
  grid.alignShortRows = true;
  RunFrames();
  EXPECT_THAT(CornerOf(3), IsAt(210, 180));
}

TEST_F(LayoutTest, AFittedTextGrowsUpToItsLimitAndThenOverflows) {
  auto& text = m_box.Add<Text>("12");
  m_box.Add<TextFitter>(Fit::Width, 300);
  RunFrames();
  EXPECT_NEAR(m_box.Rect().Size().x, text.PreferredSize().x, 1);
  EXPECT_FALSE(text.Overflows());

  text.SetText("A name far too long for its label");
  RunFrames();
  EXPECT_EQ(m_box.Rect().Size().x, 300);
  EXPECT_TRUE(text.Overflows());
}

}  // namespace
