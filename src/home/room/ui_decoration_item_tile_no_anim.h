#pragma once

#include "engine/scene/template.h"
#include "ui/panel/controls.h"

struct ObjRoomDecoration;

/// One decoration's spot in the room: its worn default look, its styles, and the controls that buy it for stars.
class UIDecorationItemTileNoAnim final : public Component {
 public:
  /// The first parameter of `Logic_UIRoomEnlarge`: where to zoom in, by how much, and the offset.
  using Enlargement = std::array<Vec2, 3>;

  /// The seconds between two stars of a payment.
  static constexpr float kStarInterval = 0.3F;

  /// An AREA_DECORATION row.
  int m_decorationID = 0;
  /// One object for each style, and the objects that show until one is chosen.
  List<Handle<SceneObject>> m_decorationList;
  List<Handle<SceneObject>> m_default;
  /// Each of its children is an effect that plays while it is active.
  Handle<SceneObject> m_effectParent;
  Template m_endEffect;

  /// The controls, of which one shows by the decoration's state.
  Handle<SceneObject> m_unLock;
  Handle<Button> m_lockImg;
  Handle<Button> m_unlockableBtn;
  Handle<Button> m_unlockedBtn;
  Handle<Text> m_unlockStarNum;
  Handle<Image> m_icon;
  Vec2 m_enlargeScale{1};
  Vec2 m_enlargePos{0};

  /// Shown in place of the choices while its stars are on their way, and not paid yet.
  Handle<SceneObject> m_work;
  Handle<SceneObject> m_choices;

  void Start() override;

 private:
  int RoomId() const { return m_decorationID / 100 * 100; }
  ObjRoomDecoration& Decoration() const;

  void ShowUnLockBtn();
  void HideUnLockBtn() { SetShown(m_unLock, false); }
  void RefreshUnlockButton();
  void UnLockBtnOnClick();
  void PayStars();
  void SetUnlockPending(bool pending);
  void CompletePurchase();
  void Unlock();

  void SelectDecoration(const IEvent& evt);
  void SelectedDecoration(const IEvent& evt);
  void SwapStyle(int style);
  void FinishStyleChange(bool isFirstStyle);
  void SequentialPlayAnimation();
  void completeEvent();

  /// Leaves only that style active; none when there is no such style.
  void ShowOnly(int style);
  /// Drops the style in place into the room. Without one it hides them all, and never completes.
  void PlayCurrentStyle(Action onComplete);
  void EffectPlay(bool on);
  void PlayEndEffect();
  void ShowDefaults(bool shown);
  void FadeDefaults();
  void FadeAway(SceneObject& look);

  /// The style in place; -1 while none is chosen.
  int m_currentIndex = -1;
  bool m_isUnlockPending = false;
  /// Whether the room shows the decorations' controls, rather than its own page or its menu.
  bool m_isDecorating = false;
};
