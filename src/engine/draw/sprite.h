#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/texture_cache.h"
#include "engine/scene/rect_transform.h"

/// A picture from an atlas. The game holds one as `const Sprite*`: null draws nothing, and any other lives as long as
/// the app. Its pivot is its centre.
class Sprite {
 public:
  /// The sprite at one resolution, less its empty margins. Each level is half as fine as the one before.
  struct Level {
    float pixelsPerUnit = 1;
    /// The part of the sprite that it covers, in fractions of the size.
    Bounds area;
    TextureSlot slot;
  };

  Sprite(std::string atlas, std::string name, Vec2 size, float unitsPerWorldUnit, Insets border,
         std::vector<Level> levels);

  /// Unreached: the game never runs this.
  const std::string& Name() const { return m_name; }
  /// In interface units.
  Vec2 Size() const { return m_size; }
  Vec2 WorldSize() const { return m_size / m_unitsPerWorldUnit; }
  /// The edges that keep their thickness when it is nine-sliced, in interface units.
  const Insets& Border() const { return m_border; }
  bool IsSliced() const { return m_border.left + m_border.top + m_border.right + m_border.bottom > 0; }

  /// The same picture in shades of grey.
  const Sprite* Grey() const;

  /// Whether its middle is solid, as a card's is and a frame's is not, read once from its smallest level.
  bool IsSolidInTheMiddle() const;

  /// The level that suits a scale, loaded into `cache`. Its texture is null when its file cannot be read.
  const Level& LevelFor(float pixelsPerUnit, TextureCache& cache) const;

 private:
  TextureSlot Load(size_t level, TextureCache& cache) const;
  Bitmap Decode(size_t level) const;
  bool ReadSolidMiddle() const;

  std::string m_atlas;
  std::string m_name;
  Vec2 m_size;
  float m_unitsPerWorldUnit;
  Insets m_border;
  bool m_isGrey = false;
  mutable bool m_unreadable = false;
  mutable std::optional<bool> m_solidMiddle;
  mutable std::vector<Level> m_levels;
  mutable std::unique_ptr<Sprite> m_grey;
};
