/*
 * Takes a purchase from request to final report. The order's name, id and price are fixed first,
 * so all its reports carry the same ones. An unknown pack reports a failure and never reaches the
 * checkout; for a known one the checkout's answer decides between granting and failing.
 */
#include "services/store/store.h"

#include "data/item_tables.h"
#include "engine/app/app.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/player_account.h"
#include "services/store/checkout.h"

namespace {

/// One attempt to buy a pack, as the reports describe it.
struct Order {
  std::string packName;
  std::string id;
  std::string revenue;

  void Report(auto step) const { (*AnalyticsSDKManager::Instance().*step)(packName, id, "USD", revenue); }
};

/// "2.99" of "$2.99".
std::string WithoutSign(std::string_view price) { return std::string(price.substr(price.starts_with('$') ? 1 : 0)); }

/// "1300 Coins" for a coin pack, and "Silver Pass" for the pack named "SilverPass".
std::string TitleOf(const IAP_DATA& pack) {
  if (pack.NAME == "coin") return fmt::format("{} Coins", pack.REWARD_ITEMS[1]);
  std::string title;
  for (const char letter : pack.NAME) {
    // "SilverPass" gets no space before the S, as the title is still empty, but one before the P.
    // Each capital counts, so "VIP" would become "V I P".
    if (letter >= 'A' && letter <= 'Z' && !title.empty() && title.back() != ' ') title += ' ';
    title += letter;
  }
  return title;
}

bool Grant(int packId) {
  // Starts as false, so a grant that ends before it returns a result counts as failed.
  bool granted = false;
  RunContained("granting a store pack", [&] { granted = App::Get<PlayerAccount>().GrantStorePack(packId); });
  return granted;
}

}  // namespace

void Store::Request(int packId) {
  auto& checkout = App::Get<Checkout>();
  const IAP_DATA* pack = DICT_IAP::Para().Find(packId);
  const Order order{App::Get<PlayerAccount>().PackName(packId), checkout.NewOrderId(),
                    pack ? WithoutSign(pack->PRICE_US_TEXT) : "0"};
  if (!pack) {
    order.Report(&AnalyticsSDKManager::ShopFail);
    return;
  }
  order.Report(&AnalyticsSDKManager::ShopClick);
  order.Report(&AnalyticsSDKManager::ShopPay);
  checkout.Purchase({packId, TitleOf(*pack), pack->PRICE_US_TEXT}, [packId, order](bool paid) {
    // The pack is granted only once it is paid for, and success needs both.
    order.Report(paid && Grant(packId) ? &AnalyticsSDKManager::ShopSuccess : &AnalyticsSDKManager::ShopFail);
  });
}
