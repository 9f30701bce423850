/*
 * Adds a corner button to a page, with a dialog that offers one cell for each row of the floor
 * table. The UIChangeBG component receives the buttons, the dialog's root, the sprites and the
 * cells.
 */
#include "scenes/hub/floor_chooser.h"

#include "data/mode_tables.h"
#include "home/unplaced/ui_change_bg.h"
#include "scenes/theme/theme.h"
#include "ui/panel/row_sprites.h"

using namespace theme;

namespace {

// The button's own object serves as the cell's root, so the frame, the icon and the click area
// move and hide together.
UIChangeBGItem& BuildCell(SceneObject& grid, std::string name) {
  Button& button = BareButton(grid, std::move(name), "Kit/card", Sized({270, 270}));
  SceneObject& root = button.Object();
  auto& cell = root.Add<UIChangeBGItem>();
  cell.m_uiItemRoot = root;
  cell.m_btn = button;
  cell.m_selected = Box(root, "Selected", "Kit/card_selected").Object();
  cell.m_icon = Picture(root, "Icon", "", Fill(Insets::All(26)));
  return cell;
}

}  // namespace

void BuildFloorChooser(SceneObject& page) {
  auto& chooser = page.AddChild("FloorChooser").Add<UIChangeBG>();
  const Place corner = At(Anchor::kBottomLeft, {kMargin, kMargin}, kIconButtonSize);
  chooser.m_openBtn = IconButton(page, "ChooseFloor", "Icons/floor", Hue::Blue, corner);

  auto dialog = Dialog(page, "Floors", "FLOORS", {.size = {1000, 740}, .hasActions = false});
  chooser.m_uiRoot = dialog.root;
  chooser.m_closeBtn = dialog.close;
  SceneObject& grid = Grid(dialog.body, "Grid", Fill(), 3);
  // Both lists grow in the same pass, so one index means the same floor in each; skipping a row in
  // only one would pair cells with wrong sprites.
  for (const LEVELBG_DATA& floor : DICT_LEVELBG::Para()) {
    chooser.m_bgLists.push_back(SpriteOf(floor));
    chooser.m_itemLists.emplace_back(BuildCell(grid, fmt::format("Floor{}", floor.ID)));
  }
}
