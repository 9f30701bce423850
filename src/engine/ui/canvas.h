#pragma once

#include <string>

#include "engine/scene/component.h"

class Painter;

/// The top of a tree of UI objects, which draw in tree order. A canvas with none above it is a root: it fills the
/// `Screen`, so that world positions below it are screen points. Disabling a canvas hides its tree.
class Canvas final : public Component {
 public:
  explicit Canvas(int sortingOrder = 0) : m_sortingOrder(sortingOrder) {}

  /// Higher orders lie on top; ties go by tree order. Only root and overriding canvases have an order of their own.
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  bool OverridesSorting() const { return m_overridesSorting; }
  void SetOverrideSorting(bool overrides) { m_overridesSorting = overrides; }

  /// While the app is suspended, only what lies under a modal canvas takes pointer events.
  bool IsModal() const { return m_modal; }
  void SetModal(bool modal) { m_modal = modal; }

  bool IsRoot() const;
  void FitToScreen();

  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_sortingOrder;
  bool m_overridesSorting = false;
  bool m_modal = false;
};

/// A new child with a canvas that sorts by `sortingOrder`. It fills the screen, or its parent when that lies under a
/// canvas, and has its size at once, so a builder may measure it.
Canvas& AddCanvas(SceneObject& parent, std::string name, int sortingOrder = 0);

/// Keeps every root canvas as large as the screen.
void FitCanvasesToScreen();
void DrawCanvases(Painter& painter);
