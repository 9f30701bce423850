#include "state/activities/obj_activity_zoo_race.h"

#include <algorithm>

#include "data/item_tables.h"
#include "data/mode_tables.h"
#include "data/reward_tables.h"
#include "data/snake_tables.h"
#include "engine/core/log.h"
#include "framework/events/events.h"
#include "framework/log/debugger.h"
#include "framework/timer/timer.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/analytics/vocabulary.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"
#include "state/obj_player.h"
#include "state/progress/obj_system_unlock.h"
#include "state/shop/obj_shop_snake_skin.h"

namespace {

using Status = ObjActivityTimer::TimerStatus;

constexpr const char* kCountdownId = "ObjActivityZooRace";
constexpr float kCheckSeconds = 1;

bool IsZooUnlocked() { return IsFeatureUnlocked(GameConsts::SystemUnlockZoo); }

/// Grants what a REWARD_CHEST row holds, and returns it; none, having told of it, when there is no such row.
std::optional<ItemCounts> OpenChest(int chestId) {
  const REWARD_CHEST_DATA* chest = DICT_REWARD_CHEST::Para().FindOrTell(chestId);
  if (!chest) return std::nullopt;
  const ItemCounts goods = RewardsManager::AllocationItems(chest->REWARD_ITEMS);
  PlayerBag().AddItems(goods);
  return goods;
}

/// Raises the multiplier to that of a pass, and returns the pass's other (id, count) pairs.
List<List<int>> ApplyPassMultiplier(int passId) {
  List<List<int>> goods = RewardsManager::Pairs(DICT_IAP::Para()[passId].REWARD_ITEMS);
  // The multiplier is no gain: it is set without an event or a report.
  double& multiplier = PlayerBag().Item(goods[0][0]).count;
  multiplier = std::max<double>(multiplier, goods[0][1]);
  goods.RemoveAt(0);
  return goods;
}

/// Grants a pass, and returns what to show: each item, and each chest, by itself. A good whose row is missing is told
/// of and left out, and the rest of what was paid for is given.
ItemCountsQueue GrantPass(int passId) {
  ItemCountsQueue shown;
  for (const List<int>& pair : ApplyPassMultiplier(passId)) {
    const int id = pair[0];
    const int count = pair[1];
    if (IsChestId(id)) {
      for (int chest = 0; chest < count; ++chest) {
        if (const auto goods = OpenChest(id)) shown.push_back(*goods);
      }
    } else if (ObjItem* item = PlayerBag().GetItem(id)) {
      item->Add(count);
      shown.push_back({{id, count}});
    } else {
      TellMissingRow(ITEMS_DATA::kTable, id);
    }
  }
  return shown;
}

/// Gives a pass's multiplier and race coins back after a new race has cleared the coins.
void RestorePass(int passId) {
  for (const List<int>& pair : ApplyPassMultiplier(passId)) {
    if (pair[0] == GameConsts::ActivityCoinItemID) PlayerBag().Item(pair[0]).Add(pair[1]);
  }
}

}  // namespace

void ObjActivityZooRace::Init() {
  Listen(EEventType::Logic_Claim_UIZooRaceReward, this, &ObjActivityZooRace::ClaimChest);
  Listen(EEventType::Logic_Shop_Buy, this, &ObjActivityZooRace::BuyPassportFinish);
  Listen(EEventType::Logic_Unlock_System, this, &ObjActivityZooRace::ZooUnlockByEvt);

  const auto& track = DICT_LEVEL_ACTIVITYREWARD::Para();
  rewardsList.assign(track.begin(), track.end());
  std::ranges::stable_sort(rewardsList, {}, &LEVEL_ACTIVITYREWARD_DATA::ACTIVE_COINCOUNT);
  maxScore = rewardsList.back().ACTIVE_COINCOUNT;
  CheckZooUnlock();
}

// A race whose mode has lost its row cannot be played, so it is closed whatever its countdown says.
bool ObjActivityZooRace::IsActivityOpen() const {
  return DateTime::Now() >= startTime && activityTimer->GetStatus() == Status::Runing &&
         DICT_LEVEL_TYPE::Para().Contains(GameConsts::ZooRaceLvID);
}

double ObjActivityZooRace::GetActivityCoin() { return PlayerBag().Count(GameConsts::ActivityCoinItemID); }

// A bag without the race's coin, whose ITEMS row is missing, has none to empty.
void ObjActivityZooRace::CleanActivityCoin() {
  if (ObjItem* coins = PlayerBag().GetItem(GameConsts::ActivityCoinItemID)) coins->Empty();
}

float ObjActivityZooRace::GetPassportMul() {
  const double multiplier = PlayerBag().Count(GameConsts::ZooRaceCoinMulItem);
  return multiplier == 0 ? 1 : static_cast<float>(multiplier);
}

int ObjActivityZooRace::SkinOfStop(const LEVEL_ACTIVITYREWARD_DATA& stop) {
  return stop.REWARD_SKIN.empty() ? 0 : std::max(stop.REWARD_SKIN[0], 0);
}

bool ObjActivityZooRace::IsWholeStop(const LEVEL_ACTIVITYREWARD_DATA& stop) {
  const int skin = SkinOfStop(stop);
  return DICT_REWARD_CHEST::Para().Contains(stop.REWARD_CHEST) && (skin == 0 || IsWholeSkin(skin));
}

void ObjActivityZooRace::RequireWholeStop(const LEVEL_ACTIVITYREWARD_DATA& stop) {
  DICT_REWARD_CHEST::Para()[stop.REWARD_CHEST];
  if (const int skin = SkinOfStop(stop)) RequireWholeSkin(skin);
}

