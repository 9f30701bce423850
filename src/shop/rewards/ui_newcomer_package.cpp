/*
 * Presents the starter pack and its entry button for as long as the record has not marked the
 * offer as used. Events drive it: the active one fills in the prices and goods before the entry
 * button appears, and the inactive one puts the ended note in the offer's place. Start brings
 * about one of these two states, and the buy button merely raises a request.
 */
#include "shop/rewards/ui_newcomer_package.h"

#include "data/item_tables.h"
#include "data/snake_tables.h"
#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "home/skins/snake_idle.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/activities/obj_sign.h"
#include "state/inventory/rewards_manager.h"
#include "state/obj_player.h"
#include "state/shop/obj_newcomer_package.h"
#include "ui/widgets/item_cells.h"
#include "ui/widgets/ui_lock_button.h"

namespace {

/// The part of its worth that the pack costs.
constexpr double kDiscountedShare = 0.3;
// Stands in for a price text that holds no readable number; the worth shown is then "$3.30".
constexpr double kFallbackPrice = 0.99;

ObjNewcomerPackage& Offer() { return *GameSaver::Record().newcomerPackage; }

}  // namespace

void UINewcomerPackage::Start() {
  Listen(EEventType::Logic_NewcomerPackage_Active, this, &UINewcomerPackage::OnOfferOpened);
  Listen(EEventType::Logic_NewcomerPackage_Inactive, this, &UINewcomerPackage::OnOfferEnded);
  // The offer is for players who have bought nothing yet.
  Listen(EEventType::Logic_Shop_BuyFinished, this, [] { Raise(EEventType::Logic_NewcomerPackage_Inactive); });
  OnUnlockedTap(giftPackBtn, GameConsts::SystemUnlockNewcomerPackage, this, [this] {
    AnalyticsSDKManager::Instance()->HomeClick("just for new");
    Show();
  });
  OnTap(buyBtn, this, [] {
    Raise(EEventType::Logic_NewcomerPackage_Buy);
    AnalyticsSDKManager::Instance()->NewComerClick();
  });
  OnTap(closeBtn, this, &UINewcomerPackage::HideGiftPack);
  AddPanelAnalyticsEvent("newcomer_show", "newcomer_close");

  // The listeners above must be in place by now, since raising the active event is what fills the
  // panel. For a used offer no event is raised and only the view is set.
  if (Offer().giftUsed) {
    OnOfferEnded();
  } else {
    Raise(EEventType::Logic_NewcomerPackage_Active);
  }
}

void UINewcomerPackage::Update() {
  if (newcomerPackage->IsActiveInHierarchy()) timeText->SetText(TimeLeftText(Offer().giftTimer->m_remainder));
}

void UINewcomerPackage::CheckShow() {
  if (!IsHomeShow() || !GameSaver::Record().sign->isShowThisTime) return;
  Show();
  Offer().firstOpened = true;
}

void UINewcomerPackage::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  AnalyticsSDKManager::Instance()->ShopShow("prop_starterpackage");
}

void UINewcomerPackage::OnOfferOpened() {
  // The record hears the event first, and may have found the time run out.
  if (Offer().giftUsed) return;
  // Not for sale until every good is shown: a good without its row leaves the pack unsold.
  SetShown(giftPackBtn, false);
  const IAP_DATA& pack = Offer().GiftPack();
  price->SetText(pack.PRICE_US_TEXT);
  originalPrice->SetText(OriginalPriceText(pack.PRICE_US_TEXT));

  int cell = 0;
  // A skin goes to the preview and takes no cell. `cell` moves on only when a good is drawn, so
  // the cells fill without gaps; goods past the last cell are not drawn.
  for (const auto& [id, count] : RewardsManager::SplitList(pack.REWARD_ITEMS)) {
    if (IsSkinId(id)) {
      snakeIdle->RefreshUI(id);
      giftSkinText->SetText(DICT_SNAKE::Para()[id].NAME);
    } else if (!DICT_ITEMS::Para().Contains(id)) {
      ThrowMissingRow(ITEMS_DATA::kTable, id);
    } else if (itemCells.HasIndex(cell)) {
      itemCells[cell]->Init(id, count);
      itemCells[cell++]->Show();
    }
  }
  while (itemCells.HasIndex(cell)) itemCells[cell++]->Hide();
  SetShown(giftPackBtn, true);
}

void UINewcomerPackage::OnOfferEnded() {
  // The panel itself stays open. This only sets what is shown, so running it again after a further
  // purchase changes nothing.
  SetShown(newcomerPackage, false);
  SetShown(endedNote, true);
  SetShown(giftPackBtn, false);
}

std::string UINewcomerPackage::OriginalPriceText(std::string_view priceText) {
  // The first character is taken for a one-byte currency sign and dropped; an empty text is left
  // whole, because `substr(1)` would throw on it. "$2.99" gives 2.99, and 2.99 / 0.3 = 9.967 is
  // printed as "9.97".
  const double amount = ParseDouble(priceText.substr(priceText.empty() ? 0 : 1)).value_or(kFallbackPrice);
  const std::string digits = fmt::format("{:.2f}", amount / kDiscountedShare);
  // A worth below one loses its leading zero: "$0.15" gives "0.50" and so "$.50".
  return "$" + digits.substr(digits.starts_with("0.") ? 1 : 0);
}

std::string UINewcomerPackage::TimeLeftText(float seconds) {
  // Cut, not rounded, so 59.9 still shows "59 s". From 60 on the seconds are left out and the
  // parts are not padded: 191220 seconds are 2 days, 5 hours and 7 minutes, or "2 day 5:7".
  const int whole = TruncateToInt(seconds);
  if (whole < 60) return fmt::format("{} s", whole);
  const TimeSpan left = TimeSpan::FromSeconds(whole);
  return fmt::format("{} day {}:{}", left.Days(), left.Hours(), left.Minutes());
}
