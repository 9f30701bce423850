/*
 * Builds what lies over the arena during a match: minimap, counters, clocks, boosts, kill badges,
 * hints and the way out. BuildHud puts it all on the game page and stores the handles in UICommon,
 * which also gets the list of parts that modes refer to by number. AddCounters has to run before
 * AddBoostBars, which hangs a tag on the race coin counter. AddBoard, NameLettering and AddMinimap
 * stand outside the unnamed namespace, so other code can call them too.
 */
#include "engine/ui/layout.h"
#include "scenes/arena/arena_scene.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/screens.h"
#include "scenes/theme/theme.h"
#include "ui/hud/match_countdown.h"
#include "ui/hud/ui_common.h"

using namespace theme;

namespace hud {
namespace {

SceneObject& RimmedPlate(SceneObject& parent, std::string name, const Place& place) {
  SceneObject& plate = Plate(parent, std::move(name), place);
  Box(plate, "Rim", "Kit/frame", Fill(), Color::White().WithAlpha(0.16F));
  return plate;
}

SceneObject& AddCounters(GameUI& ui, UICommon& common) {
  // Starts 44 to the right of the exit button, which AddExit puts in the corner at the same
  // height.
  const Place place = At(Anchor::kTopLeft, {kMargin + kIconButtonSize.x + 44, -kMargin}, {520, kIconButtonSize.y});
  SceneObject& row = Row(ui.gamePage, "Counters", place, 40);
  row.Get<RowLayout>().alignment = Anchor::kLeft;

  const IconText coins = Counter(row, "Coins", "Icons/item_coin", Sized({230, 72}));
  const IconText raceCoins = Counter(row, "RaceCoins", "Icons/item_activity_coin", Sized({250, 72}));
  common.m_CoinSum = coins.root;
  common.m_getCoinSumText = coins.text;
  common.m_ActivityCoinSum = raceCoins.root;
  common.m_getActivityCoinSumText = raceCoins.text;
  common.m_killSnakeSumText = Counter(row, "Kills", "Icons/skull", Sized({180, 72})).text;
  ui.AddCoinTarget(coins.icon.Object(), CounterLayer::Page);
  ui.AddRaceCoinTarget(raceCoins.icon.Object(), CounterLayer::Page);
  return row;
}

// Used for both the timed and the team mode. The two clocks share a name-independent place at the
// top, so they would cover each other if shown together.
SceneObject& AddClock(SceneObject& page, std::string name, MatchCountdown& countdown) {
  constexpr int kLastSeconds = 10;
  const IconText clock = Counter(page, std::move(name), "Icons/clock", At(Anchor::kTop, {0, -kMargin - 14}, {310, 92}));
  countdown.m_countDownText = clock.text;
  // `clock` is gone once this returns, but its `text` is a reference to the label in the scene,
  // and the capture binds to that label.
  return Animate(clock.root, [&countdown, &text = clock.text](float seconds) {
    // At exactly 10 seconds the clock is still white; it turns pink just below that.
    const bool isUrgent = countdown.SecondsLeft() < kLastSeconds;
    text.SetColor(isUrgent ? ShadesOf(Hue::Pink).light : Color::White());
    // The text swells once a second: scale 1 at 0 seconds, 1.12 at 0.5 and 1 again at 1. Setting
    // it back to 1 otherwise keeps it from staying enlarged when the time left rises above the
    // limit again.
    text.Object().SetLocalScale(isUrgent ? 1 + 0.12F * std::abs(std::sin(seconds * kPi)) : 1);
  });
}

SceneObject& AddHint(SceneObject& popup, std::string name, std::string_view art, std::string text) {
  const IconText hint = Counter(popup, std::move(name), art, Fill());
  hint.text.SetText(text);
  return hint.root;
}

/// A ribbon that carries one skull for each kill of the chain.
SceneObject& AddBadge(SceneObject& holder, std::string name, std::string text, int kills, Hue hue) {
  SceneObject& badge = AddRect(holder, std::move(name));
  // Shrinks everything on the badge: the ribbon of 600 shows as 480, and a skull of 88 as about
  // 70.
  badge.SetLocalScale(0.8F);
  Shine(badge, Centered({0, 30}, {480, 480}), ShadesOf(hue).light.WithAlpha(0.7F));
  // The negative offset lifts the row above the badge, from 124 down to 36 over its top edge. The
  // spacing of -8 makes the skulls overlap, so three take 248.
  SceneObject& skulls = Row(badge, "Skulls", TopBand(-124, 88), -8);
  for (int kill = 0; kill < kills; ++kill) Picture(skulls, "Skull", "Icons/skull", Sized({88, 88}));
  TitleRibbon(badge, std::move(text), 600);
  return badge;
}

// The badge is near the top and the hint near the bottom, both well clear of the snake's head.
void AddHints(SceneObject& page, UICommon& common) {
  // Only the holder is hidden. The three badges share one spot on it, so just one should be active
  // when it appears.
  SceneObject& holder = Hidden(AddRect(page, "Badge", At(Anchor::kTop, {0, -255}, {600, 40})));
  common.m_hintKill = holder;
  common.m_firstBlood = AddBadge(holder, "First", "FIRST KILL", 1, Hue::Gold);
  common.m_doubleKill = AddBadge(holder, "Double", "DOUBLE KILL", 2, Hue::Blue);
  common.m_tripleKill = AddBadge(holder, "Triple", "TRIPLE KILL", 3, Hue::Pink);

  SceneObject& popup = Hidden(AddRect(page, "Hint", At(Anchor::kBottom, {0, 90}, {380, 76})));
  common.m_hintPopup = popup;
  common.m_hintKillSnake = AddHint(popup, "Kill", "Icons/skull", "Knockout!");
  common.m_hintGetCoin = AddHint(popup, "Coin", "Icons/item_coin", "Got coins!");
}

void AddExit(SceneObject& page, UICommon& common) {
  const Place corner = At(Anchor::kTopLeft, {kMargin, -kMargin}, kIconButtonSize);
  common.m_exitBtn = IconButton(page, "Exit", "Icons/back", Hue::Violet, corner);

  auto dialog = Dialog(page, "Warning", "LEAVE MATCH?", {.size = {940, 620}, .closable = false});
  SceneObject& card = Card(dialog.body, "Stakes", TopBand(10, 220));
  Wiggle(Picture(card, "Icon", "Icons/coins_2", At(Anchor::kLeft, {30, 0}, {190, 190})).Object());
  // The icon ends at 220, so the text begins 20 after it.
  Label(card, "Text", "You will lose the coins from this match.", Inked(kNormal + 4).Wrapped(),
        Fill({240, 16, 30, 16}));
  Label(dialog.body, "Hint", "Be quick: your snake is still moving!", Caption(kSmall), BottomBand(6, 56));
  // With no close button, the dialog leaves the choice to Quit and Resume.
  common.m_warning = Hidden(dialog.root);
  common.m_quitBtn = IconTextButton(dialog.actions, "Quit", "Icons/home", "Leave", Hue::Pink, Sized({340, 128}));
  common.m_resumeBtn = IconTextButton(dialog.actions, "Resume", "Icons/play", "Resume", Hue::Green, Sized({400, 128}));
}

}  // namespace

SceneObject& AddBoard(SceneObject& parent, std::string name, float height) {
  return RimmedPlate(parent, std::move(name), At(Anchor::kTopRight, {-kMargin, -kMargin}, {kBoardWidth, height}));
}

Lettering NameLettering() { return Plain(kSmall - 2).ForNames(); }

SceneObject& AddMinimap(SceneObject& parent) {
  // Opaque, so that a snake passing under it cannot hide its dots, and as quiet as the floor.
  const Place place = At(Anchor::kTopLeft, {kMargin, -kMinimapTop}, Vec2(kMinimapSide));
  SceneObject& map = Box(parent, "Minimap", "Kit/box", place, kFloorShade).Object();
  Box(map, "Floor", "Floors/floor_1", Fill(Insets::All(10)), Color::White().WithAlpha(0.5F));
  Box(map, "Rim", "Kit/frame", Fill(), Color::White().WithAlpha(0.16F));
  // Inset by 10 like the floor, so both cover the same area and the dots fall on the right part of
  // it.
  AddRect(map, "Arena", Fill(Insets::All(10))).Add<RawImage>(MinimapTexture());
  return map;
}

}  // namespace hud

void BuildHud(GameUI& ui) {
  using namespace hud;
  // The order of the list below is its meaning: a part put in the middle would shift the number of
  // each one after it.
  SceneObject& page = ui.gamePage;
  auto& common = ui.AddHost<UICommon>();
  AddMinimap(page);
  // By the part numbers of the mode table.
  common.m_gameModeUIList = {AddCounters(ui, common),
                             AddClock(page, "TimeClock", ui.AddHost<UITime>()),
                             AddClock(page, "TeamClock", ui.AddHost<UITeam>()),
                             AddLiveRanking(ui),
                             AddTeamBars(ui),
                             AddKillFeed(ui)};
  common.SkillPanel = AddBoostButtons(ui);
  AddBoostBars(ui, *common.m_ActivityCoinSum);
  AddHints(page, common);
  // Added last, so that the warning draws over the rest of the HUD.
  AddExit(page, common);
}
