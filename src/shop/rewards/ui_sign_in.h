#pragma once

#include "ui/panel/ui_base_panel.h"

struct ObjSignDay;
class SnakeIdle;
class UILockButton;

/// One day of the sign-in week. The scene gives it its label and its picture.
class UISignInItem final : public Component {
 public:
  Handle<Text> num;
  Handle<Image> icon;
  /// Only the last day has these: a preview, and all that shows with it.
  Handle<SnakeIdle> snake;
  Handle<SceneObject> skinView;
  /// The marks of the day that can be claimed, and of a claimed one.
  Handle<SceneObject> today;
  Handle<SceneObject> obtained;

  void SetStatus(const ObjSignDay& day);

 private:
  void ShowDrawnPrize(const ObjSignDay& day);
};

/// The sign-in week. Today's reward is claimed by its button, doubled by a video, or by closing the panel.
class UISignIn final : public UIBasePanel {
 public:
  Handle<UILockButton> signMenuBtn;
  Handle<SceneObject> signMenuBtnRedDot;
  /// The first day first.
  List<Handle<UISignInItem>> uiSignInItem;
  Handle<Button> receiveBtn;
  Handle<Button> receivedBtn;
  Handle<Button> adBtn;
  Handle<Button> closeBtn;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void SetUpEntry();
  void CheckShow();
  void RefreshUI();
  static void Receive();
  void Ad();
};
