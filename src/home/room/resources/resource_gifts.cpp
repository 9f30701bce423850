/*
 * Hands out two gifts: a span of free energy, and coins for watching a video. The coin offer is
 * set up by the event that shows a level, which also resets its count of videos, and ends with the
 * reward event. The amount that the player may be short of comes by an event of its own and is
 * kept until the next one.
 */
#include "home/room/resources/resource_gifts.h"

#include "framework/game_consts.h"
#include "services/ads/advertisement_manager.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/profile/obj_tile.h"
#include "ui/effects/ui_flying_manager.h"

namespace {

constexpr int kVideoLimit = 3;
constexpr int kOpeningChapter = 16;

}  // namespace

void UIEnergyReward::Start() {
  Listen(EEventType::Logic_Show_UIEnergyReward, this, &UIBasePanel::Show);
  m_getBtn->onClick.Add(this, &UIEnergyReward::Claim);
}

void UIEnergyReward::Claim() {
  PlayerBag().lastPlayTime = DateTime::Now();
  PlayerBag().AddFreeEnergyTime(GameConsts::FreeEnergyTimer);
  UIFlyingManager::Instance()->FlyFreeEnergy(m_iconImg->Object());
  Hide();
}

void UIGameFreeGems::Start() {
  Listen(EEventType::Logic_Show_UIGameFreeGems, this, &UIGameFreeGems::ShowPanel);
  Listen(EEventType::Logic_GameFreeGemsRefreshData, this,
         [this](const IEvent& evt) { m_needDiamondCount = evt.GetParam1<float>(); });
  Listen(EEventType::Logic_Show_UIGameTile, this, &UIGameFreeGems::SetInGame);
  Listen(EEventType::Logic_UIGameRewardFinish, this, &UIGameFreeGems::SetLeaveGame);
  m_closeBtn->onClick.Add(this, [this] { Hide(); });
  m_openBtn->onClick.Add(this, [this] { Show(); });
  m_ADBtn->onClick.Add(
      this, [this] { AdvertisementManager::ShowRewardedAd({}, {}, {}, WhileAlive(this, &UIGameFreeGems::Grant)); });
}

void UIGameFreeGems::ShowPanel() {
  const bool isShort = !PlayerBag().Item(GameConsts::Coin).IsEnough(m_needDiamondCount);
  // Needs a level under way, too few coins and a video left. After two videos the count is 2 and
  // the panel still opens; after three it hides.
  if (m_isInGame && isShort && m_currentADCount < kVideoLimit) return Show();
  Hide();
}

void UIGameFreeGems::SetInGame() {
  // Leaves before `m_isInGame` is raised, because that flag, and not the button alone, lets
  // `ShowPanel` open the panel.
  if (GameSaver::Record().tile->ChapterIndex() < kOpeningChapter) return SetShown(m_openBtn, false);
  bool ready = false;
  AdvertisementManager::IsHaveAD([&ready] { ready = true; });
  m_bgImg->SetGrey(!ready);
  m_iconImg->SetGrey(!ready);
  m_openBtnTxt->SetGrey(!ready);
  m_isInGame = true;
  m_currentADCount = 0;
  RefreshUI();
}

void UIGameFreeGems::SetLeaveGame() {
  m_isInGame = false;
  SetShown(m_openBtn, false);
}

void UIGameFreeGems::Grant() {
  ++m_currentADCount;
  PlayerBag().Item(GameConsts::Coin).Add(kCoinsPerVideo);
  RefreshUI();
  Hide();
}

void UIGameFreeGems::RefreshUI() {
  m_openBtnTxt->SetText(fmt::format("{}/{}", m_currentADCount, kVideoLimit));
  // The third video brings the count to 3, so the button goes until `SetInGame` sets the count
  // back to 0.
  SetShown(m_openBtn, m_currentADCount < kVideoLimit);
}
