/*
 * Spins the columns of an item lottery whose prize is settled before they move. `UISLotMachine`
 * takes the price, starts its scrollers one after another, then announces and grants the item.
 * Each scroller moves its icons in `Update`, while the task `ChangeSpeed` sets the pace beside it
 * and asks for the stop through `m_isStop`. The two waits must fit together, so that the columns
 * rest before the prize is announced.
 */
#include "shop/unplaced/ui_slot_machine.h"

#include "data/item_tables.h"
#include "engine/app/time.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "framework/log/debugger.h"
#include "state/inventory/obj_bag.h"
#include "ui/panel/row_sprites.h"
#include "ui/unplaced/ui_general_reward.h"

namespace {

constexpr int kPrice = 10;
/// The TYPE of the items that fill the scrollers.
constexpr int kPropType = 2020000;

/// From the top down; the second is the middle of the window.
constexpr std::array<Vec2, UISlotMachineScroller::kItemCount> kTrack{{{0, 155}, {0, 0}, {0, -150}, {0, -310}}};
constexpr int kPrizeItem = 1;
constexpr int kLastItem = UISlotMachineScroller::kItemCount - 1;
constexpr float kSnapDistance = 10;

// Holds an icon exactly on a track point while it is within 10 units: y = -6 becomes 0, but y =
// -37 stays.
Vec2 Snapped(Vec2 position) {
  const auto near = std::ranges::find_if(kTrack, [&](Vec2 point) { return Distance(point, position) < kSnapDistance; });
  return near == kTrack.end() ? position : *near;
}

}  // namespace

void UISlotMachineScroller::Start() {
  m_isFirstEnter = false;
  ResetTrack();
  List<int> props;
  for (const ITEMS_DATA& item : DICT_ITEMS::Para()) {
    if (item.TYPE == kPropType) props.push_back(item.ID);
  }
  if (props.empty()) return;
  // One prop is picked for each icon, and the same picks supply the new icons during the spin.
  for (const Handle<Image>& icon : m_imgIcons)
    icon->SetSprite(ItemSprite(m_randomItems.emplace_back(Random::Pick(props))));
}

void UISlotMachineScroller::OnEnable() {
  // Does nothing until `Start` has run. Later it puts the icons back and holds them still until
  // the next draw.
  if (m_isFirstEnter) return;
  ResetTrack();
  m_isStopUpdatePos = true;
}

void UISlotMachineScroller::ResetTrack() {
  for (int i = 0; i < kItemCount; ++i) {
    m_process[i] = static_cast<float>(i);
    m_items[i]->SetLocalPosition(kTrack[i]);
  }
}

void UISlotMachineScroller::StartDrawing(int itemId) {
  m_isStop = false;
  m_isStopUpdatePos = false;
  StartTask(ChangeSpeed(itemId));
}

Task UISlotMachineScroller::ChangeSpeed(int itemId) {
  m_iconMoveSpeed = 15;
  co_await WaitForSeconds(1.5F);
  m_iconMoveSpeed = 7;
  // The prize goes in while the icons still run. `MovePosition` leaves this icon alone, so it
  // lasts until the stop.
  m_imgIcons[kPrizeItem]->SetSprite(ItemSprite(itemId));
  co_await WaitForSeconds(2);
  // This is a request: the column runs on until its last item next wraps, up to 3 / 7 or about
  // 0.43 seconds later.
  m_isStop = true;
}

void UISlotMachineScroller::Update() {
  if (m_isStopUpdatePos) return;
  for (int i = 0; i < kItemCount; ++i) {
    m_process[i] += m_iconMoveSpeed * Time::DeltaTime();
    m_items[i]->SetLocalPosition(Snapped(MovePosition(i)));
  }
}

Vec2 UISlotMachineScroller::MovePosition(int index) {
  const int segment = TruncateToInt(m_process[index]);
  const float fraction = m_process[index] - static_cast<float>(segment);
  // A progress of 1.25 lies a quarter of the way from y = 0 to y = -150, at -37.5.
  if (segment < kLastItem) return Lerp(kTrack[segment], kTrack[segment + 1], fraction);

  m_process[index] = fraction;
  if (index != kPrizeItem && !m_randomItems.empty())
    m_imgIcons[index]->SetSprite(ItemSprite(Random::Pick(m_randomItems)));
  // The last item starts two segments after the prize. When it wraps from 3.1 to 0.1, the prize is
  // at 1.1, just past the middle, and is set back by that little. `Update` moves the last item
  // last, so nothing overwrites this.
  if (index == kLastItem && m_isStop) {
    m_isStopUpdatePos = true;
    m_items[kPrizeItem]->SetLocalPosition(kTrack[kPrizeItem]);
  }
  return kTrack[0];
}

void UISLotMachine::Start() {
  Listen(EEventType::Logic_Show_UISlotMachine, this, &UIBasePanel::Show);
  for (const EEventType event : {EEventType::Game_Playing, EEventType::Game_Win, EEventType::Game_Lose}) {
    Listen(event, this, &UIBasePanel::Hide);
  }
  m_openBtn->onClick.Add(this, [] { Raise(EEventType::Logic_Show_UISlotMachine, GameConsts::Coin); });
  m_btn->onClick.Add(this, &UISLotMachine::GetRewards);
  m_closeBtn->onClick.Add(this, [this] { Hide(); });
}

void UISLotMachine::OnShowed(const IEvent& evt) {
  m_id = evt.GetParam1<int>();
  UIBasePanel::OnShowed(evt);
  m_priceTxt->SetText(ToText(kPrice));
}

void UISLotMachine::GetRewards() {
  if (PlayerBag().Item(GameConsts::Coin).Reduce(kPrice)) StartTask(StartSlot(m_id));
}

Task UISLotMachine::StartSlot(int itemId) {
  m_closeBtn->SetInteractable(false);
  for (int i = 0; i < m_scrollers.Count(); ++i) {
    if (i > 0) co_await WaitForSeconds(0.8F);
    // The popup may have been closed for it, by the start of a level.
    if (IsShow()) m_scrollers[i]->StartDrawing(itemId);
  }
  // A column needs 3.5 seconds and up to 0.43 more to stop, so the last one started has come to
  // rest.
  co_await WaitForSeconds(4);
  ItemAmounts prize;
  prize.Set(itemId, 1);
  Raise(EEventType::Logic_Show_UIGeneralReward, RewardPanelOwner::SlotMachine, prize);

  co_await WaitForSeconds(2);
  m_closeBtn->SetInteractable(true);
  PlayerBag().AddReward(itemId, 1, false);
  TL::Debugger::Log("aaaaaaaaa老虎机增加{}一个", itemId);
}
