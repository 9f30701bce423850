#pragma once

#include "ui/panel/ui_base_panel.h"

class UICommonBoxRootItem;

/// Three rewards for three videos, on offer from the fifth chapter to the twenty-fourth.
class UINoviceRewards final : public UIBasePanel {
 public:
  Handle<Button> m_openBtn;
  Handle<Text> m_openBtnTxt;
  /// The entry's two looks: from the tenth chapter on, and before it.
  Handle<SceneObject> m_tenBgImg;
  Handle<SceneObject> m_otherBgImg;

  Handle<Button> m_ADBtn;
  Handle<Text> m_ADBtnTxt;
  Handle<Button> m_closeBtn;
  Handle<Slider> m_slider;
  Handle<Text> m_sliderTxt;
  Handle<Text> m_tipsTxt;
  List<Handle<UICommonBoxRootItem>> rewardList;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void Open();
  void RefreshUI();
  void RefreshOpenButtton();
  void ADComplete();
  void GrantRewards();
};
