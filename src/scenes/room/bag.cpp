/*
 * Builds two dialogs: the bag, and the one that shows what goes into a level. The bag makes no
 * cells itself: it registers BuildCell as a template with a recycling grid and fills bag.items
 * with the player's items. The level dialog makes its cells outright, one for each booster and one
 * for the rewards.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/scroll_view.h"
#include "framework/game_consts.h"
#include "home/room/bag/item_widgets.h"
#include "home/room/bag/ui_bag.h"
#include "home/room/level/level_state_panels.h"
#include "scenes/game_ui.h"
#include "scenes/room/room_parts.h"
#include "scenes/theme/theme.h"
#include "state/inventory/obj_bag.h"
#include "ui/panel/build_part.h"
#include "ui/panel/row_sprites.h"

using namespace theme;

namespace {

constexpr Vec2 kCellSize{240, 240};

// The bag receives its items in this order, so moving a line here moves the item in bag.items.
constexpr int kBagItems[] = {
    GameConsts::Coin,
    GameConsts::Star,
    GameConsts::HeartID,
    GameConsts::ActivityCoinItemID,
    GameConsts::RespawnCardID,
    GameConsts::PropVisibilityItemID,
    GameConsts::PropMobilityItemID,
    GameConsts::PropMagnetItemID,
};

void BuildCell(SceneObject& object) {
  object.Rect().Set(Sized(kCellSize));
  const IconText parts = ItemCell(object, "Item", Fill());
  auto& cell = object.Add<UIBagItem>();
  cell.m_uiItemRoot = object;
  cell.m_iconImg = parts.icon;
  cell.m_countTxt = parts.text;
}

void BuildBooster(SceneObject& row, int itemId) {
  // Only the last two digits go into the name: an ID ending in 07 gives "Booster7".
  const IconText cell = ItemCell(row, fmt::format("Booster{}", itemId % 100), Sized({200, 200}));
  cell.icon.SetSprite(ItemSprite(itemId));
  auto& booster = cell.root.Add<UIBooster>();
  booster.itemID = itemId;
  booster.m_canvasGroup = cell.root.Add<CanvasGroup>();
  booster.m_dotCount = Badge(cell.root);
  // The dot is the parent of the count, so hiding it hides the number too.
  booster.m_dot = booster.m_dotCount->Object().Parent();
  const IconText price = Amount(cell.root, "Price", "Icons/item_coin", BottomBand(4, 52, 34));
  // The price's root is kept as well as its text, so that icon and number can be switched as one.
  booster.m_buyMode = price.root;
  booster.m_diamondCost = price.text;
  booster.m_unable = Label(cell.root, "Unable", "Not now", Outlined(kSmall));
}

void BuildRewardStack(SceneObject& row) {
  const IconText cell = ItemCell(row, "Rewards", Sized({200, 200}));
  auto& stack = cell.root.Add<UIRewardBag>();
  stack.m_CurrentRewardImg = cell.icon;
  stack.m_RewardCount = cell.text;
}

/// What the player would take into a level.
void BuildLevelPreparation(GameUI& ui) {
  // Neither closable nor given actions, so the dialog offers no button of its own to leave it.
  const DialogParts dialog =
      Dialog(ui.popups, "GetReady", "GET READY", {.size = {1040, 400}, .closable = false, .hasActions = false});
  ui.AddPanel<UIGamePrepare>(dialog.root);
  SceneObject& row = Row(dialog.body, "Items", Fill());
  for (int i = 0; i < 3; ++i) {
    // Counts on the three boosters having consecutive IDs that start at RevertBoosterID.
    const int itemId = GameConsts::RevertBoosterID + i;
    BuildPart(row, fmt::format("the booster {}", itemId), [&] { BuildBooster(row, itemId); });
  }
  BuildRewardStack(row);
}

}  // namespace

void BuildBag(GameUI& ui) {
  const DialogParts dialog = Dialog(ui.popups, "Bag", "BAG", {.size = {1170, 690}, .hasActions = false});
  auto& bag = ui.AddPanel<UIBag>(dialog.root);
  bag.m_closeBtn = dialog.close;
  bag.m_scrollRect = AddScrollView(dialog.body, "Items", Fill());
  bag.loopGridView = bag.m_scrollRect->Content().Add<RecyclingGrid>(4, kCellSize, Vec2(kGap), Insets::All(13));
  // The template's name must be the one UIBag uses, hence the shared constant.
  bag.loopGridView->AddTemplate({UIBag::kCellTemplate, BuildCell});
  for (const int itemId : kBagItems) {
    BuildPart(dialog.body, fmt::format("the bag's item {}", itemId),
              [&] { bag.items.emplace_back(PlayerBag().Item(itemId)); });
  }
  BuildLevelPreparation(ui);
}
