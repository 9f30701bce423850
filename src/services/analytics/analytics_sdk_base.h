#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "services/analytics/custom_event_args.h"
#include "services/analytics/vocabulary.h"

struct AdErrorInfo;
struct AdInfo;

/// The base of the analytics providers, and the catalogue of the game's events: each one's name and parameters.
/// A provider says how an event reaches its service, and may replace the virtual builders.
class AnalyticsSDKBase {
 public:
  using Word = std::string_view;

  virtual ~AnalyticsSDKBase() = default;

  /// Starts the provider's service. Whoever builds a provider calls this next.
  virtual void Init() = 0;
  virtual void SetAccount(Word /*accountID*/, Word /*accountName*/, Word /*serverName*/, Word /*loginPlatform*/) {}
  /// Sends a finished event. The base only logs its parameters.
  virtual void CustomEvent(Word eventID, const EventParameters& args);
  virtual void SetRevenue(Word /*eventID*/, Word /*revenue*/, Word /*currency*/) {}
  virtual std::string GetAdId() { return "base - no ad id"; }
  virtual void LevelEvent(LevelStatus /*status*/, int /*idx*/, int /*score*/) {}
  virtual void OnIAPInit(Word /*title*/, Word /*code*/, Word /*price*/, Word /*fullPrice*/) {}

  /// "1" with a connection, "0" without.
  static std::string CheckNetwork();
  static int UserLevel();
  static std::string CheckTime(int64_t beginTime, int64_t endTime) { return std::to_string(endTime - beginTime); }
  /// Unreached: the game never runs this.
  static int LevelIdx() { return 0; }
  /// Unreached: the game never runs this.
  void OnLevelStart() { LevelEvent(LevelStatus::Start, 0, 0); }
  /// Unreached: the game never runs this.
  void OnLevelCompleted() { LevelEvent(LevelStatus::Complete, 0, 0); }
  /// Unreached: the game never runs this.
  void OnLevelFailed() { LevelEvent(LevelStatus::Fail, 0, 0); }

  // The ad funnel, whose events alone go without the common parameters
  void OnAdAppLoaded(Word format) { CustomEvent(AdFuncName::AdFuncName_AdAppLoad, {{"format", format}}); }
  void OnAdPull(Word format) { CustomEvent(AdFuncName::AdFuncName_AdPull, {{"format", format}}); }
  void OnAdShowStart(Word format) { CustomEvent(AdFuncName::AdFuncName_AdShowStart, {{"format", format}}); }
  void OnAdInfoFunc(Word step, const AdInfo& adInfo, Word placement);
  void OnErrorInfoFunc(Word step, const AdErrorInfo& errorInfo, Word placement);

  // Events that measure time
  void OnAppOpen();
  void OnAppExit();
  virtual void OnGameStart(Word gameType);
  virtual void OnGameSuccess(Word gameType, Word rank) { SendGameEnd(AnalyticsConsts::GameSuccess, gameType, rank); }
  virtual void OnGameFailed(Word gameType, Word rank) { SendGameEnd(AnalyticsConsts::GameFail, gameType, rank); }

  // The tutorial and the panels
  void OnNewbieStart(Word step, Word subStep) { SendNewbie(step, "Start", subStep); }
  /// Unreached: the game never runs this.
  void OnNewbieFinished(Word step, Word subStep) { SendNewbie(step, "Fin", subStep); }
  void OnNewbieSkip(Word step, Word subStep) { SendNewbie(step, "Skip", subStep); }
  void OnPanelShow(Word eventName) { Send(eventName); }
  void OnPanelHide(Word eventName) { Send(eventName); }

  // The network
  void OnNetFailShow() { Send(AnalyticsConsts::NetFailShow); }
  void OnNetFailClose() { Send(AnalyticsConsts::NetFailClose); }

  // Rewarded videos
  virtual void OnVideoShow(Word placement) { Send(AnalyticsConsts::VideoShow, {{"placement_name", placement}}); }
  virtual void OnVideoClick(Word placement) { Send(AnalyticsConsts::VideoClick, {{"placement_name", placement}}); }
  virtual void OnVideoClose(Word placement, Word finishType) {
    Send(AnalyticsConsts::VideoClose, {{"placement_name", placement}, {"adfinish_type", finishType}});
  }
  virtual void OnVideoResult(Word placement, Word resultType) {
    Send(AnalyticsConsts::VideoResult, {{"placement_name", placement}, {"result_type", resultType}});
  }

