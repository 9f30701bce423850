#pragma once

#include "engine/core/color.h"
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"

class SnakeBase;
class Sprite;

/// A soft blur along a whole snake: its shadow, or the glow of its speed. One renderer serves all the segments, so
/// they need no second sprite each. Its object stays at the origin.
class SnakeHalo final : public Renderer {
 public:
  struct Style {
    const Sprite* sprite = nullptr;
    Color color;
    Blend blend = Blend::Normal;
    /// Both in the snake's radii.
    float radius = 1;
    Vec2 offset{0};
    bool onlyWhileSpeeding = false;
  };

  SnakeHalo(SnakeBase& snake, const Style& style, int sortingOrder);

  void Update() override;
  void Draw(Painter& painter, const Affine& toWorld) const override;

 private:
  Handle<SnakeBase> m_snake;
  Style m_style;
  /// From 0 to 1; it fades in and out.
  float m_strength = 0;
};
