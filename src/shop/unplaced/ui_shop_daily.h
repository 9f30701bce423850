#pragma once

#include "shop/packs/pack_cell.h"
#include "ui/panel/ui_base_panel.h"

/// A free gift once a day, for players who have reached a late chapter.
class UIShopDaily final : public UIBasePanel {
 public:
  Handle<Image> m_rewardImg;
  Handle<Text> m_rewardCountTxt;
  Handle<Button> m_btn;
  /// Takes the button's place, with the time until the next gift.
  Handle<SceneObject> m_noFinish;
  Handle<Text> m_refreshTime;

  void CheckIsCanUnlock();
  /// Whether today's gift is still to be had.
  static bool CanRefresh();
  void Claim();
  static void CloseTimer();

  void Start() override;

 private:
  void RefreshTimeUI() const;
  void ShowReward() const;
};

/// One daily offer, for coins, for diamonds or free.
class UIShopDailyItem final : public UIShopPackCell {
 public:
  List<Handle<Button>> m_buyBtns;

  /// Whether the day of these offers, which turns at 08:00, has turned since they were drawn.
  static bool CanRefresh();

  void Start() override;
};
