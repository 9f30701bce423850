#pragma once

#include "ui/panel/pack_page_events.h"
#include "ui/panel/ui_base_panel.h"

/// Offers coins for a video. It is switched off: the pack pages ask for it, but only `Show` opens it.
class UIADReward final : public UIBasePanel {
 public:
  Handle<Button> m_closeButton;
  Handle<Button> m_adBtn;
  /// The looks of the two offers.
  Handle<SceneObject> m_coinBg;
  Handle<SceneObject> m_diamondBg;
  Handle<SceneObject> m_flyStartPos;

  static constexpr int AmountOf(ADRewardType type) { return type == ADRewardType::Coin ? 100 : 1; }

  void Start() override;

 private:
  void ShowPanel() {}
  void OnShowed(const IEvent& evt) override;
  void WatchAd();
  void Grant();

  ADRewardType m_currentType = ADRewardType::Coin;
};
