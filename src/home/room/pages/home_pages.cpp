/*
 * Runs the room layer's two pages, which hand over to each other through page events. A button
 * that leads to another page calls Leave, the bars slide out, and the event raised afterwards
 * makes one page hide its content and the other show. Neither page needs a reference to the other.
 * The home page also redraws its progress from PlayerHouse on room, decoration and item events.
 */
#include "home/room/pages/home_pages.h"

#include "engine/core/number_text.h"
#include "engine/tween/animator.h"
#include "engine/ui/slider.h"
#include "home/room/when_played.h"
#include "state/house/obj_house.h"
#include "state/shop/obj_shop.h"
#include "state/shop/obj_shop_packs.h"

void UIRoomLayerPage::PlayBarsIn() {
  m_bottomAnimator->Play(PageStates::kBottomIn);
  m_topAnimator->Play(PageStates::kTopIn);
}

void UIRoomLayerPage::Leave(EEventType nextPage) {
  m_bottomAnimator->Play(PageStates::kBottomOut);
  m_topAnimator->Play(PageStates::kTopOut);
  // The wait follows the bottom bar alone, so a longer top animation does not delay the next page.
  WhenPlayed(this, m_bottomAnimator, kLeaveTimerId, [nextPage] { Raise(nextPage); });
}

void UIRoomLayerPage::RaiseOnTap(const Handle<Button>& button, EEventType event) {
  if (button) button->onClick.Add(this, [event] { Raise(event); });
}

void UIPageHome::Start() {
  using enum EEventType;
  for (const EEventType event : {Game_Playing, Logic_Page_Home}) Listen(event, this, &UIPageHome::ShowPanel);
  for (const EEventType event : {Game_Win, Game_Lose, Logic_Page_GameIn, Logic_Page_Region}) {
    Listen(event, this, &UIPageHome::HidePanel);
  }
  // A decoration is paid for before it counts as bought, so the item events alone would leave the progress behind.
  for (const EEventType event :
       {Logic_RoomUnlockFinished, Logic_RoomDecorationUnlockFinished, Logic_AddItem, Logic_ReduceItem}) {
    Listen(event, this, &UIPageHome::RefreshUI);
  }
  m_gameinPageBtn->onClick.Add(this, [this] { Leave(Logic_Page_GameIn); });
  OnTap(m_openRoomBtn, this, &UIPageHome::OpenRoom, kSoftTapSound);
  StartEntries();
}

void UIPageHome::StartEntries() {
  Listen(EEventType::Logic_RedDot_Collect, this,
         [this](const IEvent& evt) { SetShownIfSet(m_collectRedDot, evt.GetParam1<bool>()); });
  Listen(EEventType::Logic_RedDot_OutPut, this,
         [this](const IEvent& evt) { SetShownIfSet(m_productRedDot, evt.GetParam1<bool>()); });
  Listen(EEventType::Logic_SpecialofferPack_RefreshButton, this, [this] {
    // The offer may be absent, hence the test before the call. The button shows only for an offer
    // that still has something unfinished.
    const auto& offer = PlayerShop().shopSpecialofferPack;
    SetShownIfSet(m_specialPackBtn, offer && !offer->IsAllFinish());
  });
  RaiseOnTap(m_specialPackBtn, EEventType::Logic_Show_UISpecialofferPack);
  RaiseOnTap(m_adrewardBtn, EEventType::Logic_Show_UIADRewards);
  RaiseOnTap(m_collectBtn, EEventType::Logic_Show_UICollect);
}

void UIPageHome::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  PlayBarsIn();
  RefreshUI();
}

void UIPageHome::ShowPanel() {
  SetContentShown(true);
  RefreshUI();
}

void UIPageHome::HidePanel() {
  // Only the content goes, and the event listeners stay in place to bring it back on a later page
  // event.
  SetContentShown(false);
  SetShownIfSet(m_productBtn, false);
}

void UIPageHome::SetContentShown(bool shown) {
  SetShown(m_page, shown);
  SetShownIfSet(m_rightPanel, shown);
  SetShownIfSet(m_leftPanel, shown);
  SetShownIfSet(m_adrewardBtn, shown);
}

void UIPageHome::RefreshUI() {
  // The offer of a new room and the progress of the latest one take turns; exactly one of the two
  // is shown.
  const bool offersNewRoom = PlayerHouse().isCanUnlockNewRoom();
  SetShown(m_unlockNewRoom, offersNewRoom);
  SetShown(m_unlocking, !offersNewRoom);
  const ObjRoom* room = PlayerHouse().GetLatestRoom();
  // With a new room on offer, or no room at all, the progress below keeps its old values and
  // onRedDot is not emitted.
  if (offersNewRoom || !room) return;

  m_slider->SetValue(room->Progress());
  // A room with 3 of its 8 decorations unlocked reads "3/8".
  m_sliderTxt->SetText(fmt::format("{}/{}", room->UnlockedDecorationCount(), room->decorations.Count()));
  SetShown(m_complete, room->IsAllDecorationUnlocked());
  // The dot counts the decorations that can be unlocked now. At 0 the number is left as it was,
  // since the dot is hidden.
  const int affordable = room->GetUnlockableDecorationCount();
  SetShown(m_redDot, affordable > 0);
  if (affordable > 0) m_redDotTxt->SetText(ToText(affordable));
  // This goes out at each refresh that gets here, even if the answer is the same as before, so
  // listeners must accept repeats.
  onRedDot.Emit(affordable > 0);
}

void UIPageHome::OpenRoom() {
  // The house is asked again at the tap, so the choice does not depend on when the page was last
  // drawn. Logic_Page_Region is raised at once, without the bars sliding out first.
  Raise(PlayerHouse().isCanUnlockNewRoom() ? EEventType::Logic_Show_UIRoomUnlock : EEventType::Logic_Page_Region);
}

void UIPageGameIn::Start() {
  using enum EEventType;
  Listen(Logic_Page_GameIn, this, &UIPageGameIn::ShowPanel);
  // Leaving by the buttons also ends here: the event that Leave raises is what hides this page.
  for (const EEventType event : {Game_Playing, Game_Win, Game_Lose, Logic_Page_Home, Logic_Page_Region}) {
    Listen(event, this, &UIPageGameIn::HidePanel);
  }
  Listen(Logic_RedDot_Shop, this, [this](const IEvent& evt) { SetShownIfSet(m_shopRedDot, evt.GetParam1<bool>()); });
  m_homePageBtn->onClick.Add(this, [this] { LeaveFor(Logic_Page_Home); });
  m_mapBtn->onClick.Add(this, [this] { LeaveFor(Logic_Page_Region); });
  RaiseOnTap(m_shopBtn, Logic_Show_UIShop);
  RaiseOnTap(m_storageBtn, Logic_Show_UIStorage);
  RaiseOnTap(m_DailyTasksBtn, Logic_Show_DailyTasks);
  SetShownIfSet(m_shopEffect, false);
}

void UIPageGameIn::ShowPanel() {
  SetShownIfSet(m_clearanceGiftBtn, true);
  SetShown(m_page, true);
  PlayBarsIn();
  m_middleAnimator->Play(PageStates::kMiddleIn);
}

void UIPageGameIn::HidePanel() {
  SetShown(m_page, false);
  SetShownIfSet(m_clearanceGiftBtn, false);
}

void UIPageGameIn::LeaveFor(EEventType nextPage) {
  // The middle part plays out beside the bars, but the page change still waits for the bottom bar
  // only.
  m_middleAnimator->Play(PageStates::kMiddleOut);
  Leave(nextPage);
}
