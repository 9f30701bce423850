#pragma once

#include "ui/panel/ui_base_panel.h"
#include "ui/widgets/item_cells.h"

class Animator;

/// The current room's chest: one tap opens it, a second takes what is in it and lets the room build itself up again.
/// It records no claim, so it must not be given a button.
class UIRoomReward final : public UIBasePanel {
 public:
  /// The states of `m_boxAnim`, and the one of `m_flyReward`.
  static constexpr const char* kClosedState = "AniUINewItem_BoxCloseIdle";
  static constexpr const char* kOpeningState = "AniUINewItem_BoxOpen";
  static constexpr const char* kOpenState = "AniUINewItem_BoxOpenIdle";
  static constexpr const char* kShowItemsState = "AniUINewItemObj_Show";

  Handle<Button> m_openBtn;
  Handle<Button> m_claimBtn;
  Handle<Animator> m_boxAnim;
  Handle<Animator> m_flyReward;
  List<Handle<UICommonBoxRootItem>> m_items;
  Handle<Text> m_text;
  Handle<SceneObject> m_openEffect;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void OpenChest();
  void OfferClaim();
  void ClaimChest();
};

/// One item of the room's chest, and the "+" that leads to the next.
class UIRewardTipsItem final : public UIBaseItem {
 public:
  Handle<UICommonBoxRootItem> m_item;
  Handle<SceneObject> m_addImg;
};

/// What the current room's chest holds, and how many decorations it still waits for.
class UIRewardTips final : public UIBasePanel {
 public:
  Handle<Text> m_rewardTipsTxt;
  List<Handle<UIRewardTipsItem>> m_items;
  Handle<Button> m_closeBtn;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
};