bool ObjActivityZooRace::CanClaimChest(const LEVEL_ACTIVITYREWARD_DATA& stop) const {
  return IsActivityOpen() && GetActivityCoin() >= stop.ACTIVE_COINCOUNT && !IsClaimedChest(stop.ID) &&
         IsWholeStop(stop);
}

bool ObjActivityZooRace::HasChestCanClaim() const {
  return std::ranges::any_of(rewardsList, [this](const auto& stop) { return CanClaimChest(stop); });
}

void ObjActivityZooRace::ZooUnlockByEvt(const IEvent& evt) {
  if (evt.GetParam1<int>() == GameConsts::SystemUnlockZoo) CheckZooUnlock();
}

void ObjActivityZooRace::CheckZooUnlock() {
  if (!IsZooUnlocked()) return;
  if (!std::exchange(isStarted, true)) startTime = DateTime::Now();
  const LEVEL_TYPE_DATA* mode = DICT_LEVEL_TYPE::Para().Find(GameConsts::ZooRaceLvID);
  if (!mode) return;
  duration = static_cast<float>(mode->DURATION_TIME * 60);
  if (DateTime::Now() >= startTime.AddSeconds(duration)) return CloseActiviy();

  OpenActivity();
  TL::Timer::Kill(this);
  TL::Timer::Start(kCheckSeconds, WhileAlive(this, &ObjActivityZooRace::CheckActicity))
      .SetLoops(TL::Timer::kEndless)
      .SetId(this);
}

void ObjActivityZooRace::CheckActicity() {
  if (!IsZooUnlocked()) return;
  switch (activityTimer->GetStatus()) {
    case Status::Runing: return CheckShowCloseTips();
    case Status::Finish: return CloseActiviy();
    case Status::Close: return CheckOpenActivity();
  }
}

void ObjActivityZooRace::CheckShowCloseTips() {
  const ObjPlayer& record = GameSaver::Record();
  if (!record.isGaming || record.gameMode != GameMode::Activity || DateTime::Now() <= noticeTime) return;
  Raise(EEventType::Logic_PopupTips, "Zoo Race is about to end");
  noticeTime = DateTime::Max();
}

void ObjActivityZooRace::CheckOpenActivity() {
  const DateTime now = DateTime::Now();
  if (now >= startTime && now < startTime.AddSeconds(duration)) OpenActivity();
}

void ObjActivityZooRace::OpenActivity() {
  if (startTime > lastStartDate) ResetActicityData();
  const Status status = activityTimer->StartTimer();
  if (status == Status::Finish) {
    CloseActiviy();
  } else if (status == Status::Runing || StartCountdown()) {
    Raise(EEventType::Logic_Show_ActivityEntrance);
  }
  TL::Debugger::Log("ObjActivityZooRace开启动物园活动！");
}

bool ObjActivityZooRace::StartCountdown() {
  if (activityTimer->InitTime(kCountdownId, startTime, duration) != Status::Runing) return false;
  lastStartDate = startTime;
  endTime = activityTimer->m_endTime;
  noticeTime = endTime.AddSeconds(-GameConsts::ZooRaceLastNoticeSec);
  return true;
}

void ObjActivityZooRace::ResetActicityData() {
  activityTimer->EndTimer();
  activityTimer = std::make_unique<ObjActivityTimer>();
  CleanActivityCoin();
  CheckRestorePassport();
}

void ObjActivityZooRace::CheckRestorePassport() const {
  if (silverPassport) RestorePass(GameConsts::SilverPassportID);
  if (goldenPassport) RestorePass(GameConsts::GoldenPassportID);
}

void ObjActivityZooRace::CloseActiviy() {
  TL::Timer::Kill(this);
  // The claims are forgotten here, so a clock set back must not find the countdown still running.
  activityTimer->Expire();
  Raise(EEventType::Logic_Hide_ActivityEntrance);
  claimedChest.clear();
  opened = false;
  silverPassport = false;
  goldenPassport = false;
}

void ObjActivityZooRace::ClaimChest(const IEvent& evt) {
  const LEVEL_ACTIVITYREWARD_DATA* stop = DICT_LEVEL_ACTIVITYREWARD::Para().Find(evt.GetParam1<int>());
  if (!stop) return;
  // Refused before anything is given or marked, so that the stop is still there to claim once its rows are back.
  if (!RunUnlessMissing("claiming a stop of the race", [stop] { RequireWholeStop(*stop); })) return;
  if (!CanClaimChest(*stop)) return;
  if (SkinOfStop(*stop) != 0) RewardsManager::ObtainRewardSkin(stop->REWARD_SKIN);
  if (const auto goods = OpenChest(stop->REWARD_CHEST)) RewardsManager::ShowPopup(*goods);
  claimedChest.Add(stop->ID);
  Raise(EEventType::Logic_Claimed_ZooRaceReward, stop->ID);
}

void ObjActivityZooRace::BuyPassportFinish(const IEvent& evt) {
  const int packId = evt.GetParam1<int>();
  if (packId == GameConsts::GoldenPassportID) {
    goldenPassport = true;
    RewardsManager::ShowPopups(GrantPass(packId));
    AnalyticsSDKManager::Instance()->PassBuy(HomeType::Golden);
  } else if (packId == GameConsts::SilverPassportID) {
    silverPassport = true;
    const ItemCountsQueue goods = GrantPass(packId);
    AnalyticsSDKManager::Instance()->PassBuy(HomeType::Sliver);
    RewardsManager::ShowPopups(goods);
  }
  Raise(EEventType::Logic_Refresh_UIPass);
}
