/*
 * Makes the template for a kill feed line, a plate with a skull in the middle and a name on either
 * side of it.
 */
#include "scenes/hud/kill_feed_row.h"

#include "engine/ui/canvas_group.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/theme/theme.h"
#include "ui/hud/ui_ranking.h"

using namespace theme;

namespace {

void BuildRow(SceneObject& row) {
  row.Rect().Set(At(Anchor::kTop, {0, 0}, {hud::kBoardWidth, hud::kFeedRowHeight}));
  row.Rect().SetPivot(Anchor::kTop);
  // The row starts fully transparent and stays unseen until the group's alpha is raised.
  row.Add<CanvasGroup>().SetAlpha(0);
  Box(row, "Plate", "Kit/pill", Fill(), kSmoke);
  Picture(row, "Icon", "Icons/skull", Sized({42, 42}));

  const Lettering name = hud::NameLettering();
  const Lettering faded = name.Colored(ShadesOf(Hue::Pink).light);
  auto& item = row.Add<UIStruckDownRankItem>();
  // Either name stays 28 from the row's middle, which clears the 42 wide skull by 7.
  item.m_struckName = Label(row, "Killer", "", name.Right(), Between({0, 0}, {0.5F, 1}, {14, 0, 28, 0}));
  item.m_deadName = Label(row, "Victim", "", faded.Left(), Between({0.5F, 0}, {1, 1}, {28, 0, 14, 0}));
  item.m_normalKill = Color::White();
  item.m_playerKillColor = ShadesOf(Hue::Gold).light;
}

}  // namespace

Template KillFeedRowTemplate() { return {"KillFeedRow", BuildRow}; }
