#pragma once

#include "engine/scene/component.h"

/// Fades or switches off everything on and below its object.
class CanvasGroup final : public Component {
 public:
  /// Only looks: what has faded out still takes hits.
  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = alpha; }

  /// When off, pointers pass through.
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

  /// When off, controls do not respond, but keep their colours and still block.
  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }

 private:
  float m_alpha = 1;
  bool m_blocksRaycasts = true;
  bool m_interactable = true;
};
