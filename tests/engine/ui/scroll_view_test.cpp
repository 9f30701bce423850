/*
 * Drives a scroll view by finger, wheel, bar and code, and fills it with a grid that reuses its
 * cells. The offset runs from 0 at the top to 2500 - 500 = 2000 at the end, while the normalized
 * position runs the other way, with 0 at the end. Motion after a finger lifts needs frames to
 * pass.
 */
#include "engine/ui/scroll_view.h"

#include "canvas_test.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/scrollbar.h"

namespace {

/// A view 500 high on content 2500 high.
class ScrollViewTest : public CanvasTest {
 protected:
  ScrollViewTest() { m_view.Content().Rect().SetSize({400, 2500}); }

  /// How far it is scrolled from the top.
  float Scrolled() const { return m_view.Content().Rect().AnchoredPosition().y; }

  ScrollView& m_view = AddScrollView(m_root, "List", Box({0, 0}, {400, 500}));
};

TEST_F(ScrollViewTest, AFlingCoastsUntilAFingerCatchesIt) {
  AddButton(m_view.Content(), "row");
  Press({200, 100});
  for (int i = 1; i <= 5; ++i) Move({200, 100 + 30 * i});
  EXPECT_NEAR(Scrolled(), 150, 0.1);
  Lift();
  RunFrames(10);
  // The press began on a button, but having become a drag it must not count as a click.
  EXPECT_EQ(TakeHeard(), "");
  const float coasted = Scrolled();
  EXPECT_GT(coasted, 300);

  Press({200, 100});
  RunFrames(10);
  EXPECT_EQ(Scrolled(), coasted);
}

TEST_F(ScrollViewTest, ItStretchesPastAnEndAndSpringsBack) {
  Press({200, 450});
  Move({200, 350});
  Move({200, 150});
  // The finger went 300 past the top, yet the content follows by less than half of that.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
  Lift();
  RunSeconds(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.01);

  m_view.SetNormalizedPosition(0);
  // The content is now shorter than the view, so the old offset of 2000 has to return to 0.
  m_view.Content().Rect().SetSize({400, 200});
  RunSeconds(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, ItSitsOutThePartOfADragInWhichItIsDisabled) {
  Press({200, 100});
  Move({200, 150});
  m_view.SetEnabled(false);
  Move({200, 300});
  m_view.SetEnabled(true);
  Move({200, 310});
  // 50 before the pause and 10 after it count; the 150 moved while disabled do not, so there is no
  // jump.
  EXPECT_NEAR(Scrolled(), 60, 0.1);
  Lift();
  EXPECT_FALSE(m_view.IsDragging());
}

TEST_F(ScrollViewTest, TheWheelTheBarAndCodeAllMoveIt) {
  auto& bar = AddRect(m_root, "Bar", Box({400, 0}, {20, 500})).Add<Scrollbar>(Orientation::Vertical);
  bar.SetHandle(AddRect(bar.Object(), "Handle"));
  m_view.SetScrollbar(bar);

  Input::FeedWheel({200, 200}, {0, -100});
  RunFrames();
  EXPECT_NEAR(Scrolled(), 2000, 0.1);
  // The handle shows 500 of 2500, a fifth of the bar, so it is 100 high and at the end its top is
  // at 100.
  EXPECT_THAT(bar.Object().Child(0).Rect().WorldBounds().max, IsAt(420, 100));

  Press({410, 20});
  Move({410, 220});
  Lift();
  // The handle can travel 500 - 100 = 400, and 200 is half of that.
  EXPECT_NEAR(m_view.NormalizedPosition(), 0.5, 0.001);

  SceneObject& item = AddRect(m_view.Content(), "Item", At(Anchor::kTop, {0, -1800}, {100, 100}));
  m_view.CenterOn(item);
  EXPECT_THAT(item.Position(), IsAt(200, 250));
}

TEST_F(ScrollViewTest, ARecyclingGridHasObjectsOnlyForTheCellsInView) {
  auto& grid = m_view.Content().Add<RecyclingGrid>(2, Vec2(200, 100));
  grid.AddTemplate({"Cell", [](SceneObject&) {}});
  std::map<int, SceneObject*> cells;
  grid.Init(1001, [&](int index, int /*row*/, int /*column*/) { return cells[index] = &grid.NewCell("Cell"); });
  // Index 3 is the second cell of the second row: x = 200 + 100, y = 500 - 150.
  EXPECT_THAT(cells.at(3)->Position(), IsAt(300, 350));

  m_view.SetNormalizedPosition(0);
  RunFrames();
  EXPECT_THAT(cells.at(1000)->Position(), IsAt(100, 50));
  // Five rows fill the view and a sixth may show in part, which makes 12 cells of two columns.
  EXPECT_LE(m_view.Content().ChildCount(), 12);

  grid.SetCount(1);
  RunFrames();
  EXPECT_THAT(cells.at(0)->Position(), IsAt(100, 450));
  // Spare cells may remain as children, but inactive ones.
  EXPECT_EQ(std::ranges::count_if(m_view.Content().Children(), &SceneObject::IsActive), 1);
}

TEST_F(ScrollViewTest, ACellThatIsRecycledMayShortenItsGrid) {
  struct Shortener final : Component {
    // Changes the count from inside the grid's own recycling, the moment at which its list of
    // shown cells is in use.
    void OnDisable() override { Object().Parent()->Get<RecyclingGrid>().SetCount(2, false); }
  };
  auto& grid = m_view.Content().Add<RecyclingGrid>(2, Vec2(200, 100));
  grid.AddTemplate({"Cell", [](SceneObject& cell) { cell.Add<Shortener>().SetEnabled(false); }});
  grid.Init(6, [&](int /*index*/, int /*row*/, int /*column*/) { return &grid.NewCell("Cell"); });
  m_view.Content().Child(1).Get<Shortener>().SetEnabled(true);

  grid.RefreshShownCells();
  // All six cells were in view, so two left shows that the inner SetCount took hold.
  EXPECT_EQ(std::ranges::count_if(m_view.Content().Children(), &SceneObject::IsActive), 2);
}

}  // namespace
