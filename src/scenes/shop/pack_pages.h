#pragma once

#include "engine/scene/rect_transform.h"

class GameUI;

/// The store's coin packs as a row of cards inside another screen. `place` is at least 1550 x 370.
void BuildCoinPackList(GameUI& ui, SceneObject& parent, const Place& place);

/// The pages of the offers that the shop does not stock: the coin packs on their own, the daily gift, the discount and
/// the promotion. Nothing opens them, so the game's scene leaves them out.
/// Unreached: the game never runs this.
void BuildSparePackPages(GameUI& ui);
