#pragma once

#include "scenes/theme/theme.h"

struct IAP_DATA;

/// A bright card for something on sale; the result takes its contents.
SceneObject& OfferCard(SceneObject& parent, std::string name, theme::Hue hue, const Place& place);

/// Goods in a pool of light.
Image& GlowingPicture(SceneObject& parent, std::string_view art, const Place& place);

/// Stars that twinkle around the middle of `parent`, about `reach` away.
void Twinkles(SceneObject& parent, Vec2 reach);

/// The parts of a small offer: a name over its goods and their count, and room for a button below.
struct SmallOffer {
  static constexpr Vec2 kSize{296, 368};

  SmallOffer(SceneObject& parent, std::string name, theme::Hue hue, std::string_view art);
  /// A thumb's height, across the bottom.
  static Place ButtonPlace() { return theme::BottomBand(16, 120, 16); }

  SceneObject& card;
  Image& icon;
  Text& title;
  Text& count;
};

/// How many heaps of coins there are to draw; the packs past the last share it.
constexpr int kCoinHeaps = 5;
/// The heap of coins that stands for the pack at that place of a list, from the smallest up.
std::string CoinPackArt(int index);

/// A store's coin pack, the `index`th of `count` from the smallest up: its name, its heap of coins and a button with
/// its price. The largest is marked as the best buy. The shop and the room's coin page show the same cards.
struct CoinPackCard {
  SmallOffer offer;
  theme::ButtonParts buy;
};
CoinPackCard BuildCoinPackCard(SceneObject& parent, const IAP_DATA& pack, int index, int count);
