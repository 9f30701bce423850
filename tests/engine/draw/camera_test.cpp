/*
 * Draws small scenes through cameras and judges them in two ways: by the colour of single points
 * read back with ColorAt, and by the draws that the test's own renderer counts or logs. The
 * culling tests work out for themselves which squares are in view and compare that with what was
 * drawn, so a square wrongly skipped fails as surely as one drawn in vain. Objects and settings
 * are prepared first, and Shoot then takes the picture. Frames are run before it where a pending
 * destroy has to be carried out.
 */
#include <functional>

#include "engine/core/random.h"
#include "engine/draw/blur.h"
#include "engine/draw/circle_renderer.h"
#include "engine/draw/render_texture.h"
#include "support/drawing_test.h"

namespace {

// The colours are written as ColorAt gives them back, 0xRRGGBB, so a reading from a purely blue
// scene is itself a brightness from 0 to 255.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

using CameraTest = DrawingTest;

/// A square two units across, or a picture stretched over it.
class Square final : public Renderer {
 public:
  explicit Square(uint32_t color, int order = 0) : m_color(Color::Hex(color)) {
    SetSortingOrder(order);
    SetLocalBounds(Bounds::Around(Vec2(0), Vec2(1)));
  }

  // Notes the draw before painting, so even a square that is painted over counts as drawn. With a
  // picture set, the colour is not used.
  void Draw(Painter& painter, const Affine& toWorld) const override {
    ++m_draws;
    if (m_drawn) m_drawn->push_back(this);
    if (m_picture) return painter.DrawTexture(*m_picture, LocalBounds(), toWorld);
    painter.FillRect(LocalBounds(), toWorld, m_color);
  }

