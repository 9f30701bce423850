#include "services/analytics/analytics_sdk_manager.h"

#include "services/ads/ad_network.h"
#include "services/analytics/providers.h"

namespace {

using Manager = AnalyticsSDKManager;
using Provider = AnalyticsSDKBase;

template <class... Args>
void LogLineOf(std::string_view line, const Args&... args) {
  Log::Info("[DovelSDK] [Analytics]  点位：{}", fmt::format(fmt::runtime(line), args...));
}

// How an argument appears in the log.
std::string_view Printable(std::string_view word) { return word; }
std::string Printable(const AdInfo& ad) { return ToText(ad); }
std::string Printable(const AdErrorInfo& error) { return ToText(error); }
int Printable(int number) { return number; }
int Printable(LevelStatus status) { return static_cast<int>(status); }

}  // namespace

Manager::AnalyticsSDKManager() = default;
Manager::~AnalyticsSDKManager() = default;

void Manager::Awake() {
  Add(std::make_unique<TDSDK>());
  Add(std::make_unique<AdjustSDK>());
  Add(std::make_unique<FacebookSDK>());
  Add(std::make_unique<GASDK>());
  LogLineOf("初始化成功!");
}

void Manager::Add(std::unique_ptr<Provider> provider) {
  if (RunContained("starting an analytics provider", [&] { provider->Init(); })) m_sdks.push_back(std::move(provider));
}

void Manager::FanOut(auto operation, const auto&... args) {
  for (const auto& provider : m_sdks) {
    RunContained("an analytics provider", [&] { (*provider.*operation)(args...); });
  }
}

void Manager::Report(std::string_view line, auto operation, const auto&... args) {
  LogLineOf(line, Printable(args)...);
  FanOut(operation, args...);
}

void Manager::SetAccount(Word accountID, Word accountName, Word serverName, Word loginPlatform) {
  FanOut(&Provider::SetAccount, accountID, accountName, serverName, loginPlatform);
}

// The ad funnel

void Manager::AdAppLoad(Word format) { Report("客户端调用sdk的load方法 {}", &Provider::OnAdAppLoaded, format); }
void Manager::AdPull(Word format) { Report("广告请求（以收到聚合发生请求时为准）{}", &Provider::OnAdPull, format); }
void Manager::AdShowStart(Word format) {
  Report("意图播放广告,比如：点击播放按钮时，不管此时是否有广告缓存，都需要上报 {}", &Provider::OnAdShowStart, format);
}
void Manager::AdInfoFunc(Word step, const AdInfo& adInfo, Word placement) {
  Report("广告成功信息 funcname={} adInfo={} placementname={}", &Provider::OnAdInfoFunc, step, adInfo, placement);
}
void Manager::AdErrorFunc(Word step, const AdErrorInfo& errorInfo, Word placement) {
  Report("广告错误信息 funcname={} errorInfo={} placementname={}", &Provider::OnErrorInfoFunc, step, errorInfo,
         placement);
}

// The app and the network

void Manager::AppOpen() { Report("打开app时上报；切到后台重新打开上报", &Provider::OnAppOpen); }
void Manager::AppExit() { Report("退出app时上报；切到后台算退出", &Provider::OnAppExit); }
void Manager::NetFailShow() { Report("无网提示弹窗展示时上报", &Provider::OnNetFailShow); }
void Manager::NetFailClose() { Report("无网提示弹窗关闭时上报", &Provider::OnNetFailClose); }

// The tutorial

void Manager::NewbieStart(Word step, Word subStep) {
  Report("新手引导第{}-{}步开始", &Provider::OnNewbieStart, step, subStep);
}
void Manager::NewbieSkip(Word step, Word subStep) {
  Report("新手引导第{}-{}步跳过", &Provider::OnNewbieSkip, step, subStep);
}

// Panels and rewarded videos

void Manager::UIPanelShowed(Word eventName) { Report("{}-打开上报", &Provider::OnPanelShow, eventName); }
void Manager::UIPanelHidden(Word eventName) { Report("{}-关闭时上报", &Provider::OnPanelHide, eventName); }
void Manager::VideoShow(Word placement) { Report("激励广告界面展示时上报{}", &Provider::OnVideoShow, placement); }
void Manager::VideoClick(Word placement) {
  Report("激励广告界面点击视频按钮时上报{}", &Provider::OnVideoClick, placement);
}
void Manager::VideoClose(Word placement, Word finishType) {
  Report("激励广告界面关闭按钮时上报{} {}", &Provider::OnVideoClose, placement, finishType);
}
void Manager::VideoResult(Word placement, Word resultType) {
  Report("观看激励广告发奖结果{} {}", &Provider::OnVideoResult, placement, resultType);
}

