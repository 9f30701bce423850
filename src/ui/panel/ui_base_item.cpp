#include "ui/panel/ui_base_item.h"

#include "engine/core/log.h"
#include "framework/log/debugger.h"
#include "ui/panel/refresh_part.h"

void UIBaseItem::Show(const IEvent& evt) {
  SwitchRoot(true);
  OnShowed(evt);
}

void UIBaseItem::Hide(const IEvent& evt) {
  SwitchRoot(false);
  OnHided(evt);
}

bool UIBaseItem::RefreshContained(const Action& refresh) const {
  if (m_unfilled) return false;
  if (m_uiItemRoot ? RefreshPart(*m_uiItemRoot, refresh) : RunUnlessMissing("refreshing a cell", refresh)) return true;
  m_unfilled = true;
  // Its owner may show it by its object, as a feature does its hub entry, and must not bring it back.
  if (m_uiItemRoot) m_uiItemRoot->Withhold();
  return false;
}

void UIBaseItem::SwitchRoot(bool shown) const {
  if (m_uiItemRoot) {
    m_uiItemRoot->SetActive(shown && !m_unfilled);
  } else {
    TL::Debugger::LogWarning("[Tavlo] ui item root is null!");
  }
}
