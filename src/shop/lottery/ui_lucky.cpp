#include "shop/lottery/ui_lucky.h"

#include "data/item_tables.h"
#include "data/snake_tables.h"
#include "engine/core/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/log/debugger.h"
#include "framework/text/count_text.h"
#include "framework/text/time_helper.h"
#include "home/skins/snake_idle.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/activities/obj_lucky_base.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"
#include "state/inventory/track_names.h"
#include "state/obj_player.h"
#include "state/shop/obj_shop_snake_skin.h"
#include "ui/panel/build_part.h"
#include "ui/panel/row_sprites.h"
#include "ui/widgets/ui_lock_button.h"

namespace {

constexpr float kSpinSeconds = 2.5F;
constexpr float kPauseBeforeItem = 0.5F;

ObjLuckyBase& Lucky() { return *GameSaver::Record().luckySpin; }

/// What the record keeps of one wheel, and the events that go with it.
struct WheelState {
  bool& isReady;
  DateTime nextTime;
  int spins;
  EEventType readyEvent;
  EEventType spunEvent;
};

WheelState StateOf(const LuckyWheel& wheel) {
  ObjLuckyBase& lucky = Lucky();
  if (wheel.type == LuckyType::Free) {
    return {lucky.m_freeActive, lucky.m_freeNextTime, lucky.freeTimes, EEventType::Logic_LuckySpin_FreeActive,
            EEventType::Logic_LuckySpin_FreeRotate};
  }
  return {lucky.m_ADActive, lucky.m_ADNextTime, lucky.ADTimes, EEventType::Logic_LuckySpin_ADActive,
          EEventType::Logic_LuckySpin_ADRotate};
}

/// Slots lie a whole number of degrees apart, even where they then do not fill the circle.
float AngleOf(const LuckyWheel& wheel, int slot) {
  const int step = 360 / std::max(Lucky().GetRewardItems(wheel.type).Count(), 1);
  return static_cast<float>(slot * step);
}

void RefreshCells(const LuckyWheel& wheel) {
  for (int i = 0; i < wheel.cells.Count(); ++i) wheel.cells[i]->RefreshItem(wheel.type, i);
}

void ShowReadiness(const LuckyWheel& wheel) {
  const WheelState state = StateOf(wheel);
  // A wheel that its row left without slots has nothing to spin to.
  SetShown(wheel.spinBtn, state.isReady && !wheel.cells.empty());
  SetShown(wheel.finger, state.isReady && state.spins == 0);
  SetShown(wheel.leftTime, !state.isReady);
}

void ShowTimeLeft(const LuckyWheel& wheel, double seconds) {
  if (!wheel.leftTime->IsActiveInHierarchy()) return;
  const int whole = std::max(TruncateToInt(seconds), 0);
  wheel.leftTimeText->SetText(wheel.type == LuckyType::Free
                                  ? TL::TimeHelper::ConvertTimeStr(whole)
                                  : TL::TimeHelper::ConvertTimeMinutesStr(static_cast<float>(whole)));
}

/// An item's icon, or the head of a skin; none for a prize that is neither.
const Sprite* PrizeSprite(int prizeId) {
  if (const ITEMS_DATA* item = DICT_ITEMS::Para().Find(prizeId)) return SpriteOf(*item);
  return DICT_SNAKE::Para().Contains(prizeId) ? SkinHeadSprite(prizeId) : nullptr;
}

/// Whether the prize has the rows that it is given by: a skin's own and its parts'.
bool CanGive(int prizeId) { return DICT_ITEMS::Para().Contains(prizeId) || IsWholeSkin(prizeId); }

void GrantItem(int id, int count) {
  PlayerBag().Item(id).Add(count);
  RewardsManager::ShowPopup(id, count);
  AnalyticsSDKManager::Instance()->LuckyspinSpin(id == GameConsts::Coin ? fmt::format("coin_{}", count)
                                                                        : GameConsts2TrackConsts::Item2Name(id));
}

}  // namespace

void UILuckyItem::RefreshItem(LuckyType type, int index) {
  RefreshContained([&] {
    const ObjLuckyBase::Prize& prize = Lucky().GetRewardItems(type)[index];
    tableID = index;
    rewardID = prize[0];
    rewardCount = prize[1];

    const bool isSkin = IsSkinId(rewardID);
    // A skin without its row is told as the SNAKE row it lacks.
    (isSkin ? m_snakeImg : m_ItemImg)->SetSprite(isSkin ? SkinHeadSprite(rewardID) : ItemSprite(rewardID));
    SetShown(m_ItemImg, !isSkin);
    SetShown(m_snakeImg, isSkin);
    m_count->SetText(CountText(rewardCount));
  });
}

