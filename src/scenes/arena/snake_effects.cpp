/*
 * Builds the visual effects that hang on a snake or its surroundings. The builders return a hidden
 * group with its pictures and animations in place, so the caller just has to show it. The
 * animations written here work out position, scale and opacity from the elapsed seconds alone, so
 * they carry nothing over from frame to frame. Blast serves the effects that run once, while the
 * looping ones wrap their time with Fraction.
 */
#include "scenes/arena/snake_effects.h"

#include "data/boost_tables.h"
#include "engine/tween/ease.h"
#include "framework/game_consts.h"
#include "scenes/arena/arena_layout.h"
#include "scenes/theme/motion.h"
#include "scenes/theme/pictures.h"
#include "ui/panel/build_part.h"

namespace arena {
namespace {

using theme::Hue;
using theme::ShadesOf;

SceneObject& Effect(SceneObject& parent, std::string name) { return theme::Hidden(Group(parent, std::move(name))); }

// Rounding down keeps the result from 0 up to 1 for negative values too: -0.25 gives 0.75.
float Fraction(float value) { return value - std::floor(value); }

/// Spreads the indices 0, 1, 2... evenly over 0 to 1, in no visible order.
float Scatter(int index) { return Fraction(static_cast<float>(index) * 0.618034F); }

/// Lets `decal` swell to the size it was built with while it flies to `end` and fades, once.
void Blast(SpriteRenderer& decal, float duration, Vec2 end = Vec2(0)) {
  SceneObject& object = decal.Object();
  // Size and opacity are copied now, before a pose changes them, so a replay starts from the built
  // values. The decal and its object are held by reference and must outlive the animation.
  const auto pose = [=, &decal, &object, size = object.LocalScale(), alpha = decal.GetColor().a](float seconds) {
    const float t = Clamp01(seconds / duration);
    // The spread is quick at first and the fade is late: halfway through, the decal has flown
    // 0.875 of its way and has 0.91 of its size, but keeps 0.75 of its opacity.
    const float spread = Eased(Ease::OutCubic, t);
    object.SetLocalPosition(end * spread);
    object.SetLocalScale(size * Lerp(0.3F, 1.F, spread));
    decal.SetAlpha(alpha * (1 - t * t));
    decal.SetEnabled(t < 1);
  };
  theme::AnimateFor(object, duration, pose);
}

}  // namespace

SceneObject& SpawnPortal(SceneObject& parent) {
  SceneObject& effect = Effect(parent, "SpawnPortal");
  SceneObject& portal = theme::PopIn(effect.AddChild("Opening"));
  Glow(portal, "Glow", 10, ShadesOf(Hue::Violet).body.WithAlpha(0.8F));
  // The opening pops in and the picture below it spins, so the two animations work on different
  // objects.
  theme::Spin(Decal(portal, "Portal", "Arena/fx_portal", 5.5F, kUnderSnakeOrder).Object(), 260);
  return effect;
}

SceneObject& DeathBurst(SceneObject& headParent) {
  constexpr int kPuffs = 7;
  constexpr int kStars = 12;
  SceneObject& effect = Effect(headParent, "DeathBurst");
  for (int i = 0; i < kPuffs; ++i) {
    // The puffs leave at equal angles but travel between 0.45 and 0.7 units, which keeps them from
    // forming a neat ring.
    const Vec2 way = Direction(360.F * static_cast<float>(i) / kPuffs) * (0.45F + 0.25F * Scatter(i));
    Blast(Decal(effect, "Puff", "Arena/fx_puff", 0.7F, kOverSnakeOrder, Color::White().WithAlpha(0.85F)), 0.55F, way);
  }
  Blast(Decal(effect, "Flash", "Arena/fx_burst", 1.9F, kOverSnakeOrder, ShadesOf(Hue::Gold).light), 0.3F);
  Blast(Decal(effect, "Shockwave", "Arena/fx_ring", 3, kOverSnakeOrder), 0.45F);
  for (int i = 0; i < kStars; ++i) {
    // The stars are 30 degrees apart. Starting at 15 keeps them off the axes, and they fly 0.9 to
    // 1.7 units, beyond the puffs.
    const Vec2 way = Direction(360.F * static_cast<float>(i) / kStars + 15) * (0.9F + 0.8F * Scatter(i));
    const Color color = ShadesOf(static_cast<Hue>(i % 5)).light;
    Blast(Decal(effect, "Star", "Arena/fx_star", 0.3F, kSparkOrder, color), 0.75F, way);
  }
  return effect;
}

SceneObject& SpeedLines(SceneObject& head) {
  constexpr int kLines = 10;
  constexpr float kPassesPerSecond = 3;
  SceneObject& effect = Effect(head, "SpeedLines");
  for (int i = 0; i < kLines; ++i) {
    SpriteRenderer& line = Decal(effect, "Line", "Arena/fx_streak", 2.6F, kUnderSnakeOrder);
    const float side = (i % 2 == 0 ? 1.F : -1.F) * (1.3F + 1.3F * Scatter(i));
    // The phases set the ten lines a tenth of a pass apart. The captured `line` refers to the
    // renderer itself, so it stays valid after this turn of the loop.
    theme::Animate(line.Object(), [&line, side, phase = static_cast<float>(i) / kLines](float seconds) {
      const float t = Fraction(seconds * kPassesPerSecond + phase);
      line.Object().SetLocalPosition({Lerp(2.F, -6.F, t), side});
      // The sine is 0 at both ends of a pass, which hides the jump from -6 back to 2. The last
      // factor fades the lines in over the first sixth of a second.
      line.SetAlpha(0.8F * std::sin(t * kPi) * Clamp01(seconds * 6));
    });
  }
  return effect;
}

SceneObject& TurnSwirl(SceneObject& head) {
  SceneObject& effect = Effect(head, "TurnSwirl");
  theme::Spin(Decal(effect, "Swirl", "Arena/fx_swirl", 4.2F, kUnderSnakeOrder).Object(), 420);
  return effect;
}

SceneObject& ScoreAura(SceneObject& head) {
  SceneObject& effect = Effect(head, "ScoreAura");
  Glow(effect, "Glow", 8, ShadesOf(Hue::Gold).body.WithAlpha(0.6F));
  theme::Spin(Decal(effect, "Stars", "Arena/fx_multiplier", 5.4F, kUnderSnakeOrder).Object(), -120);
  return effect;
}

SceneObject& MagnetField(SceneObject& mouth) {
  SceneObject& effect = Effect(mouth, "MagnetField");
  BuildPart(effect, "the magnet's field", [&effect] {
    // Twice the range from the table, so the picture's edge shows how far the magnet reaches at
    // scale 1.
    const float diameter = 2 * DICT_ITEMS_BOOST::Para()[GameConsts::PropMagnetID].MAGNET_RANGE;
    theme::Spin(Decal(effect, "Field", "Arena/fx_magnet", diameter, kUnderSnakeOrder).Object(), 70);

    // The extra object takes the animated scale. Set on the ring itself, that scale would
    // overwrite the one that gives it its diameter.
    SceneObject& wave = effect.AddChild("Wave");
    SpriteRenderer& ring = Decal(wave, "Ring", "Arena/fx_ring", diameter, kUnderSnakeOrder, ShadesOf(Hue::Blue).light);
    theme::Animate(wave, [&wave, &ring](float seconds) {
      const float t = Fraction(seconds * 1.4F);
      // The ring shrinks towards the mouth 1.4 times a second. It is invisible at full size and at
      // zero, so the restart does not show.
      wave.SetLocalScale(1 - t);
      ring.SetAlpha(0.5F * std::sin(t * kPi));
    });
  });
  return effect;
}

}  // namespace arena
