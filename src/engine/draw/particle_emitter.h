#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"

class Sprite;

/// How an emitter's particles look and move. Lengths are in its object's units, times in game seconds.
struct ParticleStyle {
  /// Each particle draws its own value from a range.
  struct Range {
    float min = 0;
    float max = min;
  };

  const Sprite* sprite = nullptr;
  /// Each particle takes one of these.
  std::vector<Color> colors{Color::White()};
  Blend blend = Blend::Normal;

  /// How many appear at once on `Play`.
  int burst = 0;
  /// How many follow each second, for `duration` seconds; a duration of 0 lasts until `Stop`.
  float rate = 0;
  float duration = 0;
  bool playOnEnable = true;
  /// Whether particles stay where they were born when the object moves on.
  bool leftBehind = true;

  Range lifetime{0.6F};
  /// They are born within this distance of the object.
  float spawnRadius = 0;
  /// Degrees from the object's x axis.
  Range direction{0, 360};
  Range speed{1};
  /// How quickly speed is lost: after 1 / `drag` seconds about a third is left.
  float drag = 0;
  Vec2 gravity{0};

  /// The width at birth, and what it is multiplied by at death.
  Range size{0.2F};
  float endScale = 1;
  /// Degrees a second. Particles that do not spin point the way they set off.
  Range spin{0};
  /// The part of a life after which it fades out.
  float fadeFrom = 0.5F;
};

/// Bursts and streams of tinted sprites. They are only seen, so they never change how a seed plays.
/// Unreached: the game never runs this.
class ParticleEmitter final : public Renderer {
 public:
  explicit ParticleEmitter(ParticleStyle style, int sortingOrder = 0);

  /// Changes count for the particles to come.
  ParticleStyle& Style() { return m_style; }

  void Play();
  /// Ends the stream; the particles live out their lives.
  void Stop() { m_streaming = false; }
  void Clear();
  /// Adds particles now, whether or not it plays.
  void Emit(int count);
  /// Streaming, or with particles still alive.
  bool IsPlaying() const { return m_streaming || m_burstDue > 0 || !m_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter, const Affine& toWorld) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Vec2 gravity;
    Color color;
    float size;
    float degrees;
    float spin;
    float lifetime;
    float age = 0;
  };

  void Stream(float seconds);

  ParticleStyle m_style;
  std::vector<Particle> m_particles;
  /// The burst waits for the end of the frame, since a pooled effect is often shown first and placed after.
  int m_burstDue = 0;
  float m_streamTime = 0;
  float m_owed = 0;
  bool m_streaming = false;
};
