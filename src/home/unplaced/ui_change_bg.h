#pragma once

#include "ui/panel/ui_base_item.h"
#include "ui/panel/ui_base_panel.h"

/// One arena floor to choose. It is marked while it is the chosen one.
class UIChangeBGItem final : public UIBaseItem {
 public:
  Handle<Image> m_icon;
  Handle<SceneObject> m_selected;
  Handle<Button> m_btn;

  /// `id` counts the floors from 0.
  void Init(int id, const Sprite* icon);

  void Start() override;

 private:
  void RefreshUI(const IEvent& evt) { m_selected->SetActive(evt.GetParam1<int>() == m_id); }

  int m_id = 0;
};

/// Offers every arena floor, whether or not the closet has unlocked it.
class UIChangeBG final : public UIBasePanel {
 public:
  Handle<Button> m_openBtn;
  Handle<Button> m_closeBtn;
  /// A thumbnail for each cell.
  List<const Sprite*> m_bgLists;
  List<Handle<UIChangeBGItem>> m_itemLists;

  void Start() override;
};
