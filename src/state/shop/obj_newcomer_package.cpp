/*
 * Runs the one-time starter offer through events. Coming home with the feature unlocked raises the
 * active event, which opens the offer and starts its countdown; a purchase or the end of the
 * countdown raises the inactive event, which closes it for good. `giftPackActive` and `giftUsed`
 * carry the state between these handlers.
 */
#include "state/shop/obj_newcomer_package.h"

#include "data/item_tables.h"
#include "data/snake_tables.h"
#include "framework/events/events.h"
#include "services/store/store.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"
#include "state/progress/obj_system_unlock.h"
#include "state/shop/obj_shop_snake_skin.h"

namespace {

constexpr const char* kTimerId = "NewcomerPackage";
/// The DESCRIPTION that marks the pack's IAP row.
constexpr std::string_view kPackMark = "新手礼包";

/// Grants items and skins, and shows the items.
void GrantGoods(const ItemCounts& goods) {
  if (goods.empty()) return;
  ItemCounts items;
  for (const auto& [id, count] : goods) {
    // Goods without an ITEMS row are taken to be skins, which go to the collection and are left
    // out of the popup.
    if (DICT_ITEMS::Para().Contains(id)) {
      PlayerBag().Item(id).Add(count);
      items.Set(id, count);
    } else {
      PlayerSkins().GiveItem(id);
    }
  }
  RewardsManager::ShowPopup(items);
}

}  // namespace

void ObjNewcomerPackage::Init() {
  Listen(EEventType::Logic_NewcomerPackage_Active, this, &ObjNewcomerPackage::ActiveGiftPack);
  Listen(EEventType::Game_BackHome, this, &ObjNewcomerPackage::BackHome);
  Listen(EEventType::Logic_NewcomerPackage_Buy, this, &ObjNewcomerPackage::RequestGiftPack);
  Listen(EEventType::Logic_NewcomerPackage_Inactive, this, &ObjNewcomerPackage::StopGiftPack);
  Listen(EEventType::Logic_ActivityTimer_End, this, &ObjNewcomerPackage::TimeEnd);
  Listen(EEventType::Logic_Shop_Buy, this, &ObjNewcomerPackage::BuyFinished);
  // The listeners have to be in place by now: the timer may report its end, and `BackHome` opens
  // the offer only by raising an event that this object handles itself.
  giftTimer->StartTimer();
  BackHome();
}

void ObjNewcomerPackage::BackHome() {
  // True on each return home while the offer runs, so the active event is raised repeatedly.
  if (!giftUsed && IsFeatureUnlocked(GameConsts::SystemUnlockNewcomerPackage)) {
    Raise(EEventType::Logic_NewcomerPackage_Active);
  }
}

// Runs again on every active event. The exchange gives back the old flag, so only the first call
// sets the countdown to 72 * 3600 = 259200 seconds, and later ones resume it.
void ObjNewcomerPackage::ActiveGiftPack() {
  // Open before resuming: a countdown that is found finished closes the offer at once.
  if (!std::exchange(giftPackActive, true)) giftTimer->InitTime(kTimerId, DateTime::Now(), kOfferSeconds);
  giftTimer->StartTimer();
  // Looked up afresh each time; if several rows carry the mark, the last one wins.
  for (const auto& pack : DICT_IAP::Para()) {
    if (pack.DESCRIPTION == kPackMark) giftID = pack.ID;
  }
}

// Not sold while a skin of the pack lacks a row, so that nothing is paid for a skin that cannot be given.
void ObjNewcomerPackage::RequestGiftPack() {
  if (const IAP_DATA* pack = DICT_IAP::Para().Find(giftID)) {
    for (const auto& [id, count] : RewardsManager::AllocationItems(pack->REWARD_ITEMS)) {
      // One incomplete skin stops the whole request.
      if (IsSkinId(id) && !IsWholeSkinOrTell(id)) return;
    }
  }
  Store::Request(giftID);
}

const IAP_DATA& ObjNewcomerPackage::GiftPack() const {
  // 0 means that no marked row has been found so far.
  if (giftID == 0) ThrowMissingRow(IAP_DATA::kTable, "DESCRIPTION", kPackMark);
  return DICT_IAP::Para()[giftID];
}

void ObjNewcomerPackage::BuyFinished(const IEvent& evt) {
  // The event is raised for each pack the store sells, so other packs are passed over here.
  if (evt.GetParam1<int>() != giftID) return;
  const IAP_DATA& pack = GiftPack();
  if (pack.REMOVE_ADS == 1) Raise(EEventType::Logic_Interstital_Never_Show);
  GrantGoods(RewardsManager::AllocationItems(pack.REWARD_ITEMS));
  // Raised last, once the goods are granted; `StopGiftPack` answers it and ends the offer.
  Raise(EEventType::Logic_NewcomerPackage_Inactive);
}

void ObjNewcomerPackage::StopGiftPack() {
  giftPackActive = false;
  // Keeps `BackHome` from opening the offer again.
  giftUsed = true;
}

void ObjNewcomerPackage::TimeEnd(const IEvent& evt) {
  // The end event names its timer, and only this offer's own counts. Once the offer is closed, a
  // late end does nothing.
  if (giftPackActive && evt.GetParam1<std::string>() == giftTimer->m_ID) {
    Raise(EEventType::Logic_NewcomerPackage_Inactive);
  }
}
