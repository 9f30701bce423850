#pragma once

#include "ui/panel/ui_base_item.h"

/// A button that opens a feature once the player's level has unlocked it. It plays no sound of its own.
class UILockButton final : public UIBaseItem {
 public:
  /// Is given the feature's id and the level that unlocks it.
  using LockAction = std::function<void(int, int)>;

  /// The two looks.
  Handle<SceneObject> lockButton;
  Handle<SceneObject> unlockButton;
  Handle<Text> unlockLvText;
  Handle<Button> button;
  /// A SYSTEM row; the scene or the owner sets it.
  int unlockID = 0;
  int unlockLv = 0;
  /// Without an action, a tap shows a tip. An action must end with its owner: see `WhileAlive`.
  LockAction lockButtonAction;
  Action unlockButtonAction;

  UILockButton& InitButtonID(int id);
  UILockButton& AddUnlockBtnListener(Action action);
  /// Unreached: the game never runs this.
  UILockButton& AddLockBtnListener(LockAction action);
  /// Unreached: the game never runs this.
  UILockButton& AddListener(Action actionUnlock, LockAction actionLock) {
    return AddUnlockBtnListener(std::move(actionUnlock)).AddLockBtnListener(std::move(actionLock));
  }
  /// Unreached: the game never runs this.
  UILockButton& CleanListener() { return AddListener({}, {}); }
  void RefreshUnlock();

  void Start() override;

 private:
  void RefreshUnlockByEvt(const IEvent& evt);
  void OnClick();
  std::string UnlockText() const { return fmt::format("Unlock Lv.{}", unlockLv); }
};

/// Binds `entry` to a feature. Once that is unlocked, a tap runs `action` as `OnTap` does.
template <class Owner, class Callback>
void OnUnlockedTap(const Handle<UILockButton>& entry, int featureId, Owner* owner, Callback action) {
  entry->InitButtonID(featureId).AddUnlockBtnListener([act = WhileAlive(owner, std::move(action))] {
    act();
    PlaySound(kTapSound);
  });
}
