#pragma once

#include <array>

#include "engine/scene/task.h"
#include "ui/panel/ui_base_panel.h"

/// One column of the item lottery: four icons that run down a track, and stop with the prize in the middle.
class UISlotMachineScroller final : public Component {
 public:
  static constexpr int kItemCount = 4;

  List<Handle<SceneObject>> m_items;
  List<Handle<Image>> m_imgIcons;
  /// Segments of the track a second. It idles at the scene's speed until the first draw.
  float m_iconMoveSpeed = 1;

  void StartDrawing(int itemId);

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  Task ChangeSpeed(int itemId);
  Vec2 MovePosition(int index);
  void ResetTrack();

  /// Each item's way along the track, in segments.
  std::array<float, kItemCount> m_process{};
  /// The props that fill the other icons.
  List<int> m_randomItems;
  bool m_isStop = false;
  bool m_isStopUpdatePos = false;
  bool m_isFirstEnter = true;
};

/// The item lottery. It is opened with an item, and every spin wins one of that item for the reward bag.
class UISLotMachine final : public UIBasePanel {
 public:
  /// From left to right.
  List<Handle<UISlotMachineScroller>> m_scrollers;
  Handle<Button> m_btn;
  Handle<Button> m_closeBtn;
  Handle<Button> m_openBtn;
  Handle<Text> m_priceTxt;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void GetRewards();
  Task StartSlot(int itemId);

  int m_id = 0;
};
