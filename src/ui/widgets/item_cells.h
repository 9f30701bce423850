#pragma once

#include "ui/panel/ui_base_item.h"

/// A cell with an item's icon and its count, or its duration when it is a timed item.
/// Call `Init`, or bind an inventory entry, and then `Show`.
class UICommonItem : public UIBaseItem {
 public:
  Handle<Image> m_iconImg;
  /// Optional.
  Handle<Text> m_countTxt;
  Handle<Text> m_freeHeartTimeTxt;
  int m_id = -1;
  double m_count = 0;

  void Init(int id, double count);
  void PlayFlying() override;

 protected:
  void OnShowed(const IEvent& evt) override;
  /// Switches between the look of a timed item and that of a counted one.
  virtual void ShowLook(bool timed) = 0;
};

/// Shows a picture of its own in place of a timed item's icon.
class UICommonBoxRootItem final : public UICommonItem {
 public:
  Handle<Image> m_freeHeartImg;

 private:
  void ShowLook(bool timed) override;
};

/// Shows no count of 0, and the count of free energy as a duration.
class UICommonItemCurrency final : public UICommonItem {
 private:
  void ShowLook(bool timed) override;
};
