/*
 * Keeps two prize wheels in the saved record and works out which slot a spin lands on. Init copies
 * the table's wheels into the record, unlocks the feature if it is due, then derives the ready
 * flags from the saved ready times. A spin arrives as an event that lowers its wheel's flag, moves
 * its ready time on and counts it. Drawing a slot and swapping in a replacement prize are left to
 * callers, who pass the weights or the slot in.
 */
#include "state/activities/obj_lucky_base.h"

#include <numeric>

#include "data/snake_tables.h"
#include "engine/core/random.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "state/calendar.h"
#include "state/inventory/rewards_manager.h"
#include "state/progress/obj_system_unlock.h"
#include "state/shop/obj_shop_snake_skin.h"

namespace {

// The cool-downs of wheels that the table lacks.
constexpr int kDefaultFreeSeconds = 7200;
// In seconds, like the table's own cool-downs: two hours for the free wheel and five minutes for
// the video one.
constexpr int kDefaultVideoSeconds = 300;

// The number matches the table's BUY_TYPE, the key under which each wheel is stored.
int KeyOf(LuckyType type) { return static_cast<int>(type); }

void SortByRate(List<RewardInfo>& odds) { std::ranges::stable_sort(odds, {}, &RewardInfo::Rate); }

// Slots are numbered through the skins first and then the items, so with 2 skins the first item is
// slot 2.
List<ObjLuckyBase::Prize> PrizesOf(const PRIZEWHEEL_DATA& wheel) {
  List<ObjLuckyBase::Prize> prizes = RewardsManager::Pairs(wheel.REWARD_SKIN);
  std::ranges::copy(RewardsManager::Pairs(wheel.REWARD_ITEMS), std::back_inserter(prizes));
  return prizes;
}

// Stops at the shorter of the two columns; what the longer one has left goes to the replacement
// odds. The sort is stable, so equal weights stay in slot order.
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
  // The remainder wraps the shorter column round. With 10 texts and 8 weights, text 8 takes weight
  // 0 and text 9 takes weight 1. Equal counts give an empty list.
  for (int i = std::min(texts, weights); i < std::max(texts, weights); ++i) {
    odds.push_back({wheel.REWARD_DESCRIPTION[i % texts], wheel.CHANCE[i % weights]});
  }
  return odds;
}

/// A wheel of the record, which has one for each row of the table that it has met.
template <class Wheels>
auto& WheelOf(Wheels& wheels, LuckyType type) {
  if (auto* wheel = wheels.Find(KeyOf(type))) return *wheel;
  ThrowMissingRow(PRIZEWHEEL_DATA::kTable, "BUY_TYPE", std::to_string(KeyOf(type)));
}

/// Copies each wheel of the table that the record lacks; one that it has keeps the slots that it has won since.
template <class T>
void FillMissing(ObjLuckyBase::ByWheel<T>& wheels, auto valueOf) {
  // The invoke lets valueOf be either a function of the row or a pointer to one of its columns.
  for (const auto& wheel : DICT_PRIZEWHEEL::Para()) {
    if (!wheels.Contains(wheel.BUY_TYPE)) wheels.Set(wheel.BUY_TYPE, std::invoke(valueOf, wheel));
  }
}

}  // namespace

// The wheels must be copied before anything looks them up. Until the unlock the ready times stand
// at their maximum, so neither check below passes.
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

// The guard matters because this runs on each return home once the feature is open: without it
// both cool-downs would be cleared every time. The flags go up before the events, so a handler
// that reads them finds both wheels ready.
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

// Walks the running total until it reaches the draw. With weights 10, 30 and 60, a draw of 35
// passes 10 and stops at 40, which is slot 1. The weights need not add up to 100, and an empty
// list gives 0.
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

// A wheel whose row was missing at an earlier launch comes with the row, so a record made on short content heals.
void ObjLuckyBase::CopyWheels() {
  // Noted before the first fill, which adds the keys that this test looks for.
  List<int> arriving;
  for (const auto& wheel : DICT_PRIZEWHEEL::Para()) {
    if (!m_luckyItemRewardDict.Contains(wheel.BUY_TYPE)) arriving.push_back(wheel.BUY_TYPE);
  }
  FillMissing(m_luckyItemRewardDict, PrizesOf);
  FillMissing(m_luckyCDDict, &PRIZEWHEEL_DATA::CD);
  FillMissing(m_luckyItemReplaceDict, [](const auto& wheel) { return RewardsManager::Pairs(wheel.REWARD_REPLACE); });
  FillMissing(m_luckyItemRateDict, &PRIZEWHEEL_DATA::CHANCE);
  FillMissing(m_luckyRewardInfoDict, OddsOf);
  FillMissing(m_luckyRewardInfoReplaceDict, ReplacementOddsOf);
  // Comes after the fills, since replacing a skin reads the prizes, the replacements and both
  // lists of odds.
  for (const int type : arriving) ReplaceOwnedSkins(static_cast<LuckyType>(type));
}

// A skin won while this wheel was away has left the others' slots already.
void ObjLuckyBase::ReplaceOwnedSkins(LuckyType type) {
  const List<Prize>& replacements = WheelOf(m_luckyItemReplaceDict, type);
  const List<Prize>& prizes = WheelOf(m_luckyItemRewardDict, type);
  // Ends at the shorter list, so a slot without a replacement keeps its prize even if the skin is
  // owned. Replacing writes into the list being walked but leaves its length alone.
  for (int slot = 0; replacements.HasIndex(slot) && prizes.HasIndex(slot); ++slot) {
    if (IsSkinId(prizes[slot][0]) && PlayerSkins().IsBuyItem(prizes[slot][0])) LuckyItemRewardReplace(type, slot);
  }
}

void ObjLuckyBase::BackHome() {
  if (IsFeatureUnlocked(GameConsts::SystemUnlockLuckyspin)) LuckySpinUnlock();
}

// The cool-down runs from the moment of the spin, not from when the wheel was last ready.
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

// Reads the cool-down copied into the record, so a later change to the table's row does not reach
// a wheel already copied. A value of 600 makes the wheel ready ten minutes from now.
DateTime ObjLuckyBase::NextSpinTime(LuckyType type, int defaultSeconds) const {
  const int* seconds = m_luckyCDDict.Find(KeyOf(type));
  return DateTime::Now().AddSeconds(seconds ? *seconds : defaultSeconds);
}
