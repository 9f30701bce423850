#pragma once

#include "engine/scene/template.h"
#include "ui/panel/ui_base_item.h"
#include "ui/panel/ui_base_panel.h"

class Animator;

/// One room on the map: its picture, and whether it is locked, being furnished or finished.
class UIRoomMapItem final : public UIBaseItem {
 public:
  /// An AREA_ROOM row.
  int m_roomId = 0;
  Handle<Text> m_titleTxt;
  Handle<Text> m_name;
  Handle<Image> m_frameImg;
  /// The room's picture, in colour and for the locked look.
  Handle<Image> m_sceneImg;
  Handle<Image> m_grayImg;
  Handle<SceneObject> m_lock;
  Handle<SceneObject> m_vague;
  Handle<SceneObject> m_completed;
  Handle<Slider> m_slider;
  Handle<Text> m_sliderTxt;
  /// For any other room, and for the current one.
  Handle<Button> m_enterRoomBtn;
  Handle<Button> m_enteredRoomBtn;

  void RefreshUI();

  void Start() override;
};

/// The list of all rooms, scrolled to the current one.
class UIRoomMap final : public UIBasePanel {
 public:
  /// The states of `m_Animator`.
  static constexpr const char* kOpenState = "Windows animation";
  static constexpr const char* kCloseState = "Windows animation CLOSE";

  Handle<Button> m_closeButton;
  /// Each room's cell goes under the child of its ordinal, or after the children when there is none.
  Handle<SceneObject> m_itemParent;
  /// Carries a `UIRoomMapItem`.
  Template m_itemPrefab;
  Handle<Animator> m_Animator;
  Handle<ScrollView> m_crollRect;
  /// The scroll position for each room; the last serves all later rooms.
  List<float> m_crollRectPosList;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void RefreshUI();
  void Close();

  List<Handle<UIRoomMapItem>> m_cells;
};