  // A match, its revive offer and its result
  void OnGameQuit() { Send(AnalyticsConsts::GameQuit); }
  /// Unreached: the game never runs this.
  void OnGameWarningShow() { Send(AnalyticsConsts::GameWarningShow); }
  void OnGameWarningClick(Word clickType) { Send(AnalyticsConsts::GameWarningClick, {{"clicktype", clickType}}); }
  virtual void OnRelifeShow(Word gameType, Word rank) {
    Send(AnalyticsConsts::RelifeShow, {{"gametype", gameType}, {"rank", rank}});
  }
  virtual void OnRelifeClick(Word clickType, Word gameType, Word rank) {
    Send(AnalyticsConsts::RelifeClick, {{"clicktype", clickType}, {"gametype", gameType}, {"rank", rank}});
  }
  void OnRelifeType(Word relifeType, Word gameType, Word rank) {
    Send(AnalyticsConsts::RelifeType, {{"relifetype", relifeType}, {"gametype", gameType}, {"rank", rank}});
  }
  void OnRelifeClose(Word gameType, Word rank) {
    Send(AnalyticsConsts::RelifeClose, {{"gametype", gameType}, {"rank", rank}});
  }
  void OnResultShow(Word gameType, Word rank) {
    Send(AnalyticsConsts::ResultShow, {{"gametype", gameType}, {"rank", rank}});
  }
  void OnResultClick(Word homeType, Word gameType, Word rank) {
    Send(AnalyticsConsts::ResultClick, {{"clicktype", homeType}, {"gametype", gameType}, {"rank", rank}});
  }
  void OnResultClose(Word gameType, Word rank) {
    Send(AnalyticsConsts::ResultClose, {{"gametype", gameType}, {"rank", rank}});
  }
  void OnGameModeClick(Word bonusType, Word gameType) {
    Send(AnalyticsConsts::GameModeClick, {{"bonustype", bonusType}, {"gametype", gameType}});
  }

  // Home, shop and progress
  void OnHomeShow(Word homeType) { Send(AnalyticsConsts::HomeShow, {{"hometype", homeType}}); }
  void OnHomeClick(Word homeType) { Send(AnalyticsConsts::HomeClick, {{"hometype", homeType}}); }
  virtual void OnShopShow(Word shopType) { Send(AnalyticsConsts::ShopShow, {{"shop_type", shopType}}); }
  void OnGameLvUnlock() { Send(AnalyticsConsts::GameLvUnlock); }
  void OnSkillLvUnlock(Word skillType, Word skillLevel) {
    Send(AnalyticsConsts::SkillLvUnlock, {{"skilltype", skillType}, {"skilllv", skillLevel}});
  }
  void OnItemSum(Word itemType, Word count, Word change) {
    Send(AnalyticsConsts::ItemSum, {{"item_type", itemType}, {"item_number", count}, {"item_changenumber", change}});
  }

