#include "state/activities/obj_sign.h"

#include "data/snake_tables.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "framework/save/game_saver.h"
#include "framework/timer/timer.h"
#include "state/fresh_draw.h"
#include "state/inventory/rewards_manager.h"
#include "state/progress/obj_system_unlock.h"
#include "state/shop/obj_shop_snake_skin.h"

namespace {

constexpr float kCheckSeconds = 1;

bool IsSkin(int id) { return DICT_SNAKE::Para().Contains(id); }

/// The pairs of one column of a day's row, in which a leading 0 stands for none.
ItemAmounts PairsOf(const SIGNIN_DATA* day, List<int> SIGNIN_DATA::*column) {
  if (!day || (day->*column).empty() || (day->*column)[0] <= 0) return {};
  return RewardsManager::SplitList(day->*column);
}

}  // namespace

ObjSignDay::ObjSignDay(int idx) : id(GameConsts::Sginin_FirstID + idx - 1), dayIdx(idx) {}

const SIGNIN_DATA* ObjSignDay::GetDayData() const { return DICT_SIGNIN::Para().Find(id); }

ItemAmounts ObjSignDay::GetNormalRewards(bool doubleReward) const {
  ItemAmounts rewards = PairsOf(GetDayData(), &SIGNIN_DATA::REWARD_ITEMS);
  if (doubleReward) {
    for (auto& [item, amount] : rewards) amount *= 2;
  }
  return rewards;
}

int ObjSignDay::GetRandomReward(double& count) const {
  const ItemAmounts candidates = GetRandomRewardsLst();
  count = candidates.Contains(randomReward) ? candidates[randomReward] : 0;
  return randomReward;
}

bool ObjSignDay::IsSkinReward() const { return IsSkin(randomReward); }

void ObjSignDay::InitRandomReward(bool preferSkin) {
  List<int> candidates;
  for (const auto& [prize, count] : GetRandomRewardsLst()) {
    if (!PlayerSkins().IsBuyItem(prize)) candidates.push_back(prize);
  }
  if (const auto skin = std::ranges::find_if(candidates, IsSkin); preferSkin && skin != candidates.end()) {
    randomReward = *skin;
  } else {
    randomReward = candidates.empty() ? 0 : FreshPick(candidates);
  }
}

bool ObjSignDay::HasItsRows() const {
  if (!GetDayData()) {
    TellMissingRow(SIGNIN_DATA::kTable, id);
    return false;
  }
  ItemAmounts goods = GetNormalRewards(false);
  if (goods.empty() && IsSkinId(randomReward)) return IsWholeSkinOrTell(randomReward);
  if (goods.empty() && !IsSkinReward() && randomReward > 0) goods.Set(randomReward, 1);
  return RewardsManager::HasEveryRow(goods);
}

void ObjSignDay::ObtainRewards(bool doubleReward) {
  state = SignDayState::Obtained;
  ItemAmounts goods = GetNormalRewards(doubleReward);
  if (goods.empty()) {
    if (IsSkinReward()) return PlayerSkins().GiveItem(randomReward);
    if (double count = 0; GetRandomReward(count) > 0) goods.Set(randomReward, count);
  }
  RewardsManager::ObtainAndShow(goods);
}

ItemAmounts ObjSignDay::GetRandomRewardsLst() const { return PairsOf(GetDayData(), &SIGNIN_DATA::RANDOM_REWARD); }

void ObjSign::Init() {
  Listen(EEventType::Logic_SignDay, this, &ObjSign::GetReward);
  Listen(EEventType::Game_BackHome, this, &ObjSign::CheckUnlock);
  Listen(EEventType::Game_BackHome, this, &ObjSign::CheckRefresh);
  for (int day = 1; day <= GameConsts::Sginin_CycleDays; ++day) CreateItem(day);
  DrawMissingPrizes();
  CheckUnlock();
  CheckRefresh();
  BringBackPassedOverDay();
  PassOverMissingDay();
  TL::Timer::Start(kCheckSeconds, WhileAlive(this, &ObjSign::CheckRefresh)).SetLoops(TL::Timer::kEndless);
  isShowThisTime = false;
}

