/*
 * Switches a button between a locked and an unlocked look, and sends a tap to the action for the
 * present state. InitButtonID ties it to a feature, and the unlock event then redraws it if the id
 * matches.
 */
#include "ui/widgets/ui_lock_button.h"

#include "state/progress/obj_system_unlock.h"

void UILockButton::Start() {
  Listen(EEventType::Logic_Unlock_System, this, &UILockButton::RefreshUnlockByEvt);
  // With no id from the scene, the owner has to call InitButtonID.
  if (unlockID > 0) InitButtonID(unlockID);
  button->onClick.Add(this, WhileFilled(this, &UILockButton::OnClick));
}

UILockButton& UILockButton::InitButtonID(int id) {
  unlockID = id;
  // A feature without its row can be neither unlocked nor told of, so its entry is hidden.
  RefreshContained([this] {
    // The level is stored before the text is built, because UnlockText reads it.
    unlockLv = DICT_SYSTEM::Para()[unlockID].UNLOCK_GAMES;
    unlockLvText->SetText(UnlockText());
    RefreshUnlock();
  });
  return *this;
}

UILockButton& UILockButton::AddUnlockBtnListener(Action action) {
  unlockButtonAction = std::move(action);
  return *this;
}

UILockButton& UILockButton::AddLockBtnListener(LockAction action) {
  lockButtonAction = std::move(action);
  return *this;
}

void UILockButton::RefreshUnlock() {
  const bool unlocked = IsFeatureUnlocked(unlockID);
  lockButton->SetActive(!unlocked);
  unlockButton->SetActive(unlocked);
}

void UILockButton::RefreshUnlockByEvt(const IEvent& evt) {
  if (evt.GetParam1<int>() == unlockID) RefreshUnlock();
}

void UILockButton::OnClick() {
  // The state is asked for again at the tap, not taken from the look last drawn.
  const bool unlocked = IsFeatureUnlocked(unlockID);
  // The actions are called through copies, since they may replace themselves.
  if (unlocked && unlockButtonAction) {
    Action{unlockButtonAction}();
  } else if (!unlocked && lockButtonAction) {
    LockAction{lockButtonAction}(unlockID, unlockLv);
  } else {
    Raise(EEventType::Logic_PopupTips, unlocked ? "Coming Soon!" : UnlockText());
  }
}
