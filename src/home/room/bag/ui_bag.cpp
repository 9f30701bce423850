/*
 * Fills a recycling grid from the scene's item list and redraws it at each opening; the panel
 * closes whenever a level starts, is won or is lost.
 */
#include "home/room/bag/ui_bag.h"

#include "engine/ui/recycling_grid.h"
#include "engine/ui/scroll_view.h"
#include "home/room/whole_count_text.h"
#include "state/inventory/obj_item.h"
#include "ui/panel/row_sprites.h"

void UIBagItem::RefreshUI() {
  const auto& item = Obj<ObjItem>();
  m_iconImg->SetSprite(ItemSprite(item.itemID));
  m_countTxt->SetText(WholeCountText(item.count));
}

void UIBag::Start() {
  Listen(EEventType::Logic_Show_UIBag, this, &UIBasePanel::Show);
  for (const EEventType state : {EEventType::Game_Playing, EEventType::Game_Win, EEventType::Game_Lose}) {
    Listen(state, this, &UIBasePanel::Hide);
  }
  m_closeBtn->onClick.Add(this, [this] { Hide(); });
  loopGridView->Init(CellCount(), [this](int index, int /*row*/, int /*column*/) { return ProvideCell(index); });
  RefreshUI();
}

void UIBag::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  RefreshUI();
  m_scrollRect->SetNormalizedPosition(1);
}

void UIBag::RefreshUI() {
  // The smaller limit wins: a count of 10 with 4 items gives 4 cells, which keeps ProvideCell's
  // index inside the list.
  loopGridView->SetCount(CellCount());
  loopGridView->RefreshShownCells();
}

SceneObject* UIBag::ProvideCell(int index) {
  auto& cell = loopGridView->NewCell(kCellTemplate).Get<UIBagItem>();
  // Bind before refreshing, because the cell draws whatever entry it is bound to.
  cell.m_obj = *items[index];
  cell.RefreshUI();
  return &cell.Object();
}
