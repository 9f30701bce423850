#pragma once

#include "ui/panel/ui_base_item.h"

/// A counter built for hearts and free energy. A heart counter also runs the clock that gives the hearts back.
class UIHeart final : public UIBaseItem {
 public:
  int m_itemID = 0;
  /// The item's count.
  Handle<Text> m_freeEnergyIcon;
  /// The time to the next heart, or "MAX".
  Handle<Text> m_midTxt;
  /// Shown while hearts are missing.
  Handle<SceneObject> m_add;
  /// These two take the others' place while free energy runs.
  Handle<SceneObject> m_norIcon;
  Handle<Text> m_freeTxt;
  Handle<Button> m_Btn;

  static constexpr int GetEnergyMaxCount() { return 5; }

  void Start() override;

 private:
  void RefreshTimer(bool reset);
  void OpenTimer(bool reset);
  void StopTimer();
  void UpdateTime();
  void StartFreeHeartTimer();
  void UpdateFreeTime();
  void RefreshUI();
  void OnClick() const;

  bool m_isTimer = false;
};

/// Coins, hearts and stars.
enum class GameResourceType { Diamond, Heart, Hammer };

/// A plain counter. A tap leads to where more can be had.
class UIGameResource final : public Component {
 public:
  GameResourceType m_resourceType = GameResourceType::Diamond;
  Handle<Text> m_numTxt;
  Handle<Button> m_button;
  /// Whether it lies over the strip of pages, which then slides to the coin packs.
  bool m_isHome = false;

  void Start() override;

 private:
  void Refresh();
  void OnClick() const;
};
