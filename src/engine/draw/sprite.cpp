#include "engine/draw/sprite.h"

#include "engine/app/app.h"
#include "engine/app/resources.h"
#include "engine/core/log.h"

namespace {

/// A level may be enlarged this much before the finer one is taken, which is then shrunk by less than half:
/// the range in which smooth sampling neither blurs nor shimmers.
constexpr float kMaxEnlargement = 1.15F;

void Desaturate(Bitmap& picture) {
  for (Rgba& pixel : picture.pixels) {
    pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
  }
}

}  // namespace

Sprite::Sprite(std::string atlas, std::string name, Vec2 size, float unitsPerWorldUnit, Insets border,
               std::vector<Level> levels)
    : m_atlas(std::move(atlas)),
      m_name(std::move(name)),
      m_size(size),
      m_unitsPerWorldUnit(unitsPerWorldUnit),
      m_border(border),
      m_levels(std::move(levels)) {}

const Sprite* Sprite::Grey() const {
  if (m_isGrey) return this;
  if (!m_grey) {
    m_grey = std::make_unique<Sprite>(m_atlas, m_name, m_size, m_unitsPerWorldUnit, m_border, m_levels);
    m_grey->m_isGrey = true;
    for (Level& level : m_grey->m_levels) level.slot = {};
  }
  return m_grey.get();
}

const Sprite::Level& Sprite::LevelFor(float pixelsPerUnit, TextureCache& cache) const {
  size_t index = m_levels.size() - 1;
  while (index > 0 && m_levels[index].pixelsPerUnit * kMaxEnlargement < pixelsPerUnit) --index;
  Level& level = m_levels[index];
  if (!cache.Holds(level.slot)) [[unlikely]] {
    level.slot = Load(index, cache);
  }
  return level;
}

bool Sprite::IsSolidInTheMiddle() const {
  if (!m_solidMiddle) m_solidMiddle = ReadSolidMiddle();
  return *m_solidMiddle;
}

TextureSlot Sprite::Load(size_t level, TextureCache& cache) const {
  if (m_unreadable) return {};
  try {
    Bitmap picture = Decode(level);
    if (m_isGrey) Desaturate(picture);
    return cache.Add(picture);
  } catch (const std::exception& error) {
    m_unreadable = true;
    Log::Error("Cannot load {}/{}.{}.png: {}", m_atlas, m_name, level, error.what());
    return {};
  }
}

Bitmap Sprite::Decode(size_t level) const {
  const std::string file = fmt::format("{}/{}.{}.png", m_atlas, m_name, level);
  return App::Devices().graphics->Decode(Resources::ReadBytes(file).value_or(""));
}

bool Sprite::ReadSolidMiddle() const {
  if (m_unreadable || m_levels.empty()) return false;
  const size_t smallest = m_levels.size() - 1;
  // The level's picture covers only its area of the sprite, and its rows run from the top down.
  const Bounds& area = m_levels[smallest].area;
  const Vec2 fraction = (Vec2(0.5F) - area.min) / area.Size();
  if (fraction.x < 0 || fraction.y < 0 || fraction.x >= 1 || fraction.y >= 1) return false;
  try {
    const Bitmap picture = Decode(smallest);
    const auto pixel = [](float along, int size) {
      return std::min(static_cast<int>(along * static_cast<float>(size)), size - 1);
    };
    return picture.At(pixel(fraction.x, picture.size.x), pixel(1 - fraction.y, picture.size.y)).a == 255;
  } catch (const std::exception&) {
    return false;  // Drawing it tells of a picture that cannot be read.
  }
}
