/*
 * Builds the result screen: a dialog without a close button, an upgrades panel to its right and
 * the coin counters at the top. UIResult is added to the dialog's root first, and the builders
 * then store the parts they make in its fields. The sheets fill the dialog's body and the buttons
 * its actions row, while the upgrades and the counters hang from the root.
 */
#include "engine/ui/canvas_group.h"
#include "scenes/game_ui.h"
#include "scenes/match/result_sheets.h"
#include "scenes/match/upgrade_rows.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/tall_shift.h"
#include "scenes/theme/theme.h"
#include "ui/result/ui_result.h"

using namespace theme;

namespace {

constexpr Vec2 kSummarySize{1080, 860};
constexpr Vec2 kUpgradesSize{730, 860};
/// The two panels lie low, to leave the top to the counters.
constexpr float kPanelY = -76;
/// How much taller the two panels are on a 4:3 screen, whose height they grow into.
constexpr float kTallGrowth = 320;

void BuildActions(UIResult& result, SceneObject& actions) {
  const Place side = Sized({270, kButtonSize.y});
  result.m_returnMenuBtn = TextButton(actions, "Home", "Home", Hue::Blue, side);

  const ButtonParts video = VideoButton(actions, "Multiply", "", Sized({380, kButtonSize.y}));
  // The words start 198 in, past the item's picture, which is 70 wide and set 120 in.
  video.label->Object().Rect().Set(Fill({198, 0, 16, 10}));
  video.label->SetAlignment(Anchor::kLeft);
  result.m_AdBtn = video;
  result.m_coinTextAd = video.label;
  result.m_AdBtnIcon = Picture(video.Object(), "Item", "", At(Anchor::kLeft, {120, 5}, Vec2(70)));
  Pulse(video.Object(), 0.025F);

  result.m_restartBtn = TextButton(actions, "Retry", "Retry", Hue::Green, side);
}

SceneObject& BuildUpgrades(UIResult& result, SceneObject& root) {
  const Place place = Centered({(kSummarySize.x + kGap) / 2, kPanelY}, kUpgradesSize);
  SceneObject& frame = PopIn(Box(root, "Boosts", "Kit/panel", place).Object(), 0.08F);
  TitleRibbon(frame, "UPGRADES", 600);
  result.m_propUpgradeItems = BuildUpgradeRows(frame, Fill({32, 96, 32, 56}), result);
  for (const Handle<UIPropUpgradeItem>& row : result.m_propUpgradeItems) row->m_isResultUI = true;
  return frame;
}

/// Both panels grow into the height of a screen taller than 16:9, and what is in them shares it out.
void GrowIntoTheHeight(SceneObject& root, SceneObject& summary, SceneObject& upgrades) {
  OnResize(root, [&summary, &upgrades] {
    // Worked out from the fixed sizes and not from the current ones, so that repeated resizes do
    // not add up: at a Tallness of 0.5 both panels go from 860 to 1020.
    const float growth = kTallGrowth * Tallness();
    summary.Rect().SetSize(kSummarySize + Vec2{0, growth});
    upgrades.Rect().SetSize(kUpgradesSize + Vec2{0, growth});
  });
}

void BuildCounters(GameUI& ui, UIResult& result, SceneObject& root) {
  const CoinsAndShop coins = CoinCounterWithShop(ui, root, CounterLayer::Panel);
  result.m_currentCoinText = coins.coins.text;
  result.m_shopBtn = coins.shop;

  // Clear of the coin counter's icon, which stands out over the left end of its pill.
  const float coinIconOverhang = -coins.coins.icon.Object().Rect().OffsetMin().x;
  // The icon's left offset is below zero where it stands out, hence the minus above: an offset of
  // -20 adds 20 to the distance from the right edge.
  const float besideCoins = kMargin + kIconButtonSize.x / 2 + kCounterSize.x + coinIconOverhang + 2 * kGap;
  const Place place = At(Anchor::kTopRight, {-besideCoins, -kMargin - 22}, kCounterSize);
  const IconText race = Counter(root, "RaceCoins", "Icons/item_activity_coin", place);
  result.totalActivityScore = race.root;
  result.totalActivityScoreText = race.text;
  ui.AddRaceCoinTarget(race.icon.Object(), CounterLayer::Panel);
}

}  // namespace

void BuildResult(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "Result", "RESULT", {.size = kSummarySize, .closable = false});
  // Left by half the upgrades' width and gap, as the upgrades go right by half the summary's. The
  // facing edges then lie at 175 - kGap / 2 and 175 + kGap / 2, and the pair is centred as a
  // whole.
  dialog.frame.Rect().SetAnchoredPosition({-(kUpgradesSize.x + kGap) / 2, kPanelY});
  auto& result = ui.AddPanel<UIResult>(dialog.root);
  result.canvasGroup = dialog.root.Add<CanvasGroup>();
  result.m_bg = dialog.body;
  BuildResultSheets(result, dialog.body);
  BuildActions(result, dialog.actions);
  GrowIntoTheHeight(dialog.root, dialog.frame, BuildUpgrades(result, dialog.root));
  BuildCounters(ui, result, dialog.root);
  ui.HideHudWhileShown(dialog.root);
}
