/*
 * Sets up the shop's sections and turns a completed store purchase into goods. `GrantStorePack`
 * looks up the pack, gives its skins or removes ads, tells the listeners, and saves last.
 */
#include "state/shop/obj_shop.h"

#include "data/item_tables.h"
#include "data/snake_tables.h"
#include "framework/events/events.h"
#include "framework/log/debugger.h"
#include "services/ads/advertisement_manager.h"
#include "services/remote/remote_config_values.h"
#include "state/calendar.h"
#include "state/obj_player.h"

void ObjShop::Init() {
  shopSnakeSkin->Init();
  shopDiamond->Init();
  shopSpecialofferPack->Init();
  // Set but never cleared here, so a free pack left unclaimed is still free the next day.
  if (CanRefresh()) m_isDailyPackFree = true;
}

bool ObjShop::CanRefresh() { return StampNewDay(m_dailyPackRefreshTime); }

void ObjShop::OnBuySkin(int iapID) {
  // Goes through all the rows, since several skins may share one pack.
  for (const auto& skin : DICT_SNAKE::Para()) {
    if (skin.IAP_ID == iapID) shopSnakeSkin->BuyItem(skin.ID, true, false);
  }
}

ObjShop& PlayerShop() { return *GameSaver::Record().shop; }

bool GrantStorePack(int iapID) {
  const IAP_DATA* pack = DICT_IAP::Para().Find(iapID);
  if (!pack) {
    TL::Debugger::LogError("The store sold the pack {}, which the IAP table does not have", iapID);
    return false;
  }
  // The record's listeners exist only once it is loaded.
  ObjShop& shop = PlayerShop();
  if (pack->REMOVE_ADS == 1) {
    Raise(EEventType::Logic_Interstital_Never_Show);
  } else {
    shop.OnBuySkin(pack->ID);
  }
  // Comes before the save because listeners grant their goods in answer to it, and these must be
  // in the saved record.
  Raise(EEventType::Logic_Shop_Buy, pack->ID);
  GameSaver::Save();
  // The two cooldowns add up: 30 and 60 would hold interstitials back for 90.
  AdvertisementManager::SetInterstitialTimer(RemoteConfigValues::COOLDOWN_AFTER_RVS() +
                                             RemoteConfigValues::COOLDOWN_BETWEEN_INTS());
  return true;
}
