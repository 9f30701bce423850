#include "state/activities/obj_online_reward.h"

#include <algorithm>

#include "data/reward_tables.h"
#include "framework/events/events.h"
#include "framework/timer/timer.h"
#include "state/calendar.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"
#include "state/row_chain.h"

namespace {

constexpr const char* kBoxTimer = "OnlineRewardTimer";
constexpr const char* kDateTimer = "OnlineRewardDateTimer";
constexpr float kTickSeconds = 0.5F;

void StartTicking(const char* id, Action tick) {
  TL::Timer::Kill(id);
  TL::Timer::Start(kTickSeconds, std::move(tick)).SetLoops(TL::Timer::kEndless).SetId(id);
}

float WaitOf(const ONLINEREWARD_DATA& box) { return static_cast<float>(box.CD); }

// Asked without telling: a box passed over is told of when the player opens the one that stands in.
bool HasEveryGood(const ONLINEREWARD_DATA& box) {
  return !RewardsManager::FirstWithoutRow(RewardsManager::SplitList(box.REWARD_ITEMS));
}

}  // namespace

// A step whose box has lost its row, or one of its goods' rows, keeps its place in the record while the next box there
// is stands in, so that the box is not opened for nothing and comes back with its row as long as no later box has been
// opened.
const ONLINEREWARD_DATA* ObjOnlineReward::Box() const {
  if (m_rewardID <= 0) return nullptr;
  const auto& boxes = DICT_ONLINEREWARD::Para();
  const ONLINEREWARD_DATA* box = StepOrNext(boxes, m_rewardID);
  // A chain that loops is walked once.
  for (int step = 0; box && step < boxes.Count(); ++step, box = StepAfter(boxes, *box)) {
    if (HasEveryGood(*box)) return box;
  }
  return nullptr;
}

void ObjOnlineReward::Init() {
  // The boxes fill from the very first launch; only their button waits for its feature.
  m_unlocked = true;
  if (m_rewardID < 0) StartActivity();
  Listen(EEventType::Logic_OnlineReward_Open, this, &ObjOnlineReward::OpenBox);
  Listen(EEventType::Logic_OnlineReward_DailyRefresh, this, &ObjOnlineReward::OnlineRewardDailyRefresh);
  if (!boxAvailable && Box()) StartRemainderTimer();
  StartDateTimer();
}

void ObjOnlineReward::StartActivity() {
  m_lastStartTime = DateTime::Now();
  WaitForStep(FirstStepOfTable(DICT_ONLINEREWARD::Para()));
}

void ObjOnlineReward::WaitForStep(int id) {
  m_rewardID = id;
  const ONLINEREWARD_DATA* box = Box();
  if (!box) return;
  remainder = WaitOf(*box);
  StartRemainderTimer();
}

void ObjOnlineReward::StartRemainderTimer() { StartTicking(kBoxTimer, WhileAlive(this, &ObjOnlineReward::CountDown)); }

void ObjOnlineReward::CountDown() {
  remainder -= kTickSeconds;
  if (remainder > 0) return;
  TL::Timer::Kill(kBoxTimer);
  ActivateBox();
}

void ObjOnlineReward::ActivateBox() {
  boxAvailable = true;
  const ONLINEREWARD_DATA* box = Box();
  if (!box) return;
  remainder = WaitOf(*box);
  Raise(EEventType::Logic_OnlineReward_Active, box->ID, remainder);
}

void ObjOnlineReward::OpenBox() {
  const ONLINEREWARD_DATA* box = Box();
  // Without a box that has its row the ready box stays ready, for when the row comes back.
  if (!boxAvailable || !box) return;
  boxAvailable = false;
  TellGoodsPassedOver(*box);
  for (const List<int>& pair : RewardsManager::Pairs(box->REWARD_ITEMS)) {
    PlayerBag().Item(pair[0]).Add(pair[1]);
    RewardsManager::ShowPopup(pair[0], pair[1]);
  }
  WaitForStep(std::max(box->NEXT_ID, 0));
  if (!Box()) Raise(EEventType::Logic_OnlineReward_Inactive);
}

void ObjOnlineReward::TellGoodsPassedOver(const ONLINEREWARD_DATA& standIn) const {
  const auto& boxes = DICT_ONLINEREWARD::Para();
  // The same walk as the one that found the stand-in, so it ends there.
  for (const ONLINEREWARD_DATA* box = StepOrNext(boxes, m_rewardID); box && box != &standIn;
       box = StepAfter(boxes, *box)) {
    RewardsManager::HasEveryRow(RewardsManager::SplitList(box->REWARD_ITEMS));
  }
}

void ObjOnlineReward::StartDateTimer() { StartTicking(kDateTimer, WhileAlive(this, &ObjOnlineReward::CheckDate)); }

void ObjOnlineReward::CheckDate() const {
  if (MidnightsSince(m_lastStartTime) <= 0) return;
  // Once in a run of the app, at its first midnight: the next start looks again.
  TL::Timer::Kill(kDateTimer);
  Raise(EEventType::Logic_OnlineReward_DailyRefresh);
}

void ObjOnlineReward::OnlineRewardDailyRefresh() {
  // A box left unopened is lost.
  boxAvailable = false;
  StartActivity();
}
