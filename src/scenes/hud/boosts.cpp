/*
 * Builds the boost controls of a match: an arc of buttons around the speed button, and a column of
 * bars below the minimap. Both draw on the one table of boosts, and pass its ids to UIPropHud and
 * UIPropSlider. The bars also hang a tag on the race coin counter, which therefore has to exist
 * first.
 */
#include "engine/ui/layout.h"
#include "framework/game_consts.h"
#include "scenes/arena/arena_controls.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/theme/theme.h"
#include "ui/hud/ui_prop_hud.h"
#include "ui/hud/ui_prop_slider.h"

using namespace theme;

namespace hud {
namespace {

struct BoostLook {
  const char* name;
  const char* art;
  Hue hue;
  // The buttons need both ids, the bars only this one. Both are plain ints, so the compiler will
  // not notice a swap, and BoostButton takes them in the opposite order, item first.
  int boostId;
  int itemId;
};

/// The first three have buttons.
constexpr BoostLook kBoosts[] = {
    {"View", "Icons/boost_view", Hue::Blue, GameConsts::PropVisibilityID, GameConsts::PropVisibilityItemID},
    {"Turn", "Icons/boost_turn", Hue::Green, GameConsts::PropMobilityID, GameConsts::PropMobilityItemID},
    {"Magnet", "Icons/boost_magnet", Hue::Pink, GameConsts::PropMagnetID, GameConsts::PropMagnetItemID},
    {"Speed", "Icons/boost_speed", Hue::Blue, GameConsts::PropAccelerateID, GameConsts::PropAccelerateItemID},
    {"Score", "Icons/boost_score", Hue::Gold, GameConsts::PropMultiplierID, GameConsts::PropMultiplierItemID},
};

// The angles used are 50 degrees apart, which at radius 225 puts neighbours about 190 apart: a gap
// of some 54 between buttons 136 wide.
BoostButton AddBoostButton(SceneObject& arc, const BoostLook& look, float degrees) {
  constexpr float kRadius = 225;
  const ButtonParts parts =
      RoundButton(arc, look.name, look.art, Hue::Violet, Centered(Direction(degrees) * kRadius, {136, 136}));
  return {look.itemId, look.boostId, parts, {parts.Object().Get<Image>(), parts.icon}, Badge(parts.Object())};
}

/// A hidden bar with its icon over the left end.
Slider& AddBar(SceneObject& column, std::string name, std::string_view art, Hue hue) {
  // The 52 left free is for the icon, which starts 54 before the bar and, being 64 wide, laps 10
  // over its end.
  Slider& bar = Bar(column, std::move(name), hue, Sized({kMinimapSide - 52, 40}));
  Picture(bar.Object(), "Icon", art, At(Anchor::kLeft, {-54, 0}, {64, 64}));
  PopIn(Hidden(bar.Object()));
  return bar;
}

Text& AddPercentage(const Slider& bar) { return Label(bar.Object(), "Percent", "", Outlined(kTiny)); }

}  // namespace

SceneObject& AddBoostButtons(GameUI& ui) {
  // Takes the speed button's own place, so the arc is centred on that button and follows it if it
  // moves.
  SceneObject& arc = AddRect(ui.gamePage, "Boosts", arena::SpeedButtonPlace());
  auto& buttons = ui.AddHost<UIPropHud>();
  buttons.m_buttons = {AddBoostButton(arc, kBoosts[0], 85), AddBoostButton(arc, kBoosts[1], 135),
                       AddBoostButton(arc, kBoosts[2], 185)};
  buttons.m_normal = Color::White();
  buttons.m_disable = kLockedTint.WithAlpha(0.6F);
  return arc;
}

void AddBoostBars(GameUI& ui, SceneObject& raceCoinCounter) {
  const Place belowMinimap = At(Anchor::kTopLeft, {kMargin, -kMinimapTop - kMinimapSide - 30}, {kMinimapSide, 440});
  SceneObject& column = Hidden(Column(ui.gamePage, "BoostBars", belowMinimap, 26));
  column.Get<ColumnLayout>().alignment = Anchor::kTopRight;

  auto& bars = ui.AddHost<UIPropSlider>();
  bars.m_propSlider = column;

  Slider& bonus = AddBar(column, "Bonus", "Icons/feature_bonus", Hue::Gold);
  bonus.SetValue(1);
  bars.m_scoreBoundsObj = bonus.Object();
  bars.m_scoreBoundsSlider = bonus;
  bars.m_socreBoundText = AddPercentage(bonus);

  // The pass never runs out, so its bar looks full whatever its value.
  Slider& pass = AddBar(column, "Pass", "Icons/item_pass", Hue::Green);
  Box(pass.Object(), "Full", "Kit/bar_green", Fill(Insets::All(6))).Object().SetAsFirstSibling();
  AddPercentage(pass);
  bars.m_activityScoreMultiplierSlider = pass;
  bars.m_activityScoreMultipText = Tag(raceCoinCounter, "Pass", "", At(Anchor::kBottomRight, {0, -40}, {150, 56}));
  // The handle is to the text, but its parent is what gets hidden, so that the tag's backing goes
  // with it.
  bars.m_activityScoreObj = Hidden(*bars.m_activityScoreMultipText->Object().Parent());

  // With the bonus and the pass this makes seven bars. At 40 high and 26 apart they take 436 of
  // the column's 440, so an eighth would not fit.
  for (const BoostLook& look : kBoosts) {
    bars.m_bars.push_back({look.boostId, AddBar(column, look.name, look.art, look.hue)});
  }
}

}  // namespace hud
