#pragma once

#include <vector>

#include "engine/core/color.h"

class SpriteRenderer;

/// The bands of light that run down a snake, one sprite a tick. It tints the snake's sprites, which outlive it.
class LightBand {
 public:
  /// The first sprite, the head's, is never lit.
  void Add(SpriteRenderer& sprite);
  void Clear();

  void SetFast(bool fast) { m_currentlightSpeed = fast ? m_lightSpeedUp : m_lightSpeed; }
  /// Back to the normal pace, with a whole tick to wait.
  void Rewind();
  void Advance(float seconds);
  /// Makes every sprite white at this opacity, which the bands and later sprites keep.
  void SetOpacity(float alpha);

  Color m_bodyNormal{1, 0.76F, 0.46F};
  Color m_bodyLight{1, 0.88F, 0.74F};

 private:
  void MoveLight();

  /// Seconds a tick.
  float m_lightSpeed = 0.1F;
  float m_lightSpeedUp = 0.04F;
  float m_currentlightSpeed = 0;
  float m_lightSpeedTemp = 0;
  float m_alpha = 1;
  std::vector<SpriteRenderer*> m_spriteRenderers;
  /// The sprite index of each band's front, oldest band first.
  std::vector<int> m_spriteLights;
};
