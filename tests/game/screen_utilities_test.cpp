/*
 * Tests small layout and screen components: two fitters that scale or stretch the children of a
 * row, a chooser that stores the picked floor, a view that returns on a blurred picture of the
 * screen, and a second camera stacked over the main one. The fitters run on the bare engine with a
 * row built by hand, the others on a launched game. Results are read after some frames or a short
 * wait, once the components have had time to act.
 */
#include "engine/draw/camera.h"
#include "engine/draw/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/events/events.h"
#include "game/extra_screen_test.h"
#include "scenes/hub/floor_chooser.h"
#include "state/obj_player.h"
#include "state/profile/obj_tile.h"
#include "support/engine_test.h"
#include "ui/unplaced/base_view.h"
#include "ui/unplaced/layout_fitters.h"
#include "ui/unplaced/overlay_camera_setter.h"

namespace {

class FitterTest : public EngineTest {
 protected:
  /// A row of three children.
  static SceneObject& NewRow(float width, float childWidth, float spacing) {
    // Each call makes a canvas of its own, so the cases of a loop do not share a row.
    SceneObject& row = AddRect(AddCanvas(Scenes::Active(), "Canvas").Object(), "Row", Sized({width, 100}));
    row.Add<RowLayout>(spacing);
    for (int i = 0; i < 3; ++i) AddRect(row, "Child", Sized({childWidth, 100}));
    return row;
  }
};

TEST_F(FitterTest, ChildrenAreScaledToFitWithinTheirLimits) {
  struct Case {
    float childWidth, minScale, scale;
  };
  // The gaps are not scaled: for children of 200 the two gaps leave 500 - 20 = 480 for 600, which
  // gives 0.8. A minimum of 0.9 overrides that, children of 100 fit and are not enlarged, a width
  // of 0 gives 1, and so does a negative minimum.
  for (const Case& c : {Case{200, 0.5F, 0.8F}, {200, 0.9F, 0.9F}, {100, 0.5F, 1}, {0, 0.5F, 1}, {200, -1, 1}}) {
    SceneObject& row = NewRow(500, c.childWidth, 10);
    row.Add<LayoutGroupChildFitter>().m_minChildSize = c.minScale;
    RunFrames(2);
    EXPECT_FLOAT_EQ(row.Child(2).LocalScale().x, c.scale);
    // The middle child sits at the row's centre, so the last one is a scaled width and a gap away:
    // 200 * 0.8 + 10 = 170.
    EXPECT_NEAR(row.Child(2).LocalPosition().x, c.childWidth * c.scale + 10, 0.01);
  }
}

// With nothing to measure, the ratio means nothing: the children keep the scale they had.
TEST_F(FitterTest, ChildrenThatMeasureNothingKeepTheirScale) {
  SceneObject& row = NewRow(500, 200, 10);
  row.Add<LayoutGroupChildFitter>().m_minChildSize = 0.5F;
  RunFrames(2);
  ASSERT_FLOAT_EQ(row.Child(0).LocalScale().x, 0.8F);

  for (int i = 0; i < 3; ++i) row.Child(i).SetActive(false);
  RunFrames(2);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(row.Child(i).LocalScale().x, 0.8F) << i;
}

TEST_F(FitterTest, ChildrenGetTheirFullLengthOnlyWhileThereIsRoom) {
  SceneObject& row = NewRow(590, 50, 10);
  row.Add<LayoutGroupSizeFitter>().maxVal = 200;
  RunFrames(2);
  // (590 - 20) / 3 = 190, below the limit of 200. At 640 the share would be 206.7, so the limit
  // holds.
  EXPECT_FLOAT_EQ(row.Child(0).Rect().Size().x, 190);
  row.Rect().SetSize({640, 100});
  RunFrames(2);
  EXPECT_FLOAT_EQ(row.Child(0).Rect().Size().x, 200);
}

TEST_F(ExtraScreenTest, TheFloorChooserMarksAndStoresTheChoice) {
  // The stored index counts from 0 and the names from 1, so 1 is Floor2 and Floor5 is stored as 4.
  Launch(1, [] { GameSaver::Record().tile->currentBgIndex = 1; });
  AddScreen(BuildFloorChooser);
  Wait(0.1);
  Tap("ChooseFloor");
  EXPECT_TRUE(IsShown("Floor2/Selected"));

  Tap("Floor5");
  EXPECT_EQ(GameSaver::Record().tile->currentBgIndex, 4);
  EXPECT_TRUE(IsShown("Floor5/Selected"));
  EXPECT_FALSE(IsShown("Floor2/Selected"));
  Tap("Floors/Frame/Close");
  EXPECT_FALSE(IsShown("Floors"));
}

TEST_F(ExtraScreenTest, AViewStepsAsideForOneFrameAndReturnsOnItsBlurredPicture) {
  Launch();
  auto& blur = Camera::Main()->Object().Add<ScreenBlurEffect>();
  blur.scope = Camera::EffectScope::Screen;
  Scenes::NewObject("Blur").Add<BlurEffectManager>().ui_blur_effect = blur;
  SceneObject& screen = AddScreen([](SceneObject& object) {
    auto& view = object.Add<BaseView>();
    view.rawImage = object.Add<RawImage>();
    view.canvasGroup = object.Add<CanvasGroup>();
    view.Init();
  });

  Raise(EEventType::Logic_Page_GameIn);
  // The view hides itself so that it is not in the picture taken of the screen, and is back once
  // one frame has been drawn.
  EXPECT_FALSE(screen.IsActive());
  Game().Shot(m_dataFolder.Path() / "frame.png");
  ASSERT_TRUE(screen.IsActive());
  // A weak pointer, so that the test does not keep the picture alive itself and can see it
  // released when the view is switched off.
  const std::weak_ptr<RenderTexture> picture = screen.Get<RawImage>().GetTexture();
  EXPECT_EQ(picture.lock()->Size(), m_options.pixels);

  screen.SetActive(false);
  EXPECT_TRUE(picture.expired());
}

TEST_F(ExtraScreenTest, ASecondCameraStacksOverTheMainOne) {
  Launch();
  const Handle<Camera> main = Camera::Main();
  auto& second = Scenes::NewObject("Second").Add<Camera>();
  second.Object().Add<OverlayCameraSetter>();
  Wait(0.1);
  EXPECT_TRUE(second.IsOverlay());
  EXPECT_EQ(main->Overlays().Count(), 1);
}

}  // namespace
