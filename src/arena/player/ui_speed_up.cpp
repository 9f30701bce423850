#include "arena/player/ui_speed_up.h"

#include "arena/player/snake_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "framework/events/events.h"

void UISpeedUp::Start() {
  Listen(EEventType::Logic_UISpeedUp_Show, this, &UISpeedUp::Show);
  Listen(EEventType::Logic_UISpeedUp_Hide, this, &UISpeedUp::Hide);
}

void UISpeedUp::OnPointerDown(const PointerEvent& /*event*/) { snake->m_isClickSpeedUp = true; }
void UISpeedUp::OnPointerUp(const PointerEvent& /*event*/) { snake->m_isClickSpeedUp = false; }

void UISpeedUp::SetShown(bool shown) {
  m_canvasGroup->SetAlpha(shown ? 1 : 0);
  m_canvasGroup->SetBlocksRaycasts(shown);
  // The stick steers only in play too, and would rest faintly under the result.
  if (snake->m_joystick) snake->m_joystick->Object().SetActive(shown);
}
