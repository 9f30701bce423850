#pragma once

#include "ui/panel/ui_base_item.h"
#include "ui/panel/ui_base_panel.h"

class RecyclingGrid;
struct ObjItem;

/// The icon and the count of the inventory entry that is bound to it.
class UIBagItem final : public UIBaseItem {
 public:
  Handle<Image> m_iconImg;
  Handle<Text> m_countTxt;

  void RefreshUI();

 private:
  void OnShowed(const IEvent& /*evt*/) override { RefreshUI(); }
};

/// A grid of the inventory entries that the scene lists.
class UIBag final : public UIBasePanel {
 public:
  /// The grid's template, which carries a `UIBagItem`.
  static constexpr const char* kCellTemplate = "Warehouse_Item_Plant";

  Handle<Button> m_closeBtn;
  Handle<ScrollView> m_scrollRect;
  Handle<RecyclingGrid> loopGridView;
  List<Handle<ObjItem>> items;
  /// The most cells that it shows.
  int count = 10;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void RefreshUI();
  int CellCount() const { return std::min(count, items.Count()); }
  SceneObject* ProvideCell(int index);
};
