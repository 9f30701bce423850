#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/singleton/mono_singleton.h"
#include "services/analytics/vocabulary.h"

struct AdErrorInfo;
struct AdInfo;
class AnalyticsSDKBase;

/// The one entry for analytics reports. Each operation logs a line and hands the call to every provider in turn; a
/// provider that fails is logged and harms neither the others nor the caller.
class AnalyticsSDKManager final : public TL::MonoSingleton<AnalyticsSDKManager> {
 public:
  /// A word of the vocabulary, or a number as text.
  using Word = std::string_view;

  AnalyticsSDKManager();
  ~AnalyticsSDKManager() override;

  void Awake() override;
  void SetAccount(Word accountID, Word accountName, Word serverName, Word loginPlatform);

  // The ad funnel
  void AdAppLoad(Word format);
  void AdPull(Word format);
  void AdShowStart(Word format);
  void AdInfoFunc(Word step, const AdInfo& adInfo, Word placement);
  void AdErrorFunc(Word step, const AdErrorInfo& errorInfo, Word placement);

  // The app and the network
  void AppOpen();
  void AppExit();
  void NetFailShow();
  void NetFailClose();

  // The tutorial
  void NewbieStart(Word step, Word subStep);
  void NewbieSkip(Word step, Word subStep);

  // Panels and rewarded videos
  void UIPanelShowed(Word eventName);
  void UIPanelHidden(Word eventName);
  void VideoShow(Word placement);
  void VideoClick(Word placement);
  void VideoClose(Word placement, Word finishType);
  void VideoResult(Word placement, Word resultType);

  // A match, its revive offer and its result
  void GameStart(Word gameType);
  void GameSuccess(Word gameType, Word rank);
  void GameFail(Word gameType, Word rank);
  void GameQuit();
  void GameWarningClick(Word clickType);
  void RelifeShow(Word gameType, Word rank);
  void RelifeClick(Word clickType, Word gameType, Word rank);
  void RelifeType(Word relifeType, Word gameType, Word rank);
  void RelifeClose(Word gameType, Word rank);
  void ResultShow(Word gameType, Word rank);
  void ResultClick(Word homeType, Word gameType, Word rank);
  void ResultClose(Word gameType, Word rank);
  void GameModeClick(Word bonusType, Word gameType);

  // Home, shop and progress
  void HomeShow(Word homeType);
  void HomeClick(Word homeType);
  void ShopShow(Word shopType);
  void GameLvUnlock();
  void SkillLvUnlock(Word skillType, Word skillLevel);
  void ItemSum(Word itemType, Word count, Word change);

  // Features and activities
  void LuckyspinClick();
  void LuckyspinSpin(Word spinResult);
  void SlotsClick();
  void SlotsSpin(Word spinResult);
  void NewClick();
  void ScoreClick(Word clickType);
  void ScoreBonus(Word bonusType);
  void ZooRewardClick(Word clickType);
  void PassBuy(Word passType);
  void SignClick();
  void FreeSkinClick(Word clickType);
  void AchievementClick(Word clickType);
  void AchievementReceive(Word rewardType);
  void ClosetUpgradeShow();
  void ClosetUpgradeClick(Word clickType);
  void ClosetSnakeShow();
  void ClosetSnakeClick(Word clickType);
  void ClosetSnakeOwn(Word skinType, Word ownType);
  void NewComerClick();

  // Kept for screens that do not report them yet
  /// Unreached: the game never runs this.
  void NewbieFinished(Word step, Word subStep);
  /// Unreached: the game never runs this.
  void GameWarningShow();
  /// Unreached: the game never runs this.
  void LvUpgradeShow();
  /// Unreached: the game never runs this.
  void LvUpgradeClick(Word homeType);
  /// Unreached: the game never runs this.
  void LvUpgradeReceive(Word rewardType, Word homeType);
  /// Unreached: the game never runs this.
  void LvUpgradeClose();
  /// Unreached: the game never runs this.
  void DailyTaskShow();
  /// Unreached: the game never runs this.
  void DailyTaskClick(Word clickType);
  /// Unreached: the game never runs this.
  void DailyTaskReceive(Word rewardType);
  /// Unreached: the game never runs this.
  void DailyTaskBox();
  /// Unreached: the game never runs this.
  void DailyTaskClose();
  /// Unreached: the game never runs this.
  void LevelStart();
  /// Unreached: the game never runs this.
  void LevelComplete();
  /// Unreached: the game never runs this.
  void LevelFailed();

  // Store purchases
  void ShopClick(Word shopType, Word order, Word currency, Word revenue);
  void ShopPay(Word shopType, Word order, Word currency, Word revenue);
  void ShopSuccess(Word shopType, Word order, Word currency, Word revenue);
  void ShopFail(Word shopType, Word order, Word currency, Word revenue);
  void PassClick(Word clickType);
  /// Unreached: the game never runs this.
  void IAPInit(Word title, Word code, Word price, Word fullPrice);

 private:
  void Add(std::unique_ptr<AnalyticsSDKBase> provider);
  /// Logs `line`, whose braces stand for the arguments, and fans the call out.
  void Report(std::string_view line, auto operation, const auto&... args);
  void FanOut(auto operation, const auto&... args);

  std::vector<std::unique_ptr<AnalyticsSDKBase>> m_sdks;
};
