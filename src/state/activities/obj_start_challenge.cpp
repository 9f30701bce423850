/*
 * Counts the game's ad-reward claims and turns the running total into reachable levels of a chain.
 * Init copies each row's threshold into watchADSCount, which the queries compare with watchCount,
 * while receivedId remembers what was claimed. Claiming a level does not spend watchCount, so the
 * thresholds are totals and not a cost for each level. Counting and the unlock event both stop
 * once the whole chain is claimed, because they go through IsUnlock.
 */
#include "state/activities/obj_start_challenge.h"

#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "framework/save/game_saver.h"
#include "state/inventory/rewards_manager.h"
#include "state/progress/obj_system_unlock.h"
#include "state/row_chain.h"

void ObjStartChallenge::Init() {
  Listen(EEventType::Logic_ADRewards_Claim, this, &ObjStartChallenge::ClaimRewards);
  Listen(EEventType::Game_BackHome, this, &ObjStartChallenge::CheckUnlock);
  // These values are saved too, but are rebuilt from the table at launch, so an edited table wins
  // over an old save. watchCount and receivedId are the player's progress and stay.
  maxCount = 0;
  endCount = 0;
  watchADSCount.clear();
  for (const auto& level : DICT_STARTERCHALLENGE::Para()) {
    watchADSCount.Set(level.ID, level.WATCH_ADS_COUNT);
    endCount = std::max(endCount, level.WATCH_ADS_COUNT);
  }
  CheckUnlock();
}

bool ObjStartChallenge::IsUnlock() const {
  return IsFeatureUnlocked(GameConsts::SystemUnlockStarterChallenge) && !IsAllReceived();
}

bool ObjStartChallenge::IsAllReceived() const {
  return std::ranges::all_of(Levels(), [this](int id) { return receivedId.Contains(id); });
}

bool ObjStartChallenge::HasUnreceived() const {
  return std::ranges::any_of(Levels(),
                             [this](int id) { return watchCount >= watchADSCount[id] && !receivedId.Contains(id); });
}

// Depends on the chain's order. With thresholds 3, 8 and 15 and 8 videos watched, the second level
// is already reached (8 > 8 fails), so the third id is returned.
int ObjStartChallenge::GetCurrectLv() const {
  for (const int id : Levels()) {
    if (watchADSCount[id] > watchCount) return id;
  }
  return 0;
}

int ObjStartChallenge::GetLevelProgress(int lvId, int& barTotal) const {
  const List<int> levels = Levels();
  const int place = levels.IndexOf(lvId);
  if (place < 0) {
    barTotal = 1;
    return 1;
  }
  // With thresholds 3 and 8 and 5 videos watched, the second level gives 5 - 3 = 2 out of 8 - 3 =
  // 5. Nothing is clamped: with 2 watched, the same level gives -1.
  const int before = place == 0 ? 0 : watchADSCount[levels[place - 1]];
  barTotal = watchADSCount[lvId] - before;
  return watchCount - before;
}

void ObjStartChallenge::ClaimLvRewards(int lvId) {
  const STARTERCHALLENGE_DATA& level = DICT_STARTERCHALLENGE::Para()[lvId];
  const ItemAmounts goods = RewardsManager::SplitList(level.REWARD_ITEMS);
  if (receivedId.Contains(lvId) || !RewardsManager::HasEveryRow(goods)) return;
  // Marked first: giving a skin saves, and that save must not hold the goods without the claim.
  receivedId.Add(lvId);
  RewardsManager::ObtainAndShow(goods);
  if (IsSkin(lvId)) RewardsManager::ObtainRewardSkin(level.REWARD_SKIN);
  Raise(EEventType::Logic_StarterChallenge_RefreshUI);
  if (IsAllReceived()) Raise(EEventType::Logic_StarterChallenge_Finish);
  GameSaver::Save();
}

List<int> ObjStartChallenge::Levels() { return RowChain(DICT_STARTERCHALLENGE::Para(), GameConsts::ADRewardFirst); }

const STARTERCHALLENGE_DATA* ObjStartChallenge::GetLevelData(int lvId) {
  return DICT_STARTERCHALLENGE::Para().Find(lvId);
}

bool ObjStartChallenge::IsSkin(int lvId) { return DICT_STARTERCHALLENGE::Para()[lvId].REWARD_SKIN.Count() > 1; }

void ObjStartChallenge::CheckUnlock() {
  if (!IsUnlock()) return;
  unlockedTips = true;
  Raise(EEventType::Logic_StarterChallenge_Unlock);
}

void ObjStartChallenge::ClaimRewards() {
  if (IsUnlock()) ++watchCount;
  Raise(EEventType::Logic_StarterChallenge_RefreshUI);
}
