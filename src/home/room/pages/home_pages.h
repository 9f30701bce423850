#pragma once

#include "engine/core/signal.h"
#include "ui/panel/ui_base_panel.h"

class Animator;

/// The states that a page's animators must have.
namespace PageStates {
constexpr const char* kBottomIn = "UIInterfaceDownIn";
constexpr const char* kBottomOut = "UIInterfaceDownOut";
constexpr const char* kMiddleIn = "UIInterfaceMiddleIn";
constexpr const char* kMiddleOut = "UIInterfaceMiddleOut";
constexpr const char* kTopIn = "UIInterfaceTopIn";
constexpr const char* kTopOut = "UIInterfaceTopOut";
}  // namespace PageStates

/// One of the room layer's two pages. The page events switch its content, never its root.
class UIRoomLayerPage : public UIBasePanel {
 public:
  /// The wait for the bars to go; both pages share it.
  static constexpr const char* kLeaveTimerId = "OpenGameIn";

  Handle<SceneObject> m_page;
  Handle<Animator> m_bottomAnimator;
  Handle<Animator> m_topAnimator;

 protected:
  void PlayBarsIn();
  /// Slides the bars out, and raises `nextPage` once the bottom one has gone.
  void Leave(EEventType nextPage);
  /// Makes a tap raise `event`, silently. The scene may leave the button out.
  void RaiseOnTap(const Handle<Button>& button, EEventType event);
};

/// The room page: how far the decorating has come, and the ways on to the decorations and to the game page.
class UIPageHome final : public UIRoomLayerPage {
 public:
  Handle<Button> m_gameinPageBtn;
  Handle<Button> m_openRoomBtn;
  /// The progress of the latest room.
  Handle<SceneObject> m_unlocking;
  Handle<SceneObject> m_redDot;
  Handle<Text> m_redDotTxt;
  Handle<Slider> m_slider;
  Handle<Text> m_sliderTxt;
  Handle<SceneObject> m_complete;
  Handle<SceneObject> m_unlockNewRoom;

  // The side columns and their entries, each of which the scene may leave out.
  Handle<SceneObject> m_rightPanel;
  Handle<SceneObject> m_leftPanel;
  Handle<Button> m_collectBtn;
  Handle<Button> m_specialPackBtn;
  Handle<Button> m_adrewardBtn;
  Handle<Button> m_productBtn;
  Handle<SceneObject> m_productRedDot;
  Handle<SceneObject> m_collectRedDot;

  /// Tells whether `m_redDot` shows, each time the progress sets it: the room's count changes while it is away.
  Signal<bool> onRedDot;

  void Start() override;

 private:
  void StartEntries();
  void OnShowed(const IEvent& evt) override;
  void ShowPanel();
  void HidePanel();
  void SetContentShown(bool shown);
  void RefreshUI();
  void OpenRoom();
};

/// The game page: a menu of the room layer's other places. It starts no match.
class UIPageGameIn final : public UIRoomLayerPage {
 public:
  Handle<Animator> m_middleAnimator;
  Handle<Button> m_homePageBtn;
  Handle<Button> m_mapBtn;

  // The scene may leave these out.
  Handle<Button> m_shopBtn;
  Handle<Button> m_storageBtn;
  Handle<Button> m_DailyTasksBtn;
  Handle<SceneObject> m_shopEffect;
  Handle<SceneObject> m_shopRedDot;
  Handle<SceneObject> m_clearanceGiftBtn;

  void Start() override;

 private:
  void ShowPanel();
  void HidePanel();
  void LeaveFor(EEventType nextPage);
};
