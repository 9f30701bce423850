#include "state/activities/obj_lucky_base.h"

#include <numeric>

#include "engine/core/random.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "state/calendar.h"
#include "state/inventory/rewards_manager.h"
#include "state/progress/obj_system_unlock.h"

namespace {

// The cool-downs of wheels that the table lacks.
constexpr int kDefaultFreeSeconds = 7200;
constexpr int kDefaultVideoSeconds = 300;

int KeyOf(LuckyType type) { return static_cast<int>(type); }

void SortByRate(List<RewardInfo>& odds) { std::ranges::stable_sort(odds, {}, &RewardInfo::Rate); }

List<ObjLuckyBase::Prize> PrizesOf(const PRIZEWHEEL_DATA& wheel) {
  List<ObjLuckyBase::Prize> prizes = RewardsManager::Pairs(wheel.REWARD_SKIN);
  std::ranges::copy(RewardsManager::Pairs(wheel.REWARD_ITEMS), std::back_inserter(prizes));
  return prizes;
}

List<RewardInfo> OddsOf(const PRIZEWHEEL_DATA& wheel) {
  List<RewardInfo> odds;
  for (int slot = 0; wheel.CHANCE.HasIndex(slot) && wheel.REWARD_DESCRIPTION.HasIndex(slot); ++slot) {
    odds.push_back({wheel.REWARD_DESCRIPTION[slot], wheel.CHANCE[slot]});
  }
  SortByRate(odds);
  return odds;
}

/// The texts beyond the last slot, each with the weight of the slot that it replaces (or the other way round).
List<RewardInfo> ReplacementOddsOf(const PRIZEWHEEL_DATA& wheel) {
  const int texts = wheel.REWARD_DESCRIPTION.Count();
  const int weights = wheel.CHANCE.Count();
  List<RewardInfo> odds;
  if (texts == 0 || weights == 0) return odds;
  for (int i = std::min(texts, weights); i < std::max(texts, weights); ++i) {
    odds.push_back({wheel.REWARD_DESCRIPTION[i % texts], wheel.CHANCE[i % weights]});
  }
  return odds;
}

/// A wheel of the record, which has one for each row of the table at the first launch.
template <class Wheels>
auto& WheelOf(Wheels& wheels, LuckyType type) {
  if (auto* wheel = wheels.Find(KeyOf(type))) return *wheel;
  ThrowMissingRow(PRIZEWHEEL_DATA::kTable, "BUY_TYPE", std::to_string(KeyOf(type)));
}

template <class T>
void FillIfEmpty(ObjLuckyBase::ByWheel<T>& wheels, auto valueOf) {
  if (!wheels.empty()) return;
  for (const auto& wheel : DICT_PRIZEWHEEL::Para()) wheels.Set(wheel.BUY_TYPE, std::invoke(valueOf, wheel));
}

}  // namespace

void ObjLuckyBase::Init() {
  m_freeActive = false;
  m_ADActive = false;
  Listen(EEventType::Game_BackHome, this, &ObjLuckyBase::BackHome);
  Listen(EEventType::Logic_LuckySpin_FreeRotate, this, &ObjLuckyBase::FreeRotate);
  Listen(EEventType::Logic_LuckySpin_ADRotate, this, &ObjLuckyBase::ADRotate);
  CopyWheels();
  BackHome();

  if (DateTime::Now() >= m_freeNextTime) {
    m_freeActive = true;
    Raise(EEventType::Logic_LuckySpin_FreeActive);
  }
  if (DateTime::Now() >= m_ADNextTime) {
    m_ADActive = true;
    Raise(EEventType::Logic_LuckySpin_ADActive);
  }
}

void ObjLuckyBase::LuckySpinUnlock() {
  if (luckySpinUnlocked) return;
  m_freeActive = true;
  m_ADActive = true;
  Raise(EEventType::Logic_LuckySpin_Unlock);
  Raise(EEventType::Logic_LuckySpin_FreeActive);
  Raise(EEventType::Logic_LuckySpin_ADActive);
  m_freeNextTime = DateTime::Now();
  m_ADNextTime = DateTime::Now();
  luckySpinUnlocked = true;
}

const List<ObjLuckyBase::Prize>& ObjLuckyBase::GetRewardItems(LuckyType type) const {
  return WheelOf(m_luckyItemRewardDict, type);
}

const List<RewardInfo>& ObjLuckyBase::GetRewardInfo(LuckyType type) const {
  return WheelOf(m_luckyRewardInfoDict, type);
}

List<float> ObjLuckyBase::GetRewardRate(LuckyType type) const {
  const List<float>* rates = m_luckyItemRateDict.Find(KeyOf(type));
  return rates ? *rates : List<float>();
}

int ObjLuckyBase::GetLuckyTableID(const List<float>& rates) {
  const float draw = Random::Range(0.0F, std::accumulate(rates.begin(), rates.end(), 0.0F));
  float sum = 0;
  for (int slot = 0; slot < rates.Count(); ++slot) {
    sum += rates[slot];
    if (sum >= draw) return slot;
  }
  return 0;
}

ObjLuckyBase::Prize ObjLuckyBase::LuckyItemRewardReplace(LuckyType type, int replaceIndex) {
  const Prize& prize = WheelOf(m_luckyItemReplaceDict, type)[replaceIndex];
  WheelOf(m_luckyItemRewardDict, type)[replaceIndex] = prize;
  List<RewardInfo>& odds = WheelOf(m_luckyRewardInfoDict, type);
  odds[replaceIndex] = WheelOf(m_luckyRewardInfoReplaceDict, type)[replaceIndex];
  SortByRate(odds);
  return prize;
}

bool ObjLuckyBase::ResetLuckyTimes() {
  if (MidnightsSince(luckyCurrentDate) <= 0) return false;
  luckyCurrentDate = DateTime::Now();
  luckyCurrentDateTimes = 1;
  return true;
}

int ObjLuckyBase::GetLuckyTimes() {
  ResetLuckyTimes();
  return luckyCurrentDateTimes;
}

void ObjLuckyBase::CopyWheels() {
  FillIfEmpty(m_luckyItemRewardDict, PrizesOf);
  FillIfEmpty(m_luckyCDDict, &PRIZEWHEEL_DATA::CD);
  FillIfEmpty(m_luckyItemReplaceDict, [](const auto& wheel) { return RewardsManager::Pairs(wheel.REWARD_REPLACE); });
  FillIfEmpty(m_luckyItemRateDict, &PRIZEWHEEL_DATA::CHANCE);
  FillIfEmpty(m_luckyRewardInfoDict, OddsOf);
  FillIfEmpty(m_luckyRewardInfoReplaceDict, ReplacementOddsOf);
}

void ObjLuckyBase::BackHome() {
  if (IsFeatureUnlocked(GameConsts::SystemUnlockLuckyspin)) LuckySpinUnlock();
}

void ObjLuckyBase::FreeRotate() {
  m_freeActive = false;
  m_freeNextTime = NextSpinTime(LuckyType::Free, kDefaultFreeSeconds);
  ++freeTimes;
}

void ObjLuckyBase::ADRotate() {
  m_ADActive = false;
  m_ADNextTime = NextSpinTime(LuckyType::AD, kDefaultVideoSeconds);
  ++ADTimes;
}

DateTime ObjLuckyBase::NextSpinTime(LuckyType type, int defaultSeconds) const {
  const int* seconds = m_luckyCDDict.Find(KeyOf(type));
  return DateTime::Now().AddSeconds(seconds ? *seconds : defaultSeconds);
}