void UILucky::Start() {
  Listen(EEventType::Logic_Show_UILucky, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_UIBasePanelClose, this, &UILucky::OnPanelClosed);
  WireButtons();
  for (LuckyWheel* wheel : Wheels()) {
    Listen(StateOf(*wheel).readyEvent, this, [this, wheel] { OnReady(*wheel); });
    if (!BuildPart(*wheel->disc, "the slots of a wheel", [&] { BuildCells(*wheel); })) wheel->cells.clear();
  }
  AddPanelAnalyticsEvent("luckyspin_show", "luckyspin_close", {"free_luckyspin_video"});
}

void UILucky::WireButtons() {
  OnUnlockedTap(m_luckySpinBtn, GameConsts::SystemUnlockLuckyspin, this, [this] {
    AnalyticsSDKManager::Instance()->HomeClick("luckyspin");
    Show();
  });
  OnTap(m_closeBtn, this, [this] { Hide(); });
  OnTap(m_popupOpenBtn, this, &UILucky::PopupOpen);
  OnTap(m_popupCloseBtn, this, [this] { SetShown(m_popup, false); });
  OnTap(m_freeWheel.spinBtn, this, [this] {
    StartRotate(m_freeWheel);
    AnalyticsSDKManager::Instance()->LuckyspinClick();
  });
  OnTap(m_ADWheel.spinBtn, this, [this] {
    WatchVideo(0, [this] { StartRotate(m_ADWheel); });
    AnalyticsSDKManager::Instance()->LuckyspinClick();
  });
}

void UILucky::BuildCells(LuckyWheel& wheel) {
  for (int slot = 0; slot < Lucky().GetRewardItems(wheel.type).Count(); ++slot) {
    SceneObject& cell = m_luckyItem.Instantiate(*wheel.disc);
    cell.SetLocalRotation(AngleOf(wheel, slot) + m_itemRotationOffset);
    wheel.cells.emplace_back(cell.Get<UILuckyItem>());
  }
  RefreshCells(wheel);
}

void UILucky::Update() {
  const DateTime now = DateTime::Now();
  bool anyReady = false;
  for (const LuckyWheel* wheel : Wheels()) {
    const WheelState state = StateOf(*wheel);
    const bool isDue = now >= state.nextTime;
    const bool wasReady = std::exchange(state.isReady, isDue);
    if (isDue && !wasReady) Raise(state.readyEvent);
    ShowTimeLeft(*wheel, (state.nextTime - now).TotalSeconds());
    anyReady = anyReady || isDue;
  }
  m_redDot->SetActive(anyReady);
}

void UILucky::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  RefreshButtons();
}

void UILucky::OnPanelClosed(const IEvent& evt) {
  if (IsShow() && evt.GetParam1<std::string>() == "RewardPopUp") RefreshButtons();
}

void UILucky::OnReady(const LuckyWheel& wheel) {
  for (const Handle<UILuckyItem>& cell : wheel.cells) SetShown(cell->m_bg, false);
  RefreshCells(wheel);
  ShowReadiness(wheel);
}

void UILucky::RefreshButtons() {
  for (const LuckyWheel* wheel : Wheels()) ShowReadiness(*wheel);
}

void UILucky::PopupOpen() {
  const LuckyType type = Lucky().m_freeActive ? LuckyType::Free : LuckyType::AD;
  for (const LuckyWheel* wheel : Wheels()) SetShown(wheel->oddsCaption, wheel->type == type);
  const List<RewardInfo>& odds = Lucky().GetRewardInfo(type);
  const List<ObjLuckyBase::Prize>& prizes = Lucky().GetRewardItems(type);
  for (int row = 0; row < m_bonusList.Count(); ++row) {
    // A slot whose prize has lost its row is drawn as often but gives nothing, so it offers no odds.
    const bool isOffered = odds.HasIndex(row) && (!prizes.HasIndex(row) || CanGive(prizes[row][0]));
    m_bonusList[row]->SetText(isOffered ? odds[row].Description : "");
    m_percentageList[row]->SetText(isOffered ? ToText(odds[row].Rate * 100) + "%" : "");
  }
  ShowSlotsBesideOdds(type == LuckyType::Free ? m_freeWheel : m_ADWheel);
  m_popup->SetSortingOrder(canvas().SortingOrder() + 1);
  SetShown(m_popup, true);
}

