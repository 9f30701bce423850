#pragma once

#include "engine/ui/layout.h"

/// Scales the children of the row or column on its object down until they fit into it.
class LayoutGroupChildFitter final : public LayoutController {
 public:
  /// The smallest scale that they get; below 0 the fitter is off.
  float m_minChildSize = -1;
  bool m_isHorizontal = true;

  void Start() override { ApplyLayout(); }
  void ApplyLayout() override;

 private:
  float m_curScale = 0;
};

/// Gives the children of the row or column on its object one length while there is room for that, and lets the layout
/// share out the width when there is not.
class LayoutGroupSizeFitter final : public LayoutController {
 public:
  bool isHorizontal = true;
  /// That length; below 0 the fitter is off.
  float maxVal = -1;

  void Start() override;
  void ApplyLayout() override;
};
