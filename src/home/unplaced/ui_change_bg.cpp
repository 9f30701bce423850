/*
 * Fills the cells of the background chooser and keeps their marks in step through one shared
 * event.
 */
#include "home/unplaced/ui_change_bg.h"

#include "state/obj_player.h"
#include "state/profile/obj_tile.h"

void UIChangeBGItem::Init(int id, const Sprite* icon) {
  m_id = id;
  m_icon->SetSprite(icon);
  m_selected->SetActive(id == GameSaver::Record().tile->currentBgIndex);
}

void UIChangeBGItem::Start() {
  Listen(EEventType::Logic_ChangeBackGround, this, &UIChangeBGItem::RefreshUI);
  // The cell does not mark itself. The event reaches each listening cell, so the old mark goes as
  // the new one appears.
  OnTap(m_btn, this, [this] { Raise(EEventType::Logic_ChangeBackGround, m_id); });
}

void UIChangeBG::Start() {
  OnTap(m_openBtn, this, [this] { Show(); });
  OnTap(m_closeBtn, this, [this] { Hide(); });
  for (int i = 0; i < m_itemLists.Count(); ++i) {
    // `m_bgLists` needs at least as many entries as there are cells.
    m_itemLists[i]->Init(i, m_bgLists[i]);
    m_itemLists[i]->Show();
  }
}
