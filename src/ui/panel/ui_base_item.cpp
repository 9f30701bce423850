#include "ui/panel/ui_base_item.h"

#include "framework/log/debugger.h"

void UIBaseItem::Show(const IEvent& evt) {
  SwitchRoot(true);
  OnShowed(evt);
}

void UIBaseItem::Hide(const IEvent& evt) {
  SwitchRoot(false);
  OnHided(evt);
}

void UIBaseItem::SwitchRoot(bool shown) {
  if (m_uiItemRoot) {
    m_uiItemRoot->SetActive(shown);
  } else {
    TL::Debugger::LogWarning("[Tavlo] ui item root is null!");
  }
}