// A match, its revive offer and its result

void Manager::GameStart(Word gameType) { Report("关卡开始时上报 游戏模式={}", &Provider::OnGameStart, gameType); }
void Manager::GameSuccess(Word gameType, Word rank) {
  Report("关卡成功时上报 游戏模式={} 排名={}", &Provider::OnGameSuccess, gameType, rank);
}
void Manager::GameFail(Word gameType, Word rank) {
  Report("关卡失败时上报 游戏模式={} 排名={}", &Provider::OnGameFailed, gameType, rank);
}
void Manager::GameQuit() { Report("点击使用退出按钮时上报", &Provider::OnGameQuit); }
void Manager::GameWarningClick(Word clickType) {
  Report("点击警告界面上的按钮时上报 {}", &Provider::OnGameWarningClick, clickType);
}
void Manager::RelifeShow(Word gameType, Word rank) {
  Report("复活界面展示时上报 {} {}", &Provider::OnRelifeShow, gameType, rank);
}
void Manager::RelifeClick(Word clickType, Word gameType, Word rank) {
  Report("点击复活界面按钮时上报 {} {} {}", &Provider::OnRelifeClick, clickType, gameType, rank);
}
void Manager::RelifeType(Word relifeType, Word gameType, Word rank) {
  Report("复活成功时上报 {} {} {}", &Provider::OnRelifeType, relifeType, gameType, rank);
}
void Manager::RelifeClose(Word gameType, Word rank) {
  Report("关闭复活界面时上报 {} {}", &Provider::OnRelifeClose, gameType, rank);
}
void Manager::ResultShow(Word gameType, Word rank) {
  Report("结算界面展示时上报 {} {}", &Provider::OnResultShow, gameType, rank);
}
void Manager::ResultClick(Word homeType, Word gameType, Word rank) {
  Report("点击结算界面按钮时上报 {1} {2}", &Provider::OnResultClick, homeType, gameType, rank);
}
void Manager::ResultClose(Word gameType, Word rank) {
  Report("结算界面关闭时上报 {} {}", &Provider::OnResultClose, gameType, rank);
}
void Manager::GameModeClick(Word bonusType, Word gameType) {
  Report("点击游戏模式选择界面按钮时上报 {} {}", &Provider::OnGameModeClick, bonusType, gameType);
}

// Home, shop and progress

void Manager::HomeShow(Word homeType) { Report("展示首页时上报 {}", &Provider::OnHomeShow, homeType); }
void Manager::HomeClick(Word homeType) { Report("点击首页图标时上报 {}", &Provider::OnHomeClick, homeType); }
void Manager::ShopShow(Word shopType) { Report("展示商店界面时上报", &Provider::OnShopShow, shopType); }
void Manager::GameLvUnlock() { Report("用户提高等级时上报", &Provider::OnGameLvUnlock); }
void Manager::SkillLvUnlock(Word skillType, Word skillLevel) {
  Report("提高技能等级时上报", &Provider::OnSkillLvUnlock, skillType, skillLevel);
}
void Manager::ItemSum(Word itemType, Word count, Word change) {
  Report("每次获得/消耗资源时上报 {} {} {}", &Provider::OnItemSum, itemType, count, change);
}

// Features and activities

void Manager::LuckyspinClick() { Report("点击转盘按钮时上报", &Provider::OnLuckyspinClick); }
void Manager::LuckyspinSpin(Word spinResult) {
  Report("转盘转动结束时上报 {}", &Provider::OnLuckyspinSpin, spinResult);
}
void Manager::SlotsClick() { Report("点击老虎机按钮时上报", &Provider::OnSlotsClick); }
void Manager::SlotsSpin(Word spinResult) { Report("老虎机转动停止时上报 {}", &Provider::OnSlotsSpin, spinResult); }
void Manager::NewClick() { Report("点击新人活动界面按钮时上报", &Provider::OnNewClick); }
void Manager::ScoreClick(Word clickType) {
  Report("点击得分加成界面按钮时上报 {}", &Provider::OnScoreClick, clickType);
}
void Manager::ScoreBonus(Word bonusType) { Report("得分加成增加时上报 {}", &Provider::OnScoreBonus, bonusType); }
void Manager::ZooRewardClick(Word clickType) {
  Report("点击通行证界面按钮时上报 {}", &Provider::OnZooRewardClick, clickType);
}
void Manager::PassBuy(Word passType) { Report("金银通行证购买成功时上报 {}", &Provider::OnPassBuy, passType); }
void Manager::SignClick() { Report("点击签到界面按钮时上报", &Provider::OnSignClick); }
void Manager::FreeSkinClick(Word clickType) {
  Report("点击免费试用皮肤界面按钮时上报 {}", &Provider::OnFreeSkinClick, clickType);
}
void Manager::AchievementClick(Word clickType) {
  Report("点击成就界面按钮时上报 {}", &Provider::OnAchievementClick, clickType);
}
void Manager::AchievementReceive(Word rewardType) {
  Report("领取成就奖励时上报 {}", &Provider::OnAchievementReceive, rewardType);
}
void Manager::ClosetUpgradeShow() { Report("衣柜界面-升级界面展示时上报", &Provider::OnClosetUpgradeShow); }
void Manager::ClosetUpgradeClick(Word clickType) {
  Report("点击衣柜界面-升级界面按钮时上报 {} ", &Provider::OnClosetUpgradeClick, clickType);
}
void Manager::ClosetSnakeShow() { Report("衣柜界面-皮肤界面展示时上报", &Provider::OnClosetSnakeShow); }
void Manager::ClosetSnakeClick(Word clickType) {
  Report("点击衣柜界面-皮肤界面按钮时上报 {}", &Provider::OnClosetSnakeClick, clickType);
}
void Manager::ClosetSnakeOwn(Word skinType, Word ownType) {
  Report("获得衣柜界面-某个皮肤时上报 {} {}", &Provider::OnClosetSnakeOwn, skinType, ownType);
}
void Manager::NewComerClick() { Report("点击新人礼包界面购买按钮时上报", &Provider::OnNewComereClick); }

