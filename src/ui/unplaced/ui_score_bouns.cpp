/*
 * Leaves all showing and hiding to whoever raises the two events.
 */
#include "ui/unplaced/ui_score_bouns.h"

void UIScoreBouns::Start() {
  Listen(EEventType::Logic_ScoreBouns_Show, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_ScoreBouns_Hide, this, &UIBasePanel::Hide);
}