  Color m_color;
  std::shared_ptr<RenderTexture> m_picture;
  // Mutable because Draw is const; it grows until a test resets it, as the one about child bounds
  // does.
  mutable int m_draws = 0;
  /// Where it notes each draw, if anywhere.
  std::vector<const Square*>* m_drawn = nullptr;
};

// The position is local to the parent, so under a holder the square takes on the holder's scale
// and place as well.
Square& AddSquare(Vec2 position, uint32_t color, int order = 0, SceneObject& parent = Scenes::Active()) {
  SceneObject& object = parent.AddChild("Square");
  object.SetLocalPosition(position);
  return object.Add<Square>(color, order);
}

TEST_F(CameraTest, DrawsBySortingOrderThenTreeOrderAndSkipsWhatIsOff) {
  // The red square comes first in the tree but has the higher order, 1 against -1, so it must end
  // up on top. The pair after it shares order -7, and there the later one in the tree wins.
  AddSquare({-4, 3}, kRed, 1);
  AddSquare({-4, 3}, kGreen, -1);
  AddSquare({0, 3}, kRed, -7);
  AddSquare({0, 3}, kGreen, -7);
  AddSquare({4, 3}, kRed).SetEnabled(false);
  AddSquare({4, 3}, kRed).Object().SetActive(false);
  AddSquare({4, 3}, kRed).Object().Destroy();
  AddSquare({4, 3}, kRed).Object().SetLayer(5);
  m_camera->SetLayers(~LayerBit(5));
  // Destroy takes effect only at the end of a frame, so one has to pass before the picture is
  // taken.
  RunFrames();
  Shoot();
  EXPECT_EQ(ColorAt({-4, 3}), kRed);
  EXPECT_EQ(ColorAt({0, 3}), kGreen);
  EXPECT_EQ(ColorAt({4, 3}), kBlack);
  EXPECT_EQ(ColorAt({0, -3}), kBlack);
}

TEST_F(CameraTest, CullsExactlyWhatIsOutOfViewUnderATurnedAndScaledParent) {
  SceneObject& crowd = Scenes::NewObject("Crowd");
  crowd.SetLocalPosition({5, -3});
  crowd.SetLocalRotation(35);
  crowd.SetLocalScale({-0.5F, 1.5F});
  List<Square*> squares;
  for (int i = 0; i < 1600; ++i) {
    SceneObject& holder = crowd.AddChild("Holder");
    holder.SetLocalPosition(Vec2(i % 40 - 20, i / 40 - 20) * 3.F);
    holder.SetLocalScale(2);
    // In its holder's units the square spans -0.5 to 1.5 by -1 to 1, so its farthest corner is
    // about 1.8 away and a radius of 3 covers it. A radius below that reach could cull squares
    // that are still partly in view.
    holder.SetCullRadius(3);
    squares.push_back(&AddSquare({0.5F, 0}, kRed, 0, holder));
  }
  Shoot();
  for (const Square* square : squares) {
    const Bounds place = square->Object().LocalToWorld().Enclose(square->LocalBounds());
    const bool cornerInView = m_camera->ViewBounds().Contains(square->Object().ToWorld({1, 1}));
    // Two cases are certain: a corner in view demands exactly one draw, and an enclosing box clear
    // of the view demands none. A turned square whose box overlaps the view while this corner lies
    // outside may go either way, so it is left unchecked.
    if (cornerInView || !place.Overlaps(m_camera->ViewBounds())) {
      ASSERT_EQ(square->m_draws, cornerInView ? 1 : 0);
    }
  }
}

TEST_F(CameraTest, AFiledCrowdDrawsWhatAWalkOfAllFindsInTreeOrderAsItsChildrenChange) {
  SceneObject& crowd = Scenes::NewObject("Crowd");
  // Unturned, so that culling by reach in its space rules out no square whose box in the world touches the view.
  crowd.SetLocalPosition({3, -2});
  crowd.SetLocalScale({0.75F, -1.25F});
  crowd.FileChildrenInGrid(3);
  SceneObject& elsewhere = Scenes::NewObject("Elsewhere");
  RandomGenerator random(7);
  std::vector<const Square*> drawn;
  const auto randomPlace = [&] { return Vec2(random.Range(-40.F, 40.F), random.Range(-30.F, 30.F)); };
  const auto addHolder = [&](SceneObject& parent) {
    SceneObject& holder = parent.AddChild("Holder");
    holder.SetLocalPosition(randomPlace());
    // The square's corners lie about 1.41 from the holder, just within this radius.
    holder.SetCullRadius(1.5F);
    AddSquare({0, 0}, kRed, 0, holder).m_drawn = &drawn;
  };
  for (int i = 0; i < 600; ++i) addHolder(crowd);
  for (int i = 0; i < 10; ++i) addHolder(elsewhere);

  const std::function<void(SceneObject&)> change[] = {
      [&](SceneObject& holder) { holder.SetLocalPosition(randomPlace()); },
      [&](SceneObject& holder) { holder.SetLocalPosition(holder.LocalPosition() + Vec2(random.Range(-2.F, 2.F))); },
      // Some grow too big for a cell, and some shrink back.
      [&](SceneObject& holder) { holder.SetLocalScale(random.Range(0.5F, 3.F)); },
      [&](SceneObject& holder) { holder.SetCullRadius(holder.CullRadius() > 0 ? 0 : 1.5F); },
      [&](SceneObject& holder) { holder.SetActive(!holder.IsActive()); },
      [&](SceneObject& holder) { holder.Child(0).SetActive(!holder.Child(0).IsActive()); },
      [&](SceneObject& holder) { holder.SetParent(holder.Parent() == &crowd ? elsewhere : crowd, Keep::LocalPlace); },
      [&](SceneObject& holder) { holder.SetSiblingIndex(random.Range(0, holder.Parent()->ChildCount())); },
      [&](SceneObject& holder) {
        // The object and its parent link last until the frame ends, so the parent can still be
        // asked for on the next line.
        holder.Destroy();
        addHolder(*holder.Parent());
      },
  };
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < 30; ++i) {
      SceneObject& parent = random.Range(0, 4) == 0 ? elsewhere : crowd;
      // Holders wander between the two parents, so one may run empty, and then there is no child
      // to pick.
      if (parent.ChildCount() == 0) continue;
      change[random.Range(0, std::ssize(change))](parent.Child(random.Range(0, parent.ChildCount())));
    }
    // The whole crowd is off in rounds 9 to 18 and 29 to 38 while its children go on changing, so
    // what was filed must be right again when it is shown.
    if (round % 10 == 9) crowd.SetActive(!crowd.IsActive());
    m_camera->Object().SetLocalPosition(randomPlace() / 3.F);
    // Now and then the view takes in more cells than the grid has.
    m_camera->SetOrthographicSize(round % 8 == 7 ? 60 : 9);
    // Carries out this round's destroys, so that the walk below meets only survivors. The log is
    // cleared afterwards, so that it holds the draws of this one shot.
    RunFrames();
    drawn.clear();
    Shoot();

