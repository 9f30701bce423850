/*
 * Picks the counter where an item's icon lands and hands the flight to `flyComp`. The overload
 * without an end point looks up the counter and forwards to the other, which makes the callback
 * that dresses each copy. Both return false when `posPrefab` has no entry for the item type.
 */
#include "ui/effects/ui_fly_effect_comp.h"

#include "framework/game_consts.h"
#include "ui/panel/row_sprites.h"

namespace {

const SceneObject& CounterFor(const FlyPosPrefabPair& targets, int itemID) {
  const bool isActivityCoin = itemID == GameConsts::ActivityCoinItemID || itemID == GameConsts::ActivityCoinPropID;
  for (const Handle<SceneObject>& counter : isActivityCoin ? targets.endPosAvtivityCoin : targets.endPosCoin) {
    if (counter->IsActiveInHierarchy()) return *counter;
  }
  // With no matching counter active, even an activity coin flies to the first coin counter, so
  // `endPosCoin` must not be empty.
  return *targets.endPosCoin[0];
}

}  // namespace

bool UIFlyEffectComp::FlyItemEffect(Vec2 startPos, int itemID, bool isUI) {
  const FlyPosPrefabPair* item = GetPosPrefab(UIFlyEffectType::Item);
  return item && FlyItemEffect(startPos, CounterFor(*item, itemID).Position(), itemID, isUI);
}

bool UIFlyEffectComp::FlyItemEffect(Vec2 startPos, Vec2 endPos, int itemID, bool isUI) {
  const FlyPosPrefabPair* item = GetPosPrefab(UIFlyEffectType::Item);
  if (!item) return false;
  // The sprite is captured by value because copies are dressed after this call returns. Sprite,
  // size and scale are all set each time, since a pooled copy may have carried another item.
  const auto dress = [sprite = ItemSprite(itemID)](SceneObject& copy) {
    auto& image = copy.Get<Image>();
    image.SetSprite(sprite);
    image.SetNativeSize();
    copy.SetLocalScale(0.5F);
  };
  flyComp->PlayEff(item->prefab, startPos, endPos, dress, isUI);
  return true;
}

float UIFlyEffectComp::GetFlyItemEffectDuring() const {
  // Copies set off one interval apart, and the sum allows one interval per copy: with the
  // defaults, 1 + 0.02 * 1 = 1.02 seconds.
  return flyComp->m_duration + flyComp->m_interval * static_cast<float>(flyComp->m_num);
}

const FlyPosPrefabPair* UIFlyEffectComp::GetPosPrefab(UIFlyEffectType flyType) const {
  const auto found = std::ranges::find(posPrefab, flyType, &FlyPosPrefabPair::flyType);
  return found == posPrefab.end() ? nullptr : &*found;
}
