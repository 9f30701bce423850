#pragma once

#include <array>

#include "data/lottery_tables.h"
#include "engine/scene/task.h"
#include "ui/panel/ui_base_item.h"
#include "ui/panel/ui_base_panel.h"

class SnakeIdle;
class UILockButton;

/// One slot of a lucky wheel.
class UILuckyItem final : public UIBaseItem {
 public:
  /// The highlight of a won slot.
  Handle<SceneObject> m_bg;
  Handle<Image> m_ItemImg;
  Handle<Image> m_snakeImg;
  Handle<Text> m_count;

  /// Its place on the wheel, and the prize that it shows.
  int tableID = 0;
  int rewardID = 0;
  int rewardCount = 0;

  void RefreshItem(LuckyType type, int index);
};

/// The parts that the free wheel and the video wheel each have.
struct LuckyWheel {
  LuckyType type = LuckyType::Free;
  /// What turns; the slots become its children.
  Handle<SceneObject> disc;
  /// Shown while the wheel is ready, and `leftTime` otherwise.
  Handle<Button> spinBtn;
  Handle<SceneObject> leftTime;
  Handle<Text> leftTimeText;
  /// Points at the button until the first spin.
  Handle<SceneObject> finger;
  /// Tells, in the list of odds, that they are this wheel's.
  Handle<SceneObject> oddsCaption;
  /// Is activated at each win, and ends by itself.
  Handle<SceneObject> confetti;
  /// The colour of each slot on the disc, which its line in the list of odds takes.
  List<Color> slotColors;

  List<Handle<UILuckyItem>> cells;
};

/// The two lucky wheels. The record draws the prize; this turns the wheel to it and grants it.
class UILucky final : public UIBasePanel {
 public:
  Handle<UILockButton> m_luckySpinBtn;
  Handle<SceneObject> m_redDot;
  Handle<Button> m_closeBtn;

  LuckyWheel m_freeWheel{.type = LuckyType::Free};
  LuckyWheel m_ADWheel{.type = LuckyType::AD};
  /// Carries a `UILuckyItem`.
  Template m_luckyItem;
  /// The angle at which a slot lies under the pointer.
  float m_itemRotationOffset = 0;
  /// Above 0, the next spin lands on that slot, counted from 1, whatever is drawn.
  int indexChoosed = 0;

  /// Is activated when a skin is won, and ends by itself.
  Handle<SceneObject> m_skinSplash;
  Handle<SnakeIdle> m_wonSkin;

  /// The list of odds.
  Handle<Canvas> m_popup;
  Handle<Button> m_popupOpenBtn;
  Handle<Button> m_popupCloseBtn;
  List<Handle<Text>> m_bonusList;
  List<Handle<Text>> m_percentageList;
  /// The ground of each line of odds, which takes the colour of its slot, and the picture of the slot's prize.
  List<Handle<Image>> m_bonusColorList;
  List<Handle<Image>> m_bonusIconList;

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  std::array<LuckyWheel*, 2> Wheels() { return {&m_freeWheel, &m_ADWheel}; }
  void OnShowed(const IEvent& evt) override;
  void OnPanelClosed(const IEvent& evt);
  void WireButtons();
  void BuildCells(LuckyWheel& wheel);
  void OnReady(const LuckyWheel& wheel);
  void RefreshButtons();
  void PopupOpen();
  void ShowSlotsBesideOdds(const LuckyWheel& wheel);

  void StartRotate(const LuckyWheel& wheel);
  void DoRotate();
  Task GetReward();
  void GrantPrize();
  void GrantSkin(const LuckyWheel& spun, const UILuckyItem& won);
  void SetSpinning(const LuckyWheel* wheel);

  /// The wheel whose prize is still to be granted, if any.
  const LuckyWheel* m_spinning = nullptr;
  /// The slot on which the latest spin lands.
  Handle<UILuckyItem> m_lastLuckyItem;
};
