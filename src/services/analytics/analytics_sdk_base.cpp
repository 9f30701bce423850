#include "services/analytics/analytics_sdk_base.h"

#include "engine/app/app.h"
#include "engine/core/number_text.h"
#include "framework/text/time_helper.h"
#include "services/ads/ad_network.h"
#include "services/devices/device_services.h"
#include "services/player_account.h"

void AnalyticsSDKBase::CustomEvent(Word /*eventID*/, const EventParameters& args) {
  for (const CustomEventArgs& arg : args) Log::Info("[DovelSDK] [Analytics] {}", arg.ToString());
}

std::string AnalyticsSDKBase::CheckNetwork() {
  switch (App::Get<NetworkProbe>().Current()) {
    case Reachability::NotReachable: return "0";
    case Reachability::ViaCarrierDataNetwork:
    case Reachability::ViaLocalAreaNetwork: return "1";
  }
  return "-1";
}

int AnalyticsSDKBase::UserLevel() { return App::Get<PlayerAccount>().Level(); }

double AnalyticsSDKBase::ParseRevenue(Word revenue) {
  if (const std::optional<double> amount = ParseDouble(revenue)) return *amount;
  throw std::invalid_argument(fmt::format("The revenue \"{}\" is not a number", revenue));
}

void AnalyticsSDKBase::Send(Word eventName, std::initializer_list<CustomEventArgs> own) {
  // The list stays local: reading the level may load the save, which sends reports of its own.
  EventParameters parameters{{"subanm", AnalyticsConsts::GameName},
                             {"did", GetAdId()},
                             {"net_type", CheckNetwork()},
                             {"lv", "0"},
                             {"user_level", ToText(UserLevel())}};
  parameters.insert(parameters.end(), own);
  CustomEvent(eventName, parameters);
}

void AnalyticsSDKBase::OnAdInfoFunc(Word step, const AdInfo& adInfo, Word placement) {
  CustomEvent(step, {{"format", adInfo.format},
                     {"placement_id", adInfo.placement},
                     {"placement_name", placement},
                     {"unitid", adInfo.adUnitId},
                     {"network", adInfo.networkName},
                     {"network_id", adInfo.networkPlacement},
                     {"revenue", ToText(adInfo.revenue)},
                     {"countycode", App::Get<AdNetwork>().CountryCode()},
                     {"precision", adInfo.revenuePrecision},
                     {"cost", ToText(adInfo.latencyMillis)}});
}

void AnalyticsSDKBase::OnErrorInfoFunc(Word step, const AdErrorInfo& errorInfo, Word placement) {
  CustomEvent(step, {{"placement_name", placement},
                     {"error", ToText(errorInfo)},
                     {"countycode", App::Get<AdNetwork>().CountryCode()}});
}

void AnalyticsSDKBase::OnAppOpen() {
  m_openAppTime = TL::TimeHelper::GetTimeStamp();
  Send(AnalyticsConsts::AppOpen);
}

void AnalyticsSDKBase::OnAppExit() {
  Send(AnalyticsConsts::AppExit, {{"time", CheckTime(m_openAppTime, TL::TimeHelper::GetTimeStamp())}});
}

void AnalyticsSDKBase::OnGameStart(Word gameType) {
  m_gameStartTime = TL::TimeHelper::GetTimeStamp();
  Send(AnalyticsConsts::GameStart, {{"gametype", gameType}});
}

void AnalyticsSDKBase::SendGameEnd(Word eventName, Word gameType, Word rank) {
  const std::string seconds = CheckTime(m_gameStartTime, TL::TimeHelper::GetTimeStamp());
  Send(eventName, {{"time", seconds}, {"gametype", gameType}, {"rank", rank}});
}

void AnalyticsSDKBase::SendNewbie(Word step, Word phase, Word subStep) {
  Send(fmt::format("{}{}{}{}{}", AnalyticsConsts::Newbie, step, phase, subStep.empty() ? "" : "_", subStep));
}

void AnalyticsSDKBase::OnShopClicked(Word shopType, Word /*order*/, Word currency, Word revenue) {
  Send(AnalyticsConsts::ShopClick, {{"shop_type", shopType}, {"shop_currency", currency}, {"shop_revenue", revenue}});
}

void AnalyticsSDKBase::OnShopPaid(Word shopType, Word /*order*/, Word currency, Word revenue) {
  Send(AnalyticsConsts::ShopPay, {{"shop_type", shopType}, {"shop_currency", currency}, {"shop_revenue", revenue}});
}

void AnalyticsSDKBase::OnShopSuccess(Word shopType, Word order, Word currency, Word revenue) {
  Send(AnalyticsConsts::ShopSuccess,
       {{"shop_type", shopType}, {"shop_currency", currency}, {"shop_revenue", revenue}, {"shop_order", order}});
  SetRevenue(AnalyticsConsts::RevenueAnd, revenue, currency);
}

void AnalyticsSDKBase::OnShopFailed(Word shopType, Word order, Word currency, Word revenue) {
  Send(AnalyticsConsts::ShopFail,
       {{"shop_type", shopType}, {"shop_currency", currency}, {"shop_revenue", revenue}, {"shop_order", order}});
}
