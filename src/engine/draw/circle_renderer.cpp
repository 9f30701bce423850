/*
 * Draws a disc, a ring or the outside of a disc as bands about its centre, each a triangle strip
 * between two radii whose opacity runs from one to the other. Draw works out a solid band and the
 * fading ones at its edges; DrawBand skips those out of view and hands the rest to the painter.
 */
#include "engine/draw/circle_renderer.h"

#include "engine/core/number_text.h"

namespace {

/// Enough that no side strays a quarter of a pixel from the circle.
int SegmentsFor(float pixelRadius) { return std::clamp(CeilToInt(kPi * std::sqrt(2 * pixelRadius)), 16, 1024); }

float Nearest(const Bounds& box, Vec2 point) { return Distance(point, glm::clamp(point, box.min, box.max)); }
float Farthest(const Bounds& box, Vec2 point) { return Length(glm::abs(point - box.Center()) + box.Size() / 2.F); }

}  // namespace

CircleRenderer::CircleRenderer(Shape shape, float radius, const Color& color, int sortingOrder)
    : m_shape(shape), m_radius(radius), m_color(color) {
  SetSortingOrder(sortingOrder);
  SetLocalBounds(kEverywhere);  // Each band is culled on its own.
}

void CircleRenderer::Draw(Painter& painter, const Affine& toWorld) const {
  const float pixel = 1 / Length(painter.ToPixels().xAxis);
  const float radius = m_radius * Length(toWorld.xAxis);
  // Half the width of a faded edge, which spans at least one pixel.
  const float fade = std::max(pixel, m_softness) / 2;
  const Vec2 center = toWorld.origin;
  const auto band = [&](Stop inner, Stop outer) {
    DrawBand(painter, center, inner, outer, SegmentsFor(radius / pixel));
  };

  float from = 0;
  float to = radius;
  if (m_shape == Shape::Ring) {
    // Never thinner than its two fades, or the solid band between them would turn inside out.
    const float half = std::max(m_thickness / 2, fade);
    from = radius - half;
    to = radius + half;
  } else if (m_shape == Shape::Outside) {
    from = radius;
    // Ends beyond the farthest corner in view. The extra tenth makes up for the polygon's sides,
    // which at 16 segments come about 2% closer to the centre than its corners.
    to = std::max(radius, Farthest(painter.VisibleBounds(), center)) * 1.1F + 2 * fade;
  }

  if (m_shape != Shape::Disc) band({from - fade, 0}, {from + fade, 1});
  band({m_shape == Shape::Disc ? 0 : from + fade, 1}, {to - fade, 1});
  band({to - fade, 1}, {to + fade, 0});
}

void CircleRenderer::DrawBand(Painter& painter, Vec2 center, Stop inner, Stop outer, int segments) const {
  inner.radius = std::max(inner.radius, 0.F);
  const Bounds view = painter.VisibleBounds();
  if (outer.radius <= inner.radius || outer.radius < Nearest(view, center) || inner.radius > Farthest(view, center))
    return;

  const Vec2 turn = Direction(360.F / static_cast<float>(segments));
  Vec2 direction{1, 0};
  m_strip.clear();
  // The last step uses (1, 0) itself, not the rounded result of all the turns, so that the strip
  // closes without a crack.
  for (int i = 0; i <= segments; ++i, direction = i == segments ? Vec2(1, 0) : Rotated(direction, turn)) {
    for (const Stop& stop : {inner, outer}) {
      m_strip.push_back({center + direction * stop.radius, m_color.WithAlpha(m_color.a * stop.alpha)});
    }
  }
  painter.FillStrip(m_strip, {});
}
