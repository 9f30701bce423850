/*
 * Finds sprites by atlas and name, reading an atlas's index on the first request for it and
 * keeping the result. `Art` splits a short path and goes through `Find`, which adds error
 * reporting to `Lookup`. Map nodes do not move, so the pointers handed out survive later
 * insertions.
 */
#include "engine/draw/sprites.h"

#include <sstream>

#include "engine/app/app.h"
#include "engine/app/resources.h"
#include "engine/core/log.h"

namespace {

constexpr std::string_view kAtlasPrefix = "Atlas/";

std::vector<Sprite::Level> ReadLevels(std::istream& line) {
  std::vector<Sprite::Level> levels;
  Sprite::Level level;
  // A level needs all five numbers; a cut-off group at the end of the line is dropped.
  while (line >> level.pixelsPerUnit >> level.area.min.x >> level.area.min.y >> level.area.max.x >> level.area.max.y) {
    levels.push_back(level);
  }
  return levels;
}

}  // namespace

const Sprite* Sprites::Find(std::string_view atlas, std::string_view name) {
  auto& sprites = App::Get<Sprites>();
  const Sprite* sprite = sprites.Lookup(atlas, name);
  // `insert` reports true only for a new entry, which limits the log to one error per sprite.
  if (!sprite && sprites.m_reportedMissing.insert(fmt::format("{}/{}", atlas, name)).second) {
    Log::Error("The atlas \"{}\" has no sprite \"{}\"", atlas, name);
  }
  return sprite;
}

bool Sprites::Exists(std::string_view atlas, std::string_view name) {
  return App::Get<Sprites>().Lookup(atlas, name) != nullptr;
}

const Sprite* Sprites::Lookup(std::string_view atlas, std::string_view name) {
  auto known = m_atlases.find(atlas);
  // An atlas that gave no sprites is kept too, as an empty map, so its index is not read again.
  if (known == m_atlases.end()) known = m_atlases.emplace(atlas, ReadAtlas(atlas)).first;
  const auto found = known->second.find(name);
  return found == known->second.end() ? nullptr : &found->second;
}

// The index has a line for each sprite; tools/content/atlas_compiler.cpp describes it.
Sprites::Atlas Sprites::ReadAtlas(std::string_view atlas) {
  Atlas sprites;
  if (!atlas.starts_with(kAtlasPrefix) || atlas.find("..") != std::string_view::npos) return sprites;
  std::istringstream index(Resources::ReadBytes(fmt::format("{}/index.txt", atlas)).value_or(""));
  for (std::string text; std::getline(index, text);) {
    std::istringstream line(text);
    std::string name;
    Vec2 size{0};
    float unit = 0;
    Insets border;
    line >> name >> size.x >> size.y >> unit >> border.left >> border.top >> border.right >> border.bottom;
    std::vector<Sprite::Level> levels = ReadLevels(line);
    // Sprites without levels are left out, since choosing a level needs at least one. Of duplicate
    // names the first wins.
    if (!levels.empty()) sprites.try_emplace(name, std::string(atlas), name, size, unit, border, std::move(levels));
  }
  return sprites;
}

const Sprite* Art(std::string_view path) {
  const std::string_view folder = path.substr(0, path.rfind('/'));
  // "Kit/panel" gives "Atlas/Kit" and "panel". Without a slash the folder is the whole path, and
  // `min` keeps `substr` in range, giving an empty name.
  return Sprites::Find(std::string(kAtlasPrefix).append(folder), path.substr(std::min(folder.size() + 1, path.size())));
}
