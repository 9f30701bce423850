#pragma once

#include <functional>

#include "state/obj_base.h"

enum class InterstitialStatus { Ready, CD, Close };

/// Decides when to try an interstitial: after the grace matches, outside a cool-down, and while its switch is on.
/// The latest event sets the switch: a match or one of five panels turns it off, and leaving either turns it on.
struct ObjInterstitialAD : ObjBase {
  void Init();

  bool IsUnlock() const;
  bool NotInCD() const { return m_status == InterstitialStatus::Ready; }
  /// Whether an ad is loaded.
  static bool IsReady();
  /// Whether a try would go ahead, loaded or not.
  bool CanPlayIntertial() const { return m_isEnable && NotInCD() && IsUnlock(); }

  /// Shows an interstitial, or keeps trying until one is loaded. `force` ignores the switch.
  void PlayIntertitalADS(bool force);
  /// `callBack` hears once whether the next try was shown.
  void SetFinishCallBack(std::function<void(bool)> callBack) { m_callBack = std::move(callBack); }
  /// Switching on is a try.
  void SetEnable(bool enable);
  void StartIntertitalCDTimer(float seconds);
  /// Closes interstitials for good.
  void TriggerBuyNoInterstital();

  InterstitialStatus m_status = InterstitialStatus::Ready;
  bool m_isEnable = true;
  int m_gameCount = 0;  // finished matches

  void Fields(auto& field) {
    field("m_status", m_status);
    field("m_isEnable", m_isEnable);
    field("m_gameCount", m_gameCount);
  }

 private:
  void AddGameCount() { ++m_gameCount; }
  void TriggerViewClose(const IEvent& evt);
  void TriggerViewOpen(const IEvent& evt);
  void TriggerIntertitalADS(const IEvent& evt);
  void TriggerIntertitalIsEnable(const IEvent& evt);
  void TriggerRestartIntertitalCD();
  void StartPlayIntertitalTimer();
  void EndCoolDown();
  void AfterIntertitalADS(bool success);

  std::function<void(bool)> m_callBack;
};
