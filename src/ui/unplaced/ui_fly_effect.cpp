/*
 * Hides the start effect and restarts the end effect by toggling it.
 */
#include "ui/unplaced/ui_fly_effect.h"

void UIFlyEffect::PlayEndEffect() {
  SetShown(m_startEffect, false);
  SetShown(m_endEffect, false);
  SetShown(m_endEffect, true);
}
