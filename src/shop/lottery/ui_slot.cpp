/*
 * Runs the slot machine's panel, its pay table and its list of chances. A spin is drawn in full
 * before a reel moves: StartRollSlot stores the result in m_spin, DoingSlot plays the reels
 * towards it, and Claim clears m_spin and raises the event that settles it. m_spin is thus the one
 * mark of an unsettled spin, and a quit or a second spin settles it early through the same Claim.
 * The cool-down, read anew on each Update, decides which spin buttons show.
 */
#include "shop/lottery/ui_slot.h"

#include "engine/core/number_text.h"
#include "framework/text/time_helper.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "shop/lottery/ui_slot_roller.h"
#include "state/activities/obj_slot.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "ui/effects/ui_fly_effect_comp.h"
#include "ui/panel/row_sprites.h"
#include "ui/widgets/ui_lock_button.h"

namespace {

/// Each reel to the right turns once more, and so stops later.
constexpr int kFirstReelLoops = 2;

ObjSlot& Slot() { return *GameSaver::Record().slot; }

// REWARD_ITEMS holds an item id and then a count, so a list with fewer than two entries counts as
// no prize and PrizeCount gives 0 for it.
bool HasPrize(const SLOTS_REWARD_DATA& result) { return result.REWARD_ITEMS.Count() > 1; }
int PrizeCount(const SLOTS_REWARD_DATA& result) { return HasPrize(result) ? result.REWARD_ITEMS[1] : 0; }

/// Shows as many children of `holder` as there are `texts`.
void FillLines(const SceneObject& holder, const List<std::string>& texts) {
  // The children set the limit: with 8 children and 6 texts the last 2 children are hidden, while
  // with 6 children and 8 texts the last 2 texts are dropped.
  for (int i = 0; i < holder.ChildCount(); ++i) {
    holder.Child(i).SetActive(texts.HasIndex(i));
    if (texts.HasIndex(i)) holder.Child(i).FindInChildren<Text>(Search::IncludeInactive)->SetText(texts[i]);
  }
}

}  // namespace

bool UISlotRewardItem::Fill(const SLOTS_REWARD_DATA& result) {
  return RefreshContained([&] {
    const List<int>& symbols = result.PRIZE_COMBINATION;
    // A row that names fewer symbols than there are reels has no fixed combination, so the tip
    // takes the place of the icons.
    const bool isFixed = symbols.Count() >= ObjSlot::kReelCount;
    SetShownIfSet(txtTips, !isFixed);
    SetShown(list, isFixed);
    for (int i = 0; isFixed && symbols.HasIndex(i) && iconFruit.HasIndex(i); ++i) {
      iconFruit[i]->SetSprite(SpriteOf(DICT_SLOTS_ITEMS::Para()[symbols[i]]));
    }
    // Reads the first entry unchecked, which holds because Start fills lines only for results that
    // pass HasPrize. An item id of 0 is drawn as a coin with a count of 0.
    const int itemId = result.REWARD_ITEMS[0];
    iconItem->SetSprite(ItemSprite(itemId != 0 ? itemId : GameConsts::Coin));
    txtReward->SetText(ToText(itemId != 0 ? PrizeCount(result) : 0));
  });
}

void UISlot::Start() {
  WireButtons();
  Listen(EEventType::Logic_Slot_Show, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_Slot_RefreshCD, this, &UISlot::RefreshCD);
  txtCoinCost->SetText(ToText(GameConsts::Slot_CoinCost));
  bool anyLine = false;
  for (const SlotReward& result : Slot().randomRewards) {
    // The |= does not short-circuit, so the remaining lines are still created and filled after one
    // has succeeded.
    if (HasPrize(result)) anyLine |= rewardItem.Instantiate(*rewardList).Get<UISlotRewardItem>().Fill(result);
  }
  // A pay table whose every line lacks its rows would show only its odds button.
  rewardList->Parent()->SetActive(anyLine);
  AddPanelAnalyticsEvent("slots_show", "slots_close", {"free_slots_video"});
}

void UISlot::WireButtons() {
  OnUnlockedTap(btnEnter, GameConsts::SystemUnlockSlot, this, [this] {
    Show();
    AnalyticsSDKManager::Instance()->HomeClick("slots");
  });
  OnTap(btnStart, this, [this] { StartRollSlot(true); });
  OnTap(btnCoin, this, &UISlot::SpinForCoins);
  OnTap(btnADS, this, [this] {
    AnalyticsSDKManager::Instance()->SlotsClick();
    WatchVideo(0, [this] { StartRollSlot(false); });
  });
  OnTap(btnClose, this, [this] { Hide(); });
  OnTap(btnInformation, this, [] { Raise(EEventType::Logic_Slot_ShowInfomation); });
}

void UISlot::Update() {
  RefreshCD();
  goRedDot->SetActive(Slot().IsFreeSlotEnable());
}

void UISlot::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  for (const Handle<UISlotRoller>& reel : sollerLst) reel->Init();
  SetShown(goFinger, Slot().isFirst);
  txtMessage->SetText("Match symbols to win!");
  RefreshCD();
}

