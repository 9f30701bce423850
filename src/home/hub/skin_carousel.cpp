#include "home/hub/skin_carousel.h"

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "framework/save/game_saver.h"
#include "home/skins/snake_idle.h"
#include "state/shop/obj_shop_snake_skin.h"

namespace {

List<int> UsableSkins() {
  PlayerSkins().CheckAdItem();
  List<int> ids;
  for (const auto& skin : PlayerSkins().shopSnakeSkinItems) {
    if (skin && skin->IsWearable()) ids.push_back(skin->m_tableId);
  }
  return ids;
}

}  // namespace

void SkinCarousel::Start() {
  Listen(EEventType::Logic_SkinCountRefresh, this, &SkinCarousel::RefreshSkinArrow);
  OnTap(m_leftBtn, this, [this] { SwitchSnakeSkin(-1); });
  OnTap(m_rightBtn, this, [this] { SwitchSnakeSkin(1); });
}

void SkinCarousel::Refresh() {
  // The arrows come first: counting the skins ends any rental that is over, which may change the worn skin.
  RefreshSkinArrow();
  ShowSkin(PlayerSkins().CurrentUseItem());
}

void SkinCarousel::ShowSkin(int skinId) {
  m_currentSkinID = skinId;
  m_snakeIdle->RefreshUI(skinId);
}

void SkinCarousel::RefreshSkinArrow() {
  // With one skin to wear the arrows lead nowhere, so they are off, and greyed as every button that is off.
  const bool leadSomewhere = PlayerSkins().OtherSkinCanUse();
  for (const Handle<Button>& arrow : {m_leftBtn, m_rightBtn}) arrow->SetInteractable(leadSomewhere);
}

void SkinCarousel::SwitchSnakeSkin(int step) {
  const List<int> usable = UsableSkins();
  if (usable.empty()) return;
  const int position = std::max(usable.IndexOf(m_currentSkinID), 0);
  ShowSkin(usable[(position + step + usable.Count()) % usable.Count()]);
  PlayerSkins().UseItem(m_currentSkinID);
  SnakeManager::Instance()->m_snakePlayer->SetSnakePlayerSkin();
  GameSaver::Save();
}
