/*
 * Draws the cards that offers are shown on, from the bare coloured card up to a complete coin pack
 * with its price button. `SmallOffer` combines the simpler pieces, and `BuildCoinPackCard` fills
 * one from a table row.
 */
#include "scenes/shop/offer_cards.h"

#include "data/item_tables.h"

using namespace theme;

SceneObject& OfferCard(SceneObject& parent, std::string name, Hue hue, const Place& place) {
  return Box(parent, std::move(name), fmt::format("Kit/offer_{}", ShadesOf(hue).name), place).Object();
}

Image& GlowingPicture(SceneObject& parent, std::string_view art, const Place& place) {
  SceneObject& goods = AddRect(parent, "Goods", place);
  // The glow spans -0.3 to 1.3 of the goods' area, 1.6 times its size, so it spills out around the
  // picture.
  Picture(goods, "Glow", "Kit/glow", Between(Vec2(-0.3F), Vec2(1.3F))).SetAlpha(0.8F);
  return Picture(goods, "Icon", art);
}

void Twinkles(SceneObject& parent, Vec2 reach) {
  constexpr Vec2 kSpots[] = {{-0.9F, 0.7F}, {1, -0.5F}, {0.75F, 0.9F}, {-1, -0.6F}};
  float phase = 0;
  for (const Vec2 spot : kSpots) {
    SceneObject& star = Picture(parent, "Twinkle", "Kit/sparkle", Centered(spot * reach, {56, 56})).Object();
    // The scale swings between 0.3 and 1. Each star keeps its own copy of `phase`, so they twinkle
    // out of step.
    Animate(star, [&star, phase](float seconds) { star.SetLocalScale(0.65F + 0.35F * std::sin(3 * seconds + phase)); });
    phase += 1.7F;
  }
}

// `card` must stay the first member declared, because the others are built inside it.
SmallOffer::SmallOffer(SceneObject& parent, std::string name, Hue hue, std::string_view art)
    : card(OfferCard(parent, std::move(name), hue, Sized(kSize))),
      icon(GlowingPicture(card, art, Centered({0, 52}, {148, 148}))),
      title(Label(card, "Name", "", Outlined(kSmall), TopBand(14, 50, 18))),
      count(Label(card, "Count", "", Golden(kLarge).Right(), BottomBand(138, 64, 24))) {}

// Index 0 gives heap 1 and index 4 gives heap 5, as does any index above it.
std::string CoinPackArt(int index) { return fmt::format("Icons/coins_{}", std::min(index + 1, kCoinHeaps)); }

CoinPackCard BuildCoinPackCard(SceneObject& parent, const IAP_DATA& pack, int index, int count) {
  const bool best = index == count - 1;
  const SmallOffer offer(parent, fmt::format("Pack{}", pack.ID), best ? Hue::Pink : Hue::Violet, CoinPackArt(index));
  offer.title.SetText(pack.DESCRIPTION);
  if (best) Wiggle(*Tag(offer.card, "Best", "BEST", At(Anchor::kLeft, {-10, 84}, {136, 60})).Object().Parent());
  return {offer, TextButton(offer.card, "Buy", pack.PRICE_US_TEXT, Hue::Green, SmallOffer::ButtonPlace())};
}
