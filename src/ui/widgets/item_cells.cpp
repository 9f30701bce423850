/*
 * Fills a cell from an item's id and count when it is shown. The base class fetches the table row,
 * sets the icon and decides whether the item is timed; ShowLook in the subclass then chooses which
 * parts are visible and writes the count.
 */
#include "ui/widgets/item_cells.h"

#include "data/item_tables.h"
#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "framework/log/debugger.h"
#include "framework/text/count_text.h"
#include "framework/text/double_helper.h"
#include "state/inventory/obj_item.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/panel/row_sprites.h"

namespace {

/// "1h30m", "1h" or "1m"; empty below a minute.
std::string HoursAndMinutes(double count) {
  // Seconds left over are dropped: 5400 gives "1h30m", 3659 gives "1h" and 59 gives an empty
  // string.
  const int seconds = TruncateToInt(count);
  const auto part = [](int amount, char unit) { return amount == 0 ? "" : ToText(amount) + unit; };
  return part(seconds / 3600, 'h') + part(seconds % 3600 / 60, 'm');
}

}  // namespace

void UICommonItem::Init(int id, double count) {
  m_id = id;
  m_count = count;
}

void UICommonItem::PlayFlying() { UIFlyingManager::Instance()->FlyAllItem(m_id, Object()); }

void UICommonItem::OnShowed(const IEvent& /*evt*/) {
  // A bound entry replaces whatever an earlier Init set, so its current count is read at each
  // showing.
  if (m_obj) Init(Obj<ObjItem>().itemID, Obj<ObjItem>().count);
  // The id is still at its default, so there is no row to look up.
  if (m_id == -1) {
    TL::Debugger::LogError("[Tavlo] UICommonItemCurrency 需要先调用初始化函数 Init");
    return;
  }
  const ITEMS_DATA& item = DICT_ITEMS::Para()[m_id];
  if (m_iconImg) m_iconImg->SetSprite(SpriteOf(item));
  // TIME is in seconds: 1800 reads "30Min", and 0 marks a counted item.
  const bool timed = item.TIME >= 1;
  if (timed && m_freeHeartTimeTxt) m_freeHeartTimeTxt->SetText(fmt::format("{}Min", item.TIME / 60));
  ShowLook(timed);
}

void UICommonBoxRootItem::ShowLook(bool timed) {
  SetShown(m_freeHeartImg, timed);
  SetShownIfSet(m_iconImg, !timed);
  SetShownIfSet(m_countTxt, !timed);
  if (!timed && m_countTxt) m_countTxt->SetText(ShortCountText(m_count));
}

void UICommonItemCurrency::ShowLook(bool timed) {
  SetShownIfSet(m_freeHeartTimeTxt, timed);
  SetShownIfSet(m_countTxt, !timed && m_count > 0);
  if (timed || !m_countTxt) return;
  m_countTxt->SetText(
      CountText(m_id == GameConsts::Energy ? HoursAndMinutes(m_count) : TL::DoubleHelper::ToString(m_count)));
}
