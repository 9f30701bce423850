/*
 * Shows the greeting while the saved isFirstOpen flag is set; a tap clears it.
 */
#include "home/profile/ui_welcome.h"

#include "state/obj_player.h"

void UIWelcome::Start() {
  OnTap(m_btn, this, &UIWelcome::Welcome);
  GameSaver::Record().isFirstOpen ? Show() : Hide();
}

void UIWelcome::Welcome() {
  GameSaver::Record().isFirstOpen = false;
  Hide();
}
