#pragma once

#include "data/mode_tables.h"
#include "ui/panel/ui_base_item.h"
#include "ui/panel/ui_base_panel.h"

struct MapItemTypeCount;

/// An arena floor in the closet. Taps watch the videos that unlock it, and then choose it.
class UIMapItem final : public UIBaseItem {
 public:
  Handle<Button> itemBtn;
  Handle<Image> itemImage;
  Handle<Text> nameText;

  // The floor in use.
  Handle<Text> usingText;
  Handle<SceneObject> cellOutline;
  Handle<SceneObject> checkIcon;
  // An unlocked one.
  Handle<SceneObject> useText;
  // A locked one.
  Handle<SceneObject> lockIcon;
  Handle<SceneObject> priceSection;
  Handle<Text> watchCountText;

  /// A LEVELBG row.
  int itemID = 0;
  /// The closet, which reports the videos.
  Handle<UIBasePanel> uiShopComp;

  static std::string VideoPlacement(const LEVELBG_DATA& floor) { return "free_mapskin" + floor.NAME + "_vedio"; }

  /// Call it once `itemID` is set.
  void InitRefresh();
  void RefreshState();
  void OnItemClick();
  /// Does nothing unless the floor is unlocked and not in use.
  void SelectUseMapItem();

  void Start() override { OnTap(itemBtn, this, &UIMapItem::OnItemClick); }

 private:
  MapItemTypeCount& Floor() const;
  void CountVideo();
};
