/*
 * Runs a burst and stream of short-lived particles and hands the visible ones to the painter.
 * `Play` only notes what is due. `LateUpdate` moves the living, drops the dead and then lets
 * `Emit` add newcomers, so these are first drawn where they were born. `Emit` and `Draw` must
 * agree on the space of the positions: the world when `leftBehind` is set, otherwise the object's
 * own.
 */
#include "engine/draw/particle_emitter.h"

#include <utility>

#include "engine/app/time.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/draw/painter.h"
#include "engine/scene/scene_object.h"

namespace {

float Pick(ParticleStyle::Range range) { return Random::Cosmetic().Range(range.min, range.max); }

Color Pick(const std::vector<Color>& colors) {
  if (colors.empty()) return Color::White();
  return colors[static_cast<size_t>(Random::Cosmetic().Range(0, static_cast<int>(colors.size())))];
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style, int sortingOrder) : m_style(std::move(style)) {
  SetSortingOrder(sortingOrder);
  SetLocalBounds(kEverywhere);  // Each particle is culled on its own.
  // Room for the burst plus the longest-lived stream: burst 10, rate 20 and lifetime 0.5 reserve
  // 10 + 10 + 1 = 21.
  m_particles.reserve(static_cast<size_t>(m_style.burst + CeilToInt(m_style.rate * m_style.lifetime.max)) + 1);
}

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  if (m_style.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void ParticleEmitter::Play() {
  // Assigned, not added, so two calls before the next `LateUpdate` still give one burst. Living
  // particles stay.
  m_burstDue = m_style.burst;
  m_streaming = m_style.rate > 0;
  m_streamTime = 0;
  m_owed = 0;
}

void ParticleEmitter::Clear() {
  m_particles.clear();
  m_burstDue = 0;
}

void ParticleEmitter::Emit(int count) {
  if (count <= 0) return;
  const Affine space = m_style.leftBehind ? Object().LocalToWorld() : Affine{};
  // Gravity and size are plain lengths, so they need the object's scale applied by hand. Gravity
  // is not turned with the object, while the heading is.
  const float scale = Length(space.xAxis);
  for (int i = 0; i < count; ++i) {
    const Vec2 heading = space.Vector(Direction(Pick(m_style.direction)));
    // The square root spreads births evenly over the disc; a plain fraction would crowd them at
    // the centre.
    const float distance = m_style.spawnRadius * std::sqrt(Pick(ParticleStyle::Range{0, 1}));
    m_particles.push_back({.position = space.Point(Direction(Pick(ParticleStyle::Range{0, 360})) * distance),
                           .velocity = heading * Pick(m_style.speed),
                           .gravity = m_style.gravity * scale,
                           .color = Pick(m_style.colors),
                           .size = Pick(m_style.size) * scale,
                           .degrees = Heading(heading),
                           .spin = Pick(m_style.spin),
                           .lifetime = std::max(Pick(m_style.lifetime), 1e-3F)});
  }
}

void ParticleEmitter::LateUpdate() {
  if (!IsPlaying()) return;
  const float seconds = Time::DeltaTime();
  // Exponential decay makes drag independent of the frame rate: drag 2 over half a second keeps
  // about 0.37, in one step or in many.
  const float kept = std::exp(-m_style.drag * seconds);
  for (Particle& particle : m_particles) {
    particle.velocity = particle.velocity * kept + particle.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.degrees += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  Emit(std::exchange(m_burstDue, 0));
  if (m_streaming) Stream(seconds);
}

void ParticleEmitter::Stream(float seconds) {
  // Fractions carry over: at rate 30 and 0.025 seconds a frame, 0.75 is owed and none appear, then
  // 1.5 gives one and leaves 0.5.
  m_owed += m_style.rate * seconds;
  const int due = FloorToInt(m_owed);
  m_owed -= static_cast<float>(due);
  Emit(due);
  m_streamTime += seconds;
  if (m_style.duration > 0 && m_streamTime >= m_style.duration) Stop();
}

void ParticleEmitter::Draw(Painter& painter, const Affine& toWorld) const {
  if (!m_style.sprite || m_particles.empty()) return;
  const Affine space = m_style.leftBehind ? Affine{} : toWorld;
  const Bounds view = space.Inverse().Enclose(painter.VisibleBounds());
  // One unit wide with the sprite's proportions: a 200 by 100 sprite has half extents 0.5 and
  // 0.25.
  const Bounds shape = Bounds::Around(Vec2(0), m_style.sprite->Size() / m_style.sprite->Size().x / 2.F);

  painter.SetBlend(m_style.blend);
  for (const Particle& particle : m_particles) {
    const float progress = particle.age / particle.lifetime;
    const float size = particle.size * Lerp(1.F, m_style.endScale, progress);
    // The half diagonal serves as the reach on both axes, so the test holds at any rotation.
    if (!Bounds::Around(particle.position, Vec2(size * Length(shape.max))).Overlaps(view)) continue;
    // With `fadeFrom` 0.5, progress 0.75 gives 0.25 / 0.5, half the alpha. The floor covers a
    // `fadeFrom` of 1.
    const float fade = Clamp01((1 - progress) / std::max(1 - m_style.fadeFrom, 1e-3F));
    const Vec2 facing = Direction(particle.degrees) * size;
    painter.DrawSprite(m_style.sprite, shape, space * Affine{facing, {-facing.y, facing.x}, particle.position},
                       particle.color.WithAlpha(particle.color.a * fade));
  }
  painter.SetBlend(Blend::Normal);
}
