/*
 * Offers the golden and silver passes of the race and shows which of them the player owns. Opening
 * the panel fills in the goods of each pass and then the ownership and score; the refresh event
 * repeats only the latter. A tap on Buy reports the click and hands a request to the store, and
 * the ownership shown comes from the race record alone. An offer that was not built is skipped
 * throughout.
 */
#include "home/activities/ui_activity_passport.h"

#include "data/item_tables.h"
#include "data/reward_tables.h"
#include "engine/core/number_text.h"
#include "framework/text/count_text.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/store/store.h"
#include "state/activities/obj_activity_zoo_race.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"
#include "state/obj_player.h"
#include "ui/panel/refresh_part.h"
#include "ui/panel/row_sprites.h"

namespace {

using Offer = UIActivityPassport::Offer;

/// An offer whose row was missing when the panel was built is not there.
bool IsBuilt(const Offer& offer) { return static_cast<bool>(offer.buy); }

void ShowGoods(const Offer& offer, int packId) {
  const List<List<int>> goods = RewardsManager::Pairs(DICT_IAP::Para()[packId].REWARD_ITEMS);
  // The card's slots set the number of rounds, so the pack must hold at least as many pairs of id
  // and count as there are slots.
  for (int i = 0; i < offer.slots.Count(); ++i) {
    const UIActivityPassport::Slot& slot = offer.slots[i];
    const int id = goods[i][0];
    const int count = goods[i][1];
    const auto describe = [&slot](const auto& row) {
      slot.desc->SetText(row.DESCRIPTION);
      slot.icon->SetSprite(SpriteOf(row));
    };
    // The id alone tells which table holds the good. `describe` is generic because the two tables
    // have different row types.
    IsChestId(id) ? describe(DICT_REWARD_CHEST::Para()[id]) : describe(DICT_ITEMS::Para()[id]);
    slot.num->SetText(CountText(count));
    // A single piece goes without a number.
    SetShown(slot.num, count > 1);
  }
}

/// A pass whose goods lack a row is hidden with its Buy, so that nothing is sold that it cannot show or give.
void ShowContents(const Offer& offer, int packId) {
  if (IsBuilt(offer)) RefreshPart(*offer.card, [&] { ShowGoods(offer, packId); });
}

void ShowOwned(const Offer& offer, bool owned) {
  if (!IsBuilt(offer)) return;
  offer.owned->SetActive(owned);
  // Buy and the owned mark exclude each other, so a pass already owned cannot be requested from
  // this card.
  SetShown(offer.buy, !owned);
  for (const UIActivityPassport::Slot& slot : offer.slots) slot.tick->SetActive(owned);
}

void RequestPass(int packId, std::string_view name) {
  // Reports the tap itself, before the store is asked, so it counts whether or not a purchase
  // follows.
  AnalyticsSDKManager::Instance()->PassClick(name);
  Store::Request(packId);
}

}  // namespace

void UIActivityPassport::Start() {
  Listen(EEventType::Logic_Show_UIPass, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_Refresh_UIPass, this, &UIActivityPassport::Refresh);
  // A pass is for one race, so none is sold once that is over.
  Listen(EEventType::Logic_Hide_ActivityEntrance, this, [this] {
    if (IsShow()) Hide();
  });
  OnTap(Close, this, [this] { Hide(); });
  // The handler is attached only to a built offer, as the button handle is empty otherwise.
  if (IsBuilt(gold)) OnTap(gold.buy, this, [] { RequestPass(GameConsts::GoldenPassportID, "golden"); });
  if (IsBuilt(silver)) OnTap(silver.buy, this, [] { RequestPass(GameConsts::SilverPassportID, "silver"); });
  AddPanelAnalyticsEvent("pass_show", "pass_close");
}

void UIActivityPassport::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  // The goods depend on the tables and not on what the player owns, so they are drawn on opening
  // and left out of `Refresh`.
  ShowContents(gold, GameConsts::GoldenPassportID);
  ShowContents(silver, GameConsts::SilverPassportID);
  Refresh();
  const ObjActivityZooRace& race = *GameSaver::Record().zooRace;
  // Only a pass that can still be bought is reported as shown.
  if (!race.goldenPassport) AnalyticsSDKManager::Instance()->ShopShow("prop_goldenpass");
  if (!race.silverPassport) AnalyticsSDKManager::Instance()->ShopShow("prop_silverpass");
}

void UIActivityPassport::Refresh() {
  const ObjActivityZooRace& race = *GameSaver::Record().zooRace;
  ShowOwned(gold, race.goldenPassport);
  ShowOwned(silver, race.silverPassport);
  // The score is drawn even if neither offer was built.
  activityScoreNum->SetText(ToText(ObjActivityZooRace::GetActivityCoin()));
}
