/*
 * Reads the coin balance from the player's bag, and rewrites the counter at start and on both item
 * events.
 */
#include "ui/widgets/ui_coin.h"

#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "state/inventory/obj_bag.h"

std::string CoinCountText() { return ToText(PlayerBag().Count(GameConsts::Coin)); }

void UICoin::Start() {
  Listen(EEventType::Logic_AddItem, this, &UICoin::RefreshCurrentCoin);
  Listen(EEventType::Logic_ReduceItem, this, &UICoin::RefreshCurrentCoin);
  RefreshCurrentCoin();
}
