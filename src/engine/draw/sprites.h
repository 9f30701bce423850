#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/draw/sprite.h"

/// The sprites of the built atlases. content/art/Kit/panel.svg is the sprite "panel" of the atlas "Atlas/Kit".
class Sprites {
 public:
  /// The sprite, or null; the first request for a missing one logs an error.
  static const Sprite* Find(std::string_view atlas, std::string_view name);
  /// Unreached: the game never runs this.
  static bool Exists(std::string_view atlas, std::string_view name);

 private:
  using Atlas = std::map<std::string, Sprite, std::less<>>;

  const Sprite* Lookup(std::string_view atlas, std::string_view name);
  static Atlas ReadAtlas(std::string_view atlas);

  std::map<std::string, Atlas, std::less<>> m_atlases;
  std::set<std::string> m_reportedMissing;
};

/// The short form of `Sprites::Find`:  `Art("Kit/panel")`.
const Sprite* Art(std::string_view path);
