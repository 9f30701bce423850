#pragma once

#include <array>
#include <deque>

#include "services/ads/ad_network.h"

/// An ad network that always fills and earns nothing. Its ads are a countdown, which `AdPlaceholder` shows; the game is
/// suspended until they are closed.
class LocalAdNetwork final : public AdNetwork {
 public:
  static constexpr int kAdSeconds = 3;

  /// While these are on, every load or every display fails.
  bool failLoads = false;
  bool failDisplays = false;
  /// An ad appeared or was closed.
  Signal<> onChanged;

  bool IsShowing() const { return !m_showing.empty(); }
  bool IsShowingRewarded() const { return IsShowing() && m_showing.front() == AdKind::Rewarded; }
  /// Of the countdown, rounded up.
  int SecondsLeft() const;
  /// Closes the ad that shows, if any. A rewarded video pays only when its countdown is over.
  void Close();

  void SetPrivacy(const Privacy& /*privacy*/) override {}
  void SetUserId(const std::string& /*userId*/) override {}
  void Initialize(const std::string& sdkKey, Action onInitialized) override;
  std::string CountryCode() const override { return "ZZ"; }
  Callbacks& On(AdKind kind) override { return SlotOf(kind).callbacks; }
  void Load(AdKind kind, const std::string& adUnitId) override;
  bool IsReady(AdKind kind, const std::string& adUnitId) const override;
  void Show(AdKind kind, const std::string& adUnitId) override;
  void CreateBanner(const std::string& /*adUnitId*/, Color /*background*/) override {}
  void SetBannerShown(const std::string& /*adUnitId*/, bool /*shown*/) override {}

 private:
  struct Slot {
    Callbacks callbacks;
    AdInfo ad;
    bool isReady = false;
  };

  Slot& SlotOf(AdKind kind) { return m_slots[static_cast<size_t>(kind)]; }
  void DisplayFirst();
  /// Tells that the ad on the screen was displayed and what it earned, once.
  void ReportDisplay();

  std::array<Slot, 3> m_slots;
  /// The ad on the screen, then any that were asked for meanwhile.
  std::deque<AdKind> m_showing;
  /// Real time.
  double m_displayedAt = 0;
  /// Displays so far, so that a late report knows whether its ad is still the one on the screen.
  int m_displayCount = 0;
  bool m_isDisplayReported = false;
};
