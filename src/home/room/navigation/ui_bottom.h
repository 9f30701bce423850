#pragma once

#include "engine/ui/pointer_handler.h"
#include "ui/panel/pack_page_events.h"
#include "ui/panel/ui_base_item.h"

class Canvas;
class Scrollbar;

/// One button of the bottom bar: its selected and unselected looks, and its red dot.
class UIBottomButton final : public UIBaseItem {
 public:
  Handle<SceneObject> m_openImg;
  Handle<SceneObject> m_closeImg;
  BottomButtonType m_type = BottomButtonType::Other;
  /// Optional.
  Handle<SceneObject> m_redDot;

  void SetState(bool selected);

  void Start() override;

 private:
  void RedDot(const IEvent& evt);
};

/// The bar under a strip of pages, which slides when a button is tapped or the strip is swiped. The selected button
/// takes two cells, and each button is made one cell wide. The bar only moves its scrollbar; the scene makes the strip
/// follow.
class UIBottom final : public Component, public PointerHandler {
 public:
  UIBottom() : PointerHandler(kDrag) {}

  /// The visible area, one page wide, and the strip within it.
  Handle<SceneObject> m_parent;
  Handle<SceneObject> m_contents;
  List<Handle<SceneObject>> m_panelList;
  /// Lines and buttons are anchored to the bar's left end. Each button carries a `UIBottomButton`.
  List<Handle<SceneObject>> m_lines;
  List<Handle<Button>> m_button;
  Handle<Scrollbar> m_white;

  Handle<Canvas> m_shopBoard;
  Handle<Canvas> m_shopBoardBanner;
  Handle<SceneObject> m_shopBoardMask;
  Handle<SceneObject> m_shopBoardBackground;
  Handle<SceneObject> m_shopBoardScrollView;
  Handle<Button> m_shopBoardCloseBtn;

  /// How much a finger's travel counts when it lifts, and while it drags.
  float m_slidingMultiple = 0;
  float m_dragMultiple = 0;
  float m_panelduration = 0.35F;
  float m_buttonDuration = 0.2F;

  /// The room that the shop's list leaves for the bar.
  static constexpr float kShopListBottom = 185;

  /// False, and no change, when there is no such page.
  bool MovePanel(int index);
  /// Unreached: the game never runs this.
  int CurrentIndex() const { return m_currentIndex; }

  void StartDrag(const PointerEvent& event);
  void Draging(const PointerEvent& event);
  void EndDrag();

  void Start() override;
  void Update() override;
  void OnBeginDrag(const PointerEvent& event) override { StartDrag(event); }
  void OnDrag(const PointerEvent& event) override { Draging(event); }
  void OnEndDrag(const PointerEvent& /*event*/) override { EndDrag(); }

 private:
  void init();
  void MoveButtons();
  void ShowUIShopBoard();
  void HideUIShopBoard();
  void SetShopBoard(bool raised);
  float ButtonCount() const { return static_cast<float>(m_button.Count()); }

  int m_currentIndex = 0;
  float m_totalLength = 0;
  float m_cellLength = 0;
  Vec2 m_oldMousePos{0};
  float m_oldValue = 0;
  float m_offset = 0;
  bool m_isCanDrag = false;
};

/// On a vertical list within a page: hands sideways drags to the bar, and leaves the others to the list.
class ShopDrag final : public Component, public PointerHandler {
 public:
  ShopDrag() : PointerHandler(kDrag) {}

  Handle<UIBottom> uiBottom;
  Handle<ScrollView> scrollRect;

  void OnBeginDrag(const PointerEvent& event) override { uiBottom->StartDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};