// Kept for screens that do not report them yet

void Manager::NewbieFinished(Word step, Word subStep) {
  Report("新手引导第{}-{}步结束", &Provider::OnNewbieFinished, step, subStep);
}
void Manager::GameWarningShow() { Report("退出警告界面展示时上报", &Provider::OnGameWarningShow); }
void Manager::LvUpgradeShow() { Report("升级界面展示时上报", &Provider::OnLvUpgradeShow); }
void Manager::LvUpgradeClick(Word homeType) {
  Report("点击升级界面按钮时上报 {}", &Provider::OnLvUpgradeClick, homeType);
}
void Manager::LvUpgradeReceive(Word rewardType, Word homeType) {
  Report("获得升级奖励时上报 {} {}", &Provider::OnLvUpgradeReceive, rewardType, homeType);
}
void Manager::LvUpgradeClose() { Report("关闭升级界面时上报", &Provider::OnLvUpgradeClose); }
void Manager::DailyTaskShow() { Report("每日任务界面展示时上报", &Provider::OnDailyTaskShow); }
void Manager::DailyTaskClick(Word clickType) {
  Report("点击每日任务界面按钮时上报 {}", &Provider::OnDailyTaskClick, clickType);
}
void Manager::DailyTaskReceive(Word rewardType) {
  Report("点击领取每日任务奖励时上报 {}", &Provider::OnDailyTaskReceive, rewardType);
}
void Manager::DailyTaskBox() { Report("点击领取每日任务奖励宝箱时上报", &Provider::OnDailyTaskBox); }
void Manager::DailyTaskClose() { Report("每日任务界面关闭时上报", &Provider::OnDailyTaskClose); }
void Manager::LevelStart() { Report("关卡开始", &Provider::LevelEvent, LevelStatus::Start, 0, 0); }
void Manager::LevelComplete() { Report("关卡完成", &Provider::LevelEvent, LevelStatus::Complete, 0, 0); }
void Manager::LevelFailed() { Report("关卡失败", &Provider::LevelEvent, LevelStatus::Fail, 0, 0); }

// Store purchases

void Manager::ShopClick(Word shopType, Word order, Word currency, Word revenue) {
  Report("点击礼包时上报 {}, {}, {}, {}", &Provider::OnShopClicked, shopType, order, currency, revenue);
}
void Manager::ShopPay(Word shopType, Word order, Word currency, Word revenue) {
  Report("拉起支付界面时上报 {}, {}, {}, {}", &Provider::OnShopPaid, shopType, order, currency, revenue);
}
void Manager::ShopSuccess(Word shopType, Word order, Word currency, Word revenue) {
  Report("支付成功时上报 {}, {}, {}, {}", &Provider::OnShopSuccess, shopType, order, currency, revenue);
}
void Manager::ShopFail(Word shopType, Word order, Word currency, Word revenue) {
  Report("支付超时、退出支付、支付失败时上报 {}, {}, {}, {}", &Provider::OnShopFailed, shopType, order, currency,
         revenue);
}
void Manager::PassClick(Word clickType) {
  Report("点击金银通行证界面按钮时上报 {}", &Provider::OnPassClick, clickType);
}
void Manager::IAPInit(Word title, Word code, Word price, Word fullPrice) {
  Report("iap products init {} {} {} {}", &Provider::OnIAPInit, title, code, price, fullPrice);
}
