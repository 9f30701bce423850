/*
 * Shows the chests along the race track and the bubble that previews a locked one. A chest's
 * status is worked out on demand from the coins collected and the record of claims, and nothing
 * here stores it. A tap on a reached chest goes to the parent panel to be opened, while one on a
 * locked chest opens the bubble at its position. The bubble then fills itself from the stop's
 * reward rows.
 */
#include "home/activities/ui_activity_chest.h"

#include "data/reward_tables.h"
#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "framework/text/count_text.h"
#include "home/activities/ui_activity_zoo_race.h"
#include "home/skins/snake_idle.h"
#include "state/activities/obj_activity_zoo_race.h"
#include "state/inventory/rewards_manager.h"
#include "state/obj_player.h"
#include "ui/panel/row_sprites.h"

void UIActivityZooRaceChestItem::Start() {
  button->onClick.Add(this, WhileFilled(this, &UIActivityZooRaceChestItem::OnClick));
}

ChestStatus UIActivityZooRaceChestItem::GetStatus() const {
  const LEVEL_ACTIVITYREWARD_DATA* stop = DICT_LEVEL_ACTIVITYREWARD::Para().Find(rewardID);
  // A missing row counts as locked. Having exactly the coins needed is enough to unlock.
  if (!stop || ObjActivityZooRace::GetActivityCoin() < stop->ACTIVE_COINCOUNT) return ChestStatus::Lock;
  return GameSaver::Record().zooRace->IsClaimedChest(rewardID) ? ChestStatus::Claimed : ChestStatus::Unlock;
}

void UIActivityZooRaceChestItem::Refresh() {
  const LEVEL_ACTIVITYREWARD_DATA* stop = DICT_LEVEL_ACTIVITYREWARD::Para().Find(rewardID);
  if (!stop) return Hide();
  // Undoes the hiding from an earlier refresh that found no row.
  Show();
  // A stop whose chest or skin has lost a row cannot be claimed, and goes until the row is back.
  RefreshContained([&] {
    ObjActivityZooRace::RequireWholeStop(*stop);
    const ChestStatus status = GetStatus();
    score->SetText(ToText(stop->ACTIVE_COINCOUNT));
    ray->SetActive(status == ChestStatus::Unlock);
    activeBG->SetActive(status != ChestStatus::Lock);
    inactiveBG->SetActive(status == ChestStatus::Lock);
    chest->SetSprite(GetSprite(status, stop->REWARD_CHEST));
  });
}

const Sprite* UIActivityZooRaceChestItem::GetSprite(ChestStatus status, int chestId) {
  const bool open = status == ChestStatus::Claimed;
  // The chest's own row names its atlas and both icons; the fixed sprites stand in when there is
  // none.
  if (const REWARD_CHEST_DATA* row = DICT_REWARD_CHEST::Para().Find(chestId)) {
    return TL::AssetsHelper::GetSprite(row->ATLAS, open ? row->OPENICON : row->ICON);
  }
  return TL::AssetsHelper::GetSprite("Atlas/GameUI_ScoreBonusPopUp", open ? "zoorace_chestopen_1" : "zoorace_chest_1");
}

void UIActivityZooRaceChestItem::OnClick() {
  // The status is read afresh at the tap, so it follows the coins and claims of that moment rather
  // than the last drawing.
  switch (GetStatus()) {
    case ChestStatus::Unlock: return parentComp->OpenChest(rewardID);
    case ChestStatus::Lock: return parentComp->uiChestReward->ShowChestPopup(Object().Position(), rewardID);
    case ChestStatus::Claimed: return;
  }
}

void UIActivityChestReward::Start() {
  closeButton->onClick.Add(this, &UIActivityChestReward::HideChestPopup);
  HideChestPopup();
}

void UIActivityChestReward::HideChestPopup() {
  panel->SetActive(false);
  SetShown(closeButton, false);
}

void UIActivityChestReward::ShowChestPopup(Vec2 chestPosition, int rewardID) {
  panel->SetActive(true);
  SetShown(closeButton, true);
  // Placing the panel at the chest first turns the chest's position into the parent's local
  // coordinates, which are read back below and limited.
  panel->SetPosition(chestPosition);
  RefreshUI(rewardID);

  const Vec2 wanted = panel->LocalPosition();
  const float x = std::clamp(wanted.x, localXPos[0], localXPos[1]);
  panel->SetLocalPosition({x, wanted.y});
  // The arrow makes up for what the limit took from the panel. If the panel wants x = 300 and may
  // go to 200, the arrow moves 100 to the right, within its own limits.
  arrow->SetLocalPosition({std::clamp(wanted.x - x, arrowXPos[0], arrowXPos[1]), arrow->LocalPosition().y});
}

void UIActivityChestReward::RefreshUI(int rewardID) {
  const LEVEL_ACTIVITYREWARD_DATA* stop = DICT_LEVEL_ACTIVITYREWARD::Para().Find(rewardID);
  // Hides the bubble again, since `ShowChestPopup` has already made it visible.
  if (!stop) return HideChestPopup();
  const int skinId = ObjActivityZooRace::SkinOfStop(*stop);
  snakeRoot->SetActive(skinId > 0);
  if (skinId > 0) snake->RefreshUI(skinId);
  const REWARD_CHEST_DATA* chest = DICT_REWARD_CHEST::Para().Find(stop->REWARD_CHEST);
  // Without a chest row the empty list still goes through `ShowGoods`, which hides slots left over
  // from the chest shown before.
  ShowGoods(chest ? chest->REWARD_ITEMS : List<int>());
}

void UIActivityChestReward::ShowGoods(const List<int>& pairs) {
  int filled = 0;
  for (const List<int>& pair : RewardsManager::Pairs(pairs)) {
    const std::string count = CountText(pair[1]);
    // Coins have a text of their own and use up no slot, so `filled` stays put: coins followed by
    // two items fill slots 0 and 1. Every other good needs a slot, and the icon and number lists
    // must be equally long.
    if (pair[0] == GameConsts::Coin) {
      coinNum->SetText(count);
      continue;
    }
    rewardsIcons[filled]->SetSprite(ItemSprite(pair[0]));
    rewardsNums[filled++]->SetText(count);
  }
  for (int i = 0; i < rewardsIcons.Count(); ++i) {
    SetShown(rewardsIcons[i], i < filled);
    SetShown(rewardsNums[i], i < filled);
  }
}