  // Features and activities
  /// Unreached: the game never runs this.
  void OnLvUpgradeShow() { Send(AnalyticsConsts::LvUpgradeShow); }
  /// Unreached: the game never runs this.
  void OnLvUpgradeClick(Word homeType) { Send(AnalyticsConsts::LvUpgradeClick, {{"clicktype", homeType}}); }
  /// Unreached: the game never runs this.
  void OnLvUpgradeReceive(Word rewardType, Word homeType) {
    Send(AnalyticsConsts::LvUpgradeReceive, {{"rewardtype", rewardType}, {"clicktype", homeType}});
  }
  /// Unreached: the game never runs this.
  void OnLvUpgradeClose() { Send(AnalyticsConsts::LvUpgradeClose); }
  /// Unreached: the game never runs this.
  void OnLuckyspinShow() { Send(AnalyticsConsts::LuckyspinShow); }
  void OnLuckyspinClick() { Send(AnalyticsConsts::LuckyspinClick); }
  void OnLuckyspinSpin(Word spinResult) { Send(AnalyticsConsts::LuckyspinSpin, {{"spinresult", spinResult}}); }
  /// Unreached: the game never runs this.
  void OnLuckyspinClose() { Send(AnalyticsConsts::LuckyspinClose); }
  void OnSlotsClick() { Send(AnalyticsConsts::SlotsClick); }
  void OnSlotsSpin(Word spinResult) { Send(AnalyticsConsts::SlotsSpin, {{"spinresult", spinResult}}); }
  void OnNewClick() { Send(AnalyticsConsts::NewClick); }
  void OnScoreClick(Word clickType) { Send(AnalyticsConsts::ScoreClick, {{"clicktype", clickType}}); }
  void OnScoreBonus(Word bonusType) { Send(AnalyticsConsts::ScoreBonus, {{"bonustype", bonusType}}); }
  void OnZooRewardClick(Word clickType) { Send(AnalyticsConsts::ZooRewardClick, {{"clicktype", clickType}}); }
  void OnPassClick(Word clickType) { Send(AnalyticsConsts::PassClick, {{"clicktype", clickType}}); }
  void OnPassBuy(Word passType) { Send(AnalyticsConsts::PassBuy, {{"passtype", passType}}); }
  void OnSignClick() { Send(AnalyticsConsts::SignClick); }
  /// Unreached: the game never runs this.
  void OnDailyTaskShow() { Send(AnalyticsConsts::DailyTaskShow); }
  /// Unreached: the game never runs this.
  void OnDailyTaskClick(Word clickType) { Send(AnalyticsConsts::DailyTaskClick, {{"clicktype", clickType}}); }
  /// Unreached: the game never runs this.
  void OnDailyTaskReceive(Word rewardType) { Send(AnalyticsConsts::DailyTaskReceive, {{"rewardtype", rewardType}}); }
  /// Unreached: the game never runs this.
  void OnDailyTaskBox() { Send(AnalyticsConsts::DailyTaskBox); }
  /// Unreached: the game never runs this.
  void OnDailyTaskClose() { Send(AnalyticsConsts::DailyTaskClose); }
  void OnFreeSkinClick(Word clickType) { Send(AnalyticsConsts::FreeSkinClick, {{"clicktype", clickType}}); }
  void OnAchievementClick(Word clickType) { Send(AnalyticsConsts::AchievementClick, {{"clicktype", clickType}}); }
  void OnAchievementReceive(Word rewardType) {
    Send(AnalyticsConsts::AchievementReceive, {{"rewardtype", rewardType}});
  }
  void OnClosetUpgradeShow() { Send(AnalyticsConsts::ClosetUpgradeShow); }
  void OnClosetUpgradeClick(Word clickType) { Send(AnalyticsConsts::ClosetUpgradeClick, {{"clicktype", clickType}}); }
  void OnClosetSnakeShow() { Send(AnalyticsConsts::ClosetSnakeShow); }
  void OnClosetSnakeClick(Word clickType) { Send(AnalyticsConsts::ClosetSnakeClick, {{"clicktype", clickType}}); }
  void OnClosetSnakeOwn(Word skinType, Word ownType) {
    Send(AnalyticsConsts::ClosetSnakeOwn, {{"skintype", skinType}, {"owntype", ownType}});
  }
  void OnNewComereClick() { Send(AnalyticsConsts::NewComerClick); }

  // Store purchases
  virtual void OnShopClicked(Word shopType, Word order, Word currency, Word revenue);
  virtual void OnShopPaid(Word shopType, Word order, Word currency, Word revenue);
  virtual void OnShopSuccess(Word shopType, Word order, Word currency, Word revenue);
  virtual void OnShopFailed(Word shopType, Word order, Word currency, Word revenue);

 protected:
  /// Throws when `revenue` is not a decimal number.
  static double ParseRevenue(Word revenue);

  /// The game's id at the provider's service. Never logged.
  std::string m_sdkID;

 private:
  /// Sends the five common parameters, followed by the event's own.
  void Send(Word eventName, std::initializer_list<CustomEventArgs> own = {});
  void SendNewbie(Word step, Word phase, Word subStep);
  void SendGameEnd(Word eventName, Word gameType, Word rank);

  /// Unix seconds.
  int64_t m_openAppTime = 0;
  int64_t m_gameStartTime = 0;
};