ObjSignDay* ObjSign::GetItemByDayIdx(int day) const { return FindEntry(objSignDays, &ObjSignDay::dayIdx, day).get(); }

void ObjSign::CreateItem(int day) {
  if (GetItemByDayIdx(day)) return;
  ObjSignDay& created = *objSignDays.emplace_back(std::make_shared<ObjSignDay>(day));
  // The first week offers a skin wherever it can.
  created.InitRandomReward(true);
  created.state = day == 1 ? SignDayState::NotObtained : SignDayState::Lock;
}

void ObjSign::DrawMissingPrizes() const {
  // A prize is drawn ahead of time, and a day that had lost its row then drew none: it draws once the row is back. The
  // week it falls in is not known, so it draws as the first week does.
  for (const auto& day : objSignDays) {
    if (day->randomReward == 0 && day->state != SignDayState::Obtained) day->InitRandomReward(true);
  }
}

void ObjSign::CheckUnlock() {
  if (unlocked || !IsFeatureUnlocked(GameConsts::SystemUnlockSign)) return;
  unlockedTips = true;
  Raise(EEventType::Logic_SignEntrance);
  unlocked = true;
  GameSaver::Save();
}

void ObjSign::CheckRefresh() {
  if (!unlocked || DateTime::Now() <= nextClaimTime) return;
  if (objSignDays.HasIndex(m_day) && SignToday()) ++m_day;
  if (!objSignDays.HasIndex(m_day)) ResetData();
  objSignDays[m_day]->Reset();
  PassOverMissingDay();
  nextClaimTime = DateTime::Today().AddDays(1);
  GameSaver::Save();
  Raise(EEventType::Login_SignRefresh);
}

void ObjSign::ResetData() {
  m_day = 0;
  for (const auto& day : objSignDays) {
    day->state = SignDayState::Lock;
    day->InitRandomReward(false);
  }
}

void ObjSign::PassOverMissingDay() {
  // The days are a run of rows: one that has lost its row is passed over for the next there is, so that the week goes
  // on and nothing is claimed for it. The last day has none after it, and waits for its row.
  for (int next = m_day + 1; !SignToday() && !objSignDays[m_day]->GetDayData() && objSignDays.HasIndex(next); ++next) {
    TellMissingRow(SIGNIN_DATA::kTable, objSignDays[m_day]->id);
    objSignDays[m_day]->state = SignDayState::Lock;
    m_day = next;
    objSignDays[m_day]->Reset();
  }
}

void ObjSign::BringBackPassedOverDay() {
  // Only a day passed over is locked behind the current one. The earliest of those just behind it that has its row
  // back is the current day again, while the day that stood in for it is still unclaimed.
  if (SignToday()) return;
  int back = m_day;
  for (int earlier = m_day - 1; earlier >= 0 && objSignDays[earlier]->state == SignDayState::Lock; --earlier) {
    if (objSignDays[earlier]->GetDayData()) back = earlier;
  }
  if (back == m_day) return;
  objSignDays[m_day]->state = SignDayState::Lock;
  m_day = back;
  objSignDays[m_day]->Reset();
}

void ObjSign::GetReward(const IEvent& evt) {
  if (SignToday()) return;
  // Refused while the day or one of its goods lacks its row, before anything is used up.
  if (!objSignDays[m_day]->HasItsRows()) return;
  objSignDays[m_day]->ObtainRewards(evt.HasParam1() && evt.GetParam1<bool>());
  Raise(EEventType::Logic_SignDayFinished);
  if (m_day == GameConsts::Sginin_CycleDays - 1) Raise(EEventType::Login_SignFinish);
  GameSaver::Save();
}
