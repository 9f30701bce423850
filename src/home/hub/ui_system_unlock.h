#pragma once

#include <memory>
#include <queue>

#include "ui/panel/ui_base_panel.h"

/// Where the icon of a feature lands.
struct SystemUnlockInfo {
  /// The icon on the feature's home entry.
  Handle<Image> targetImage;
  /// A SYSTEM row.
  int ID = 0;
};

/// Announces the features that a new level has unlocked, one after the other, and flies each one's icon to its entry.
class UISystemUnlock final : public UIBasePanel {
 public:
  Handle<Text> m_unlockText;
  Handle<Button> m_continueBtn;
  Handle<Image> imageIcon;
  List<SystemUnlockInfo> unlockSystem;
  /// Rests at its parent's origin.
  Handle<Image> flyIcon;
  /// These two make way for the flight.
  Handle<Image> BgMask;
  Handle<SceneObject> contains;

  void Start() override;

 private:
  void AddShowQueue(const IEvent& evt);
  void OnShowed(const IEvent& evt) override;
  void OnHided(const IEvent& evt) override;
  void Refresh(int id);
  void ShowContent(bool shown);
  void StartHide();
  void FlyTo(SceneObject& target);

  int m_ID = 0;
  std::queue<std::shared_ptr<const IEvent>> m_waiting;
};
