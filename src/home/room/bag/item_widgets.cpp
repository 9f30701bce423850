/*
 * Three small widgets that redraw themselves whole from their current data, so an extra refresh
 * does no harm. The reward list works as a queue: new pictures join at the back, and the front one
 * is shown and removed first. The booster and the goal counter read the player's count from the
 * bag at each refresh and keep no copy of it.
 */
#include "home/room/bag/item_widgets.h"

#include "data/item_tables.h"
#include "engine/core/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/game_consts.h"
#include "home/room/whole_count_text.h"
#include "state/inventory/obj_bag.h"
#include "ui/panel/row_sprites.h"

void UIRewardBag::AddReward(const Sprite* sprite) {
  m_rewardItems.push_back(sprite);
  Refresh();
}

void UIRewardBag::ReduceReward() {
  if (!m_rewardItems.empty()) m_rewardItems.erase(m_rewardItems.begin());
  Refresh();
}

void UIRewardBag::Refresh() {
  m_RewardCount->SetText(ToText(m_rewardItems.Count()));
  m_CurrentRewardImg->SetColor(m_rewardItems.empty() ? Color::Clear() : Color::White());
  if (!m_rewardItems.empty()) m_CurrentRewardImg->SetSprite(m_rewardItems[0]);
}

void UIBooster::Start() {
  m_unable->SetColor(m_disappear);
  m_diamondCost->SetText(ToText(DICT_ITEMS::Para()[itemID].SELL_PRICE[1]));
  // The revert booster starts out unusable and stays so until something calls Refresh(true).
  Refresh(itemID != GameConsts::RevertBoosterID);
}

void UIBooster::Refresh(bool active) {
  const double owned = PlayerBag().Count(itemID);
  canUse = active;
  m_canvasGroup->SetAlpha(active ? 1 : 0.5F);
  // The dot and the buy mode exclude each other: an active booster shows the dot with 3 owned and
  // the price with 0, while an inactive one shows neither.
  SetShown(m_dot, active && owned > 0);
  SetShown(m_buyMode, active && owned <= 0);
  if (!active) m_unable->SetColor(m_disappear);
  m_dotCount->SetText(ToText(owned));
}

void UIBooster::ShowUnableText() {
  constexpr float kFade = 0.5F;
  m_unable->SetColor(m_disappear);
  SetShown(m_unable, true);
  NewSequence(Object())
      .Append(TweenColor(*m_unable, m_normal, kFade))
      .Append(TweenColor(*m_unable, m_disappear, kFade));
}

void UIRegionGetAward::Start() {
  for (const EEventType event : {EEventType::Logic_AddItem, EEventType::Logic_ReduceItem}) {
    Listen(event, this, &UIRegionGetAward::RefreshUI);
  }
  RefreshUI();
}

void UIRegionGetAward::RefreshUI() {
  const double owned = PlayerBag().Count(m_itemId);
  m_img->SetSprite(ItemSprite(m_itemId));
  m_rateTxt->SetText(WholeCountText(owned) + "/" + WholeCountText(count));
  SetShown(m_tick, count <= owned);
}
