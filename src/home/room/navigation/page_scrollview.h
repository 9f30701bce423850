#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

class ScrollView;

/// Beside a `ScrollView`: snaps it to the nearest page after a drag, and turns the pages by itself.
class PageScrollview final : public Component, public PointerHandler {
 public:
  enum class ScrolType { HorizontalType, VerticalType };

  PageScrollview() : PointerHandler(kDrag) {}

  ScrolType scroltype = ScrolType::HorizontalType;
  /// The share of a move that is made each second.
  float movetime = 0.3F;
  bool isAutoScrol = true;
  float AutoTime = 2;

  void scrolltopage(int page);
  /// Unreached: the game never runs this.
  int CurrentPage() const { return m_currentIndex; }

  void Start() override;
  void Update() override;
  void OnBeginDrag(const PointerEvent& /*event*/) override { m_isDragging = true; }
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Move();
  void TurnWhenDue();

  Handle<ScrollView> m_view;
  /// The normalised position of each page.
  List<float> m_pages;
  int m_currentIndex = 0;
  float m_moveStart = 0;
  float m_moveProgress = 0;
  float m_autoTimer = 0;
  bool m_isMoving = false;
  bool m_isDragging = false;
};
