/*
 * Moves bands of tint along a list of sprites by index. Advance counts down to a tick, and
 * MoveLight then recolours two sprites for each band, the one its front enters and the one its end
 * leaves. The order of the Add calls is thus the path of the light.
 */
#include "arena/snake/light_band.h"

#include "engine/draw/sprite_renderer.h"

namespace {

/// In sprites: a band, and the dark stretch behind it.
constexpr int kLightLength = 5;
constexpr int kLightGap = 5;

}  // namespace

void LightBand::Add(SpriteRenderer& sprite) {
  sprite.SetColor(Color::White().WithAlpha(m_alpha));
  m_spriteRenderers.push_back(&sprite);
  // Room for all the bands that fit, so that a tick never allocates.
  m_spriteLights.reserve(m_spriteRenderers.capacity() / (kLightLength + kLightGap) + 2);
}

void LightBand::Clear() {
  m_spriteRenderers.clear();
  m_spriteLights.clear();
}

void LightBand::Rewind() { m_currentlightSpeed = m_lightSpeedTemp = m_lightSpeed; }

void LightBand::Advance(float seconds) {
  m_lightSpeedTemp -= seconds;
  if (m_lightSpeedTemp > 0) return;
  // A new pace from SetFast counts from here, not during the wait under way.
  m_lightSpeedTemp = m_currentlightSpeed;
  MoveLight();
}

void LightBand::SetOpacity(float alpha) {
  m_alpha = alpha;
  for (SpriteRenderer* sprite : m_spriteRenderers) sprite->SetColor(Color::White().WithAlpha(alpha));
}

void LightBand::MoveLight() {
  const int count = static_cast<int>(m_spriteRenderers.size());
  const auto tint = [&](int index, const Color& color) {
    if (index >= 1 && index < count) m_spriteRenderers[index]->SetColor(color.WithAlpha(m_alpha));
  };

  // Judged before the fronts move: with 20 sprites, a front at 25 has nothing left to tint.
  const bool oldestHasLeft = !m_spriteLights.empty() && m_spriteLights.front() - kLightLength >= count;
  for (int& front : m_spriteLights) {
    tint(front, m_bodyLight);
    tint(front - kLightLength, m_bodyNormal);
    ++front;
  }
  if (oldestHasLeft) m_spriteLights.erase(m_spriteLights.begin());
  // The newest front reaches 10 after ten ticks, which makes room for the next band.
  if (m_spriteLights.empty() || m_spriteLights.back() == kLightLength + kLightGap) m_spriteLights.push_back(0);
}
