#pragma once

#include "ui/panel/ui_base_item.h"
#include "ui/panel/ui_base_panel.h"

struct ObjPropUpgradeItem;

/// One boost's row: shows its level and sells the next, for coins or, when those are short, for a video.
class UIPropUpgradeItem final : public UIBaseItem {
 public:
  static constexpr int kLevels = 10;

  /// The boost's ITEMS_BOOST row.
  int bootsId = 0;
  Handle<Image> m_propIcon;
  Handle<Button> m_buyBtn;
  Handle<SceneObject> m_coin;
  Handle<Text> m_priceTxt;
  Handle<Button> m_ADBtn;
  Handle<SceneObject> m_finish;

  // Optional.
  Handle<Text> m_propLvlTxt;
  Handle<Text> m_nameTxt;
  /// One pip a level.
  List<Handle<SceneObject>> m_schedules;
  Handle<Slider> m_slider;
  Handle<Text> m_sliderTxt;

  bool m_isResultUI = false;
  /// Reports the row's video, so it has the boost's placement. When unset, it is the nearest panel above the row.
  Handle<UIBasePanel> panelComp;

  /// The placements of all five rows' videos.
  static List<std::string> VideoPlacements();

  void RefreshUI();
  void Upgradation();
  void Start() override;

 private:
  ObjPropUpgradeItem& Upgrade() const;
  int NextPrice() const;
  void ShowOffer();
  void ShowLevel();
  void Buy();
  void WatchAd();
  void ReportClick() const;
};

using UpgradeRows = List<Handle<UIPropUpgradeItem>>;

/// Puts the rows in the boosts' order, and redraws them.
void SortAndRefresh(const UpgradeRows& rows);

/// The closet's page of upgrades. The closet shows and hides it, so it needs no root.
class UIPropUpgrade final : public UIBasePanel {
 public:
  UpgradeRows m_propUpgradeItems;
  Handle<Text> m_coinTxt;

  void RefreshSort() const { SortAndRefresh(m_propUpgradeItems); }
  void RefreshUI() const;
  void Start() override;
};
