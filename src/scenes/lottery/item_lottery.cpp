/*
 * Builds the item slot machine, its entry on the home page and the popup that presents rewards.
 * The machine is a cabinet with a scroller in each window, and the panel component receives the
 * scrollers, buttons and price text. The reward popup is a panel of its own, registered with the
 * UI separately.
 */
#include "scenes/game_ui.h"
#include "scenes/lottery/fairground.h"
#include "scenes/screens.h"
#include "shop/unplaced/ui_slot_machine.h"
#include "ui/unplaced/ui_general_reward.h"

using namespace theme;

namespace {

UISlotMachineScroller& BuildScroller(SceneObject& window) {
  auto& scroller = AddRect(window, "Track").Add<UISlotMachineScroller>();
  for (int i = 1; i <= UISlotMachineScroller::kItemCount; ++i) {
    // On a tile, since the first and the last item travel one over the other.
    SceneObject& item = Box(scroller.Object(), fmt::format("Item{}", i), "Kit/cell", Sized({190, 142})).Object();
    // Item and icon are appended together, so one index finds both.
    scroller.m_items.emplace_back(item);
    scroller.m_imgIcons.emplace_back(Picture(item, "Icon", "", Fill(Insets::All(12))));
  }
  Box(window, "Shade", "Lottery/slot_shade");
  return scroller;
}

List<Handle<UIGeneralRewardItem>> BuildRewardCells(SceneObject& row, int count, Vec2 size) {
  List<Handle<UIGeneralRewardItem>> cells;
  for (int i = 1; i <= count; ++i) {
    SceneObject& card = Card(row, fmt::format("Reward{}", i), Sized(size));
    Shine(card, Centered({0, 26}, Vec2(size.x)), ShadesOf(Hue::Gold).body);
    auto& cell = card.Add<UIGeneralRewardItem>();
    cell.m_uiItemRoot = card;
    cell.m_icon = Picture(card, "Icon", "", Centered({0, 26}, {128, 128}));
    // The icon is laid out at 128 and scaled with the card: a width of 236 gives about 144, and
    // 290 about 177.
    cell.m_icon->Object().SetLocalScale(size.x / 210);
    cell.m_count = Label(card, "Count", "", Golden(kLarge), BottomBand(16, 70, 12));
    cells.emplace_back(cell);
  }
  return cells;
}

void BuildGeneralReward(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "GeneralReward", "REWARD", {.size = {1140, 660}, .closable = false});
  auto& popup = ui.AddPanel<UIGeneralReward>(dialog.root);
  popup.m_items = BuildRewardCells(Row(dialog.body, "Items", Fill()), 4, {236, 300});
  // Both rows fill the same body, so they would overlap if shown together. The pair gets larger
  // cards and a wider gap.
  popup.m_twoItems = BuildRewardCells(Row(dialog.body, "TwoItems", Fill(), 60), 2, {290, 330});
  popup.m_getBtn = TextButton(dialog.actions, "Collect", "Collect", Hue::Green, Sized(kWideButtonSize));
}

}  // namespace

void BuildItemLottery(GameUI& ui) {
  SceneObject& root = PanelRoot(ui.popups, "ItemLottery");
  Dimmer(root);
  auto& panel = ui.AddPanel<UISLotMachine>(root);
  SceneObject& frame = PopIn(AddRect(root, "Frame", Sized({1120, 820})));
  const SlotCabinet cabinet(frame, {0, 100}, "LUCKY ITEM");
  cabinet.message.SetText("Every spin wins!");
  // Scrollers are appended from the left, so their index is that of the window.
  for (int i = 0; i < SlotCabinet::kWindows; ++i) panel.m_scrollers.emplace_back(BuildScroller(cabinet.AddWindow(i)));

  const ButtonParts spin = PriceButton(frame, "Spin", "", At(Anchor::kBottom, {0, 30}, kWideButtonSize));
  panel.m_btn = spin;
  // The label starts empty and is handed to the panel as its price text.
  panel.m_priceTxt = spin.label;
  panel.m_closeBtn = CloseButton(frame);
  panel.m_openBtn =
      EntryButton(ui.homePage, "Lottery", "Icons/slot_6", "Lottery", GameUI::BottomRowPlace(-610, kEntrySize));
  BuildGeneralReward(ui);
}
