/*
 * Draws a small canvas tree into graphics that record what reaches them, and checks that box,
 * clip, fade and grey come down from the objects above. A held and then disabled button inside a
 * faded, clipping window gives the combined case, and a graphic beside the window shows that
 * nothing leaks out to it.
 */
#include "canvas_test.h"
#include "engine/app/screen.h"
#include "engine/draw/painter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/graphic.h"

namespace {

struct Drawn {
  Bounds bounds;
  Bounds clip;
  float alpha;
  bool grey;
};

class Probe final : public Graphic {
 public:
  explicit Probe(List<Drawn>& drawn) : m_drawn(drawn) {}

  void Draw(Painter& painter, const GraphicContext& context) override {
    m_drawn.push_back({context.toScreen.Enclose(context.box), painter.VisibleBounds(), context.color.a, context.grey});
  }

 private:
  List<Drawn>& m_drawn;
};

TEST_F(CanvasTest, GraphicsTakeFadeGreyClipAndDipFromAbove) {
  Screen::SetPixelSize(Screen::kAuthoredSize);
  List<Drawn> drawn;
  const auto draw = [&] {
    drawn.clear();
    Painter painter;
    painter.SetTarget(nullptr);
    DrawCanvases(painter);
  };
  SceneObject& window = AddRect(m_root, "Window", Box({0, 0}, {300, 300}));
  window.Add<ClipRect>();
  window.Add<CanvasGroup>().SetAlpha(0.5F);
  Button& button = AddButton(window, "button", Box({100, 100}, {100, 100}));
  AddRect(button.Object(), "Face").Add<Probe>(drawn).SetAlpha(0.5F);
  AddRect(window, "ClippedAway", Box({900, 0}, {100, 100})).Add<Probe>(drawn);
  AddRect(m_root, "Outside").Add<Probe>(drawn);

  Press({150, 150});
  // The frames let the press animation settle: the button shrinks about its centre to 92, so its
  // lower left corner moves from 100 to 104.
  RunFrames(10);
  button.SetInteractable(false);
  draw();
  // The graphic at x = 900 lies wholly outside the window's clip and is not drawn at all.
  ASSERT_EQ(drawn.Count(), 2);
  EXPECT_THAT(drawn[0].bounds.min, IsAt(104, 104));
  EXPECT_THAT(drawn[0].clip.max, IsAt(300, 300));
  // The window's 0.5 times the face's own 0.5.
  EXPECT_EQ(drawn[0].alpha, 0.25F);
  EXPECT_TRUE(drawn[0].grey);
  EXPECT_THAT(drawn[1].clip.max, IsAt(1920, 1080));
  EXPECT_TRUE(drawn[1].alpha == 1 && !drawn[1].grey);
}

}  // namespace
