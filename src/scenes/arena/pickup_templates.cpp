#include "scenes/arena/pickup_templates.h"

#include "arena/arena_tags.h"
#include "arena/field/coin_prop.h"
#include "arena/field/food.h"
#include "arena/field/prop.h"
#include "engine/physics/collider.h"
#include "scenes/arena/arena_layout.h"
#include "scenes/theme/motion.h"
#include "scenes/theme/pictures.h"

namespace arena {
namespace {

using theme::Hue;
using theme::ShadesOf;

/// A pick-up is 1 unit across at scale 1, and its glow this many.
constexpr float kGlowWidth = 3;

template <class T>
T& AddPickup(SceneObject& object, std::string_view tag, Layer layer) {
  object.SetTag(tag);
  object.SetLayer(layer);
  object.SetCullRadius(kGlowWidth / 2);
  T& pickup = object.Add<T>();
  pickup.m_collider = object.Add<CircleCollider>(0.5F);
  return pickup;
}

/// Gives a boost or a coin its size, its icon and a glow. What goes under the result breathes with them.
SceneObject& DressTreasure(Pickup& pickup, float size, float iconWidth, Hue glow) {
  pickup.m_initSize = size;
  SceneObject& looks = theme::Pulse(pickup.Object().AddChild("Looks"), 0.07F);
  Glow(looks, "Glow", 2.4F, ShadesOf(glow).body.WithAlpha(0.45F));
  // Every item's icon has the size of this one.
  pickup.m_spriteRenderer = Decal(looks, "Icon", "Icons/item_coin", iconWidth, kTreasureOrder);
  return looks;
}

SceneObject& Bubble(SceneObject& parent, float width) {
  return Decal(parent, "Bubble", "Arena/pickup_bubble", width, kBubbleOrder).Object();
}

void BuildFood(SceneObject& object) {
  auto& food = AddPickup<Food>(object, ArenaTag::kFood, kFoodLayer);
  food.m_spriteRenderer = object.Add<SpriteRenderer>(nullptr, kFoodOrder);
  food.m_effect = theme::Hidden(Glow(object, "Glow", kGlowWidth, ShadesOf(Hue::Gold).lip).Object());
}

void BuildBoost(SceneObject& object) {
  auto& boost = AddPickup<Prop>(object, ArenaTag::kBoost, kTreasureLayer);
  Bubble(DressTreasure(boost, 0.62F, 0.68F, Hue::Blue), 1.12F);
}

void BuildCoin(SceneObject& object) {
  auto& coin = AddPickup<CoinProp>(object, ArenaTag::kCoin, kTreasureLayer);
  coin.bubble = Bubble(DressTreasure(coin, 0.38F, 1, Hue::Gold), 1.55F);
}

}  // namespace

Template FoodTemplate() { return {"Food", BuildFood}; }
Template BoostTemplate() { return {"Boost", BuildBoost}; }
Template CoinTemplate() { return {"Coin", BuildCoin}; }

}  // namespace arena
