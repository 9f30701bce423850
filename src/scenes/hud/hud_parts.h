#pragma once

// What the builders of the in-match display share. Each of the parts that a mode may show gives back its root.

#include "scenes/game_ui.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/texts.h"

namespace hud {

constexpr float kBoardWidth = 440;
constexpr float kFeedRowHeight = 50;
/// A plate in the top right corner, for the standings.
SceneObject& AddBoard(SceneObject& parent, std::string name, float height);

theme::Lettering NameLettering();

constexpr float kMinimapSide = 230;
/// From the top of the screen.
constexpr float kMinimapTop = theme::kMargin + theme::kIconButtonSize.y + theme::kGap;
/// The whole arena in small, below the exit button.
SceneObject& AddMinimap(SceneObject& parent);

SceneObject& AddLiveRanking(GameUI& ui);
SceneObject& AddTeamBars(GameUI& ui);
SceneObject& AddKillFeed(GameUI& ui);

SceneObject& AddBoostButtons(GameUI& ui);
/// The race pass's sign goes on `raceCoinCounter`.
void AddBoostBars(GameUI& ui, SceneObject& raceCoinCounter);

}  // namespace hud