// The odds are in the order of the slots, since the weights rise along the wheel.
void UILucky::ShowSlotsBesideOdds(const LuckyWheel& wheel) {
  const List<ObjLuckyBase::Prize>& prizes = Lucky().GetRewardItems(wheel.type);
  for (int row = 0; row < m_bonusIconList.Count(); ++row) {
    const bool isSlot = prizes.HasIndex(row) && wheel.slotColors.HasIndex(row) && CanGive(prizes[row][0]);
    SetShown(m_bonusIconList[row], isSlot);
    if (!isSlot) continue;
    m_bonusColorList[row]->SetColor(wheel.slotColors[row]);
    m_bonusIconList[row]->SetSprite(PrizeSprite(prizes[row][0]));
  }
}

void UILucky::StartRotate(const LuckyWheel& wheel) {
  if (wheel.cells.empty()) return;
  // A video that was slow to appear can pay during a free spin.
  if (m_spinning) {
    CompleteTweens(*m_spinning->disc);
    StopTasks();
    if (m_spinning) GrantPrize();
  }
  if (m_lastLuckyItem) SetShown(m_lastLuckyItem->m_bg, false);
  SetShown(wheel.finger, false);
  int target = ObjLuckyBase::GetLuckyTableID(Lucky().GetRewardRate(wheel.type));
  if (indexChoosed != 0) target = std::exchange(indexChoosed, 0) - 1;
  m_lastLuckyItem = wheel.cells[wheel.cells.HasIndex(target) ? target : 0];
  SetSpinning(&wheel);
  DoRotate();
  Raise(StateOf(wheel).spunEvent);
}

void UILucky::DoRotate() {
  // A slot whose skin was won still shows it.
  for (const LuckyWheel* wheel : Wheels()) RefreshCells(*wheel);

  SceneObject& disc = *m_spinning->disc;
  const float angle = AngleOf(*m_spinning, m_lastLuckyItem->tableID);
  const float turns = angle > 180 ? 10 : 12;
  TweenRotationBy(disc, turns * 360 - angle - disc.LocalRotation(), kSpinSeconds)
      .SetEase(Ease::OutCubic)
      .OnComplete(this, [this] { StartTask(GetReward()); });
}

Task UILucky::GetReward() {
  SetShown(m_lastLuckyItem->m_bg, true);
  SetShown(m_spinning->confetti, true);
  if (DICT_ITEMS::Para().Contains(m_lastLuckyItem->rewardID)) co_await WaitForSeconds(kPauseBeforeItem);
  GrantPrize();
}

// The cool-down has begun already, so a spin that is cut short must still pay.
void UILucky::OnApplicationQuit() {
  if (!m_spinning) return;
  GrantPrize();
  GameSaver::Save();
}

void UILucky::GrantPrize() {
  const LuckyWheel& wheel = *m_spinning;
  const UILuckyItem& won = *m_lastLuckyItem;
  // First, so that no faulty prize can leave the player without a way out.
  SetSpinning(nullptr);
  if (DICT_ITEMS::Para().Contains(won.rewardID)) return GrantItem(won.rewardID, won.rewardCount);
  RefreshButtons();
  if (IsWholeSkin(won.rewardID)) GrantSkin(wheel, won);
}

void UILucky::GrantSkin(const LuckyWheel& spun, const UILuckyItem& won) {
  PlayerSkins().GiveItem(won.rewardID);
  TL::Debugger::Log("获得转盘奖励皮肤");
  AnalyticsSDKManager::Instance()->LuckyspinSpin(GameConsts2TrackConsts::SKIN2Name(won.rewardID));
  m_wonSkin->RefreshUI(won.rewardID);
  SetShown(m_skinSplash, true);

  for (const LuckyWheel* wheel : Wheels()) {
    Lucky().LuckyItemRewardReplace(wheel->type, won.tableID);
    if (wheel != &spun) RefreshCells(*wheel);
  }
  // The skin is saved already; without this, a crash would put it back on the wheels.
  GameSaver::Save();
}

void UILucky::SetSpinning(const LuckyWheel* wheel) {
  m_spinning = wheel;
  for (const auto& button : {m_freeWheel.spinBtn, m_ADWheel.spinBtn, m_closeBtn, m_popupOpenBtn}) {
    button->SetInteractable(wheel == nullptr);
  }
}