    std::vector<const Square*> expected;
    // The squares share one sorting order, so tree order decides: the crowd was made first and its
    // children must be drawn first. The comparison below is of sequences, so a right set in a
    // wrong order fails too.
    for (const SceneObject* parent : {&crowd, &elsewhere}) {
      for (const SceneObject* holder : parent->Children()) {
        const auto& square = holder->Child(0).Get<Square>();
        const Bounds place = square.Object().LocalToWorld().Enclose(square.LocalBounds());
        if (square.Object().IsActiveInHierarchy() && place.Overlaps(m_camera->ViewBounds())) {
          expected.push_back(&square);
        }
      }
    }
    ASSERT_EQ(drawn, expected) << "in round " << round;
  }
}

TEST_F(CameraTest, APromiseOfWhereChildrenDrawIsBelievedUntilOneOfThemChanges) {
  SceneObject& body = Scenes::NewObject("Body");
  List<Square*> squares;
  for (int i = 0; i < 10; ++i) {
    SceneObject& holder = body.AddChild("Holder");
    holder.SetLocalPosition({i - 5.F, 0});
    holder.SetCullRadius(1.5F);
    squares.push_back(&AddSquare({0, 0}, kRed, 0, holder));
  }
  const auto draws = [&] {
    int count = 0;
    // Reading a count also resets it, so each call tells the draws since the one before.
    for (Square* square : squares) count += std::exchange(square->m_draws, 0);
    return count;
  };
  // A false promise shows that the camera believes it, and what breaks it.
  const Bounds farAway{{100, 100}, {101, 101}};
  const std::function<void(SceneObject&)> changes[] = {
      [](SceneObject& holder) { holder.SetLocalPosition(holder.LocalPosition() + Vec2(0.1F)); },
      [](SceneObject& holder) { holder.SetLocalScale(1.1F); },
      [](SceneObject& holder) { holder.SetCullRadius(2); },
      [](SceneObject& holder) {
        holder.SetActive(false);
        holder.SetActive(true);
      },
      [&](SceneObject&) {
        squares.push_back(&AddSquare({0, 3}, kRed, 0, body));
      },
  };
  for (const auto& change : changes) {
    // The promise is made anew for each change, because the change before has just broken it. All
    // holders are really in view, so no draws at all can only come from trusting the bounds.
    body.SetChildBounds(farAway);
    Shoot();
    EXPECT_EQ(draws(), 0);
    change(body.Child(3));
    EXPECT_EQ(body.ChildBounds(), nullptr);
    Shoot();
    // At least ten, not exactly, because the last change adds an eleventh square.
    EXPECT_GE(draws(), 10);
  }
  body.SetChildBounds(farAway);
  // Culling goes by a radius around the holder's position, and a turn alters neither.
  body.Child(0).SetLocalRotation(30);
  EXPECT_NE(body.ChildBounds(), nullptr) << "a turn keeps every child where it was";
}

TEST_F(CameraTest, AViewportConfinesThePictureAndTheConversionsFollowIt) {
  m_camera->SetViewport({{0.5F, 0}, {1, 0.5F}});
  m_camera->SetClearColor(Color::Hex(kBlue));
  m_camera->Object().SetLocalPosition({100, 50});
  AddSquare({84, 52}, kRed).Object().SetLocalScale(4);
  Shoot();
  // The view reaches 16 units to each side of x = 100, so it begins at 84. The red square spans 80
  // to 88 and is cut there: 86 shows red, while 82 falls outside the viewport and stays black.
  EXPECT_EQ(ColorAt({86, 52}), kRed);
  EXPECT_EQ(ColorAt({82, 52}), kBlack);
  EXPECT_EQ(ColorAt({100, 50}), kBlue);
  EXPECT_EQ(m_camera->WorldToViewport({116, 41}), Vec2(1, 0));
  EXPECT_LT(Distance(m_camera->ScreenToWorld({1440, 270}), {100, 50}), 1e-3F);
}

