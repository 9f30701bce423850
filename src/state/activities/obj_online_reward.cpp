#include "state/activities/obj_online_reward.h"

#include "data/reward_tables.h"
#include "engine/core/log.h"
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

float WaitOf(int boxId) { return static_cast<float>(DICT_ONLINEREWARD::Para()[boxId].CD); }

}  // namespace

void ObjOnlineReward::Init() {
  // The boxes fill from the very first launch; only their button waits for its feature.
  m_unlocked = true;
  if (m_rewardID < 0) StartActivity();
  if (m_rewardID > 0) ResumeBox();
  Listen(EEventType::Logic_OnlineReward_Open, this, &ObjOnlineReward::OpenBox);
  Listen(EEventType::Logic_OnlineReward_DailyRefresh, this, &ObjOnlineReward::OnlineRewardDailyRefresh);
  if (!boxAvailable && m_rewardID > 0) StartRemainderTimer();
  StartDateTimer();
}

void ObjOnlineReward::ResumeBox() {
  // A box that has lost its row is passed over for the next there is, which takes up the wait where it was.
  const ONLINEREWARD_DATA* box = StepOrNext(DICT_ONLINEREWARD::Para(), m_rewardID);
  m_rewardID = box ? box->ID : 0;
  if (!box) boxAvailable = false;
}

void ObjOnlineReward::StartActivity() {
  m_lastStartTime = DateTime::Now();
  WaitForBox(DICT_ONLINEREWARD::Para().Keys().front());
}

void ObjOnlineReward::WaitForBox(int id) {
  m_rewardID = id;
  remainder = WaitOf(id);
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
  remainder = WaitOf(m_rewardID);
  Raise(EEventType::Logic_OnlineReward_Active, m_rewardID, remainder);
}

void ObjOnlineReward::OpenBox() {
  if (!std::exchange(boxAvailable, false) || m_rewardID <= 0) return;
  const ONLINEREWARD_DATA& box = DICT_ONLINEREWARD::Para()[m_rewardID];
  for (const List<int>& pair : RewardsManager::Pairs(box.REWARD_ITEMS)) {
    // A good without its row costs only itself: the box is opened, and the next one comes.
    RunUnlessMissing("giving a good of the online box", [&] {
      PlayerBag().Item(pair[0]).Add(pair[1]);
      RewardsManager::ShowPopup(pair[0], pair[1]);
    });
  }
  if (const ONLINEREWARD_DATA* next = StepAfter(DICT_ONLINEREWARD::Para(), box)) return WaitForBox(next->ID);
  m_rewardID = 0;
  Raise(EEventType::Logic_OnlineReward_Inactive);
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