void UISlot::RefreshCD() {
  if (!IsShow()) return;
  // Truncation makes 59.9 seconds read as 59, and the last fraction of a second read as 0 while
  // the free button is still hidden. The buttons follow the untruncated value.
  const float remaining = Slot().GetCDRemaining();
  const bool isWaiting = remaining > 0;
  SetShown(btnStart, !isWaiting);
  SetShown(btnCoin, isWaiting);
  SetShown(btnADS, isWaiting);
  txtCounter->Object().Parent()->SetActive(isWaiting);
  if (isWaiting) txtCounter->SetText(TL::TimeHelper::ConvertTimeStr(TruncateToInt(remaining)));
}

void UISlot::SpinForCoins() {
  AnalyticsSDKManager::Instance()->SlotsClick();
  // The price is taken before the draw, and a failed Reduce starts no spin. From StartRollSlot on,
  // the paid spin is held in m_spin, so it is settled even if the game quits.
  if (PlayerBag().Item(GameConsts::Coin).Reduce(GameConsts::Slot_CoinCost)) {
    StartRollSlot(false);
  } else {
    Raise(EEventType::Logic_PopupTips, "Not Enough Coin");
  }
}

void UISlot::StartRollSlot(bool isFree) {
  // A video that was slow to appear can pay during another spin.
  if (m_spin) Claim();
  List<int> symbols;
  // Draws the result and fills symbols with what the reels must show; the animation has no say in
  // the outcome.
  SetSpin(Spin{Slot().RandomRollReward(symbols), isFree});
  SetShown(goFinger, false);
  // Ends the task of a spin that was just claimed early. Left running, it would wait for the new
  // reels as well, and whichever task came second would read an m_spin that the first had emptied.
  StopTasks();
  StartTask(DoingSlot(std::move(symbols)));
}

Task UISlot::DoingSlot(List<int> symbols) {
  // Needs a symbol for each reel. The loops grow from left to right: the first reel makes 2 whole
  // turns, the second 3 and the third 4.
  for (int i = 0; i < sollerLst.Count(); ++i) sollerLst[i]->StartRoll(symbols[i], kFirstReelLoops + i);
  txtMessage->SetText("Good luck!");
  // The reels move in their own Update; this only waits until the last of them has no distance
  // left.
  co_await WaitUntil([this] { return std::ranges::none_of(sollerLst, &UISlotRoller::IsRolling); });
  co_await NextFrame();
  if (m_spin->resultId != GameConsts::Slot_NoneID) ShowWin(symbols);
  Claim();
}

// A spin that is cut short has been paid for, and must not be drawn again either.
void UISlot::OnApplicationQuit() {
  if (!m_spin) return;
  Claim();
  GameSaver::Save();
}

void UISlot::Claim() {
  // Needs a pending spin. It is copied because SetSpin empties m_spin, and emptied before the
  // event goes out, so a quit after this point finds nothing to claim twice.
  const Spin spin = *m_spin;
  SetSpin(std::nullopt);
  // An id without a row counts as a loss: the message is "No luck this time" and the analytics get
  // "coins_0". A prize of 50 gives "You win 50!" and "coins_50".
  const SLOTS_REWARD_DATA* result = DICT_SLOTS_REWARD::Para().Find(spin.resultId);
  const int count = result ? PrizeCount(*result) : 0;
  txtMessage->SetText(count > 0 ? fmt::format("You win {}!", count) : "No luck this time");
  AnalyticsSDKManager::Instance()->SlotsSpin(fmt::format("coins_{}", count));
  // Raised for losses too. Nothing here touches the bag; the listener gets the result and whether
  // the spin was the free one.
  Raise(EEventType::Logic_Slot_Claim, spin.resultId, spin.isFree);
}

void UISlot::ShowWin(const List<int>& symbols) {
  for (int i = 0; i < sollerLst.Count(); ++i) sollerLst[i]->Highlight(symbols[i]);
  // Counts how often the first symbol occurs: 3, 3, 3 gives 3 of 3 and sets off the confetti,
  // while 3, 3, 5 gives 2 of 3 and does not.
  if (std::ranges::count(symbols, symbols[0]) == symbols.Count()) SetShown(goConfetti, true);
  UIFlyEffectComp::Instance()->FlyItemEffect(btnStart->Object().Position(), txtCoin->Object().Position(),
                                             GameConsts::Coin, true);
}

void UISlot::SetSpin(std::optional<Spin> spin) {
  m_spin = spin;
  // Closing is barred along with the spin buttons while a spin is pending; the information button
  // stays usable.
  for (const auto& button : {btnStart, btnCoin, btnADS, btnClose}) button->SetInteractable(!spin);
}

void UISlotInformation::Start() {
  Listen(EEventType::Logic_Slot_ShowInfomation, this, &UIBasePanel::Show);
  OnTap(closeBtn, this, [this] { Hide(); });

  // What the draw gives, so a result that cannot pay is left out and its share shown as "No match".
  List<std::string> names;
  List<std::string> chances;
  for (const SlotReward& result : Slot().randomRewards) {
    if (!ObjSlot::CanPay(result)) continue;
    // Both lists grow together, so a name and its chance share the same line. The chance is a
    // fraction: 0.125 is shown as "12.50%".
    names.push_back(result.NAME);
    chances.push_back(fmt::format("{:.2f}%", Slot().ChanceOf(result) * 100));
  }
  FillLines(*rewardLevelParent, names);
  FillLines(*rewardProbParent, chances);
}