TEST_F(CameraTest, TargetAndOverlayCamerasShowTheirOwnLayersAndAreNeverTheMainOne) {
  const auto addCamera = [](int layer) -> Camera& {
    auto& camera = Scenes::NewObject("Other").Add<Camera>();
    camera.SetLayers(LayerBit(layer));
    camera.SetOrthographicSize(9);
    camera.SetDepth(-1);
    return camera;
  };
  m_camera->SetLayers(LayerBit(0));
  Camera& map = addCamera(1);
  map.SetTarget(std::make_shared<RenderTexture>(PixelPoint(64)));
  map.SetClearColor(Color::Hex(kBlue));
  AddSquare({6, 6}, kRed).Object().SetLayer(1);
  Square& frame = AddSquare({0, 0}, kBlack);
  frame.m_picture = map.Target();
  // The map's view reaches 9 units each way and is shown on a square reaching 4.5, so everything
  // appears at half its distance from the centre: the red square at (6, 6) is seen at (3, 3).
  frame.Object().SetLocalScale(4.5F);
  m_camera->AddOverlay(addCamera(2));
  // Sorting orders count only within one camera. Even at -100 this lies over the frame, because
  // the overlay is drawn after the camera that carries it.
  AddSquare({-3, 0}, kGreen, -100).Object().SetLayer(2);

  Shoot();
  EXPECT_EQ(Camera::Main(), m_camera);
  EXPECT_EQ(ColorAt({3, 3}), kRed);
  EXPECT_EQ(ColorAt({3, -3}), kBlue);
  EXPECT_EQ(ColorAt({6, 6}), kBlack);
  EXPECT_EQ(ColorAt({-3, 0}), kGreen);
}

TEST_F(CameraTest, ABlurEffectSoftensEdgesAlongItsPassAndMayEndItself) {
  AddSquare({0, 3}, kBlue).Object().SetLocalScale(3);
  for (const auto scope : {Camera::EffectScope::Camera, Camera::EffectScope::Screen}) {
    const auto blurOnce = [this](Painter& painter, const std::shared_ptr<RenderTexture>& frame) {
      // The effect takes itself off while it is still running, so the camera must bear being
      // changed from inside the call. The second shot proves that it ran once only.
      m_camera->SetEffect({});
      auto blurred = std::make_shared<RenderTexture>(frame->Size());
      BlurPicture(painter, *frame, *blurred, BlurPass::Horizontal, 4);
      return blurred;
    };
    m_camera->SetEffect(blurOnce, scope);
    Shoot();
    EXPECT_NEAR(ColorAt({0, 3}), 255, 2);
    // The square's right edge is at x = 3 and its top at y = 6. A horizontal pass spreads light
    // past the first, but must leave the point 0.2 above the second black.
    EXPECT_NEAR(ColorAt({3.2F, 3}), 0.3 * 255, 4);
    EXPECT_EQ(ColorAt({0, 6.2F}), kBlack);
    Shoot();
    EXPECT_EQ(ColorAt({3.2F, 3}), kBlack);
  }
}

TEST_F(CameraTest, AHugeCircleHasItsEdgeWhereItBelongs) {
  using Shape = CircleRenderer::Shape;
  struct Case {
    Shape shape;
    std::array<uint32_t, 4> fromInsideOut;
  };
  for (const Case& each :
       {Case{Shape::Disc, {kRed, kRed, kBlack, kBlack}}, Case{Shape::Ring, {kBlack, kRed, kRed, kBlack}},
        Case{Shape::Outside, {kBlack, kBlack, kRed, kRed}}}) {
    SceneObject& object = Scenes::NewObject("Zone");
    object.SetLocalPosition({-600, 0});
    // The radius becomes 60 * 10 = 600 around x = -600, so the edge passes through the origin. The
    // two middle points lie only 0.2 to either side of it; a polygon of 64 sides would fall about
    // 0.7 short in the middle of a side.
    object.SetLocalScale(10);
    object.Add<CircleRenderer>(each.shape, 60, Color::Hex(kRed)).SetThickness(1);
    Shoot();
    EXPECT_EQ((std::array{ColorAt({-15, 8}), ColorAt({-0.2F, 0}), ColorAt({0.2F, 0}), ColorAt({15, 8})}),
              each.fromInsideOut);
    // Hidden, so that the next shape is judged alone.
    object.SetActive(false);
  }
}

}  // namespace
