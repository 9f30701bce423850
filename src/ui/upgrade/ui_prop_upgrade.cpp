/*
 * Draws a boost's row and raises its level by one, paid for in coins or with a video. Both ways
 * end in Upgradation, which changes the saved record, redraws the row and announces the gain. A
 * row redraws itself on item events, because a changed coin balance can turn its offer from a
 * purchase into a video or back. The page keeps only its coin text up to date in the same way and
 * leaves the rows to themselves.
 */
#include "ui/upgrade/ui_prop_upgrade.h"

#include "data/boost_tables.h"
#include "data/progress_tables.h"
#include "engine/core/number_text.h"
#include "engine/ui/slider.h"
#include "framework/text/count_text.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/track_names.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "state/progress/obj_prop_upgrade.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/match/match_standing.h"
#include "ui/panel/row_sprites.h"
#include "ui/widgets/ui_coin.h"

namespace {

const ITEMS_BOOST_LEVEL_DATA& LevelRow(int id) { return DICT_ITEMS_BOOST_LEVEL::Para()[id]; }

}  // namespace

List<std::string> UIPropUpgradeItem::VideoPlacements() {
  List<std::string> placements;
  for (const auto& [boost, name] : GameConsts2TrackConsts::GameSkill2Adpalcemenet) placements.push_back(name);
  return placements;
}

void UIPropUpgradeItem::Start() {
  m_buyBtn->onClick.Add(this, WhileFilled(this, &UIPropUpgradeItem::Buy));
  OnTap(m_ADBtn, this, &UIPropUpgradeItem::WatchAd);
  Listen(EEventType::Logic_ReduceItem, this, &UIPropUpgradeItem::RefreshUI);
  Listen(EEventType::Logic_AddItem, this, &UIPropUpgradeItem::RefreshUI);
  // A panel set by the owner is kept. WatchAd goes through this handle, so it is filled in before
  // a tap can arrive.
  if (!panelComp) panelComp = Object().FindInParents<UIBasePanel>();
  RefreshUI();
}

ObjPropUpgradeItem& UIPropUpgradeItem::Upgrade() const { return GameSaver::Record().propUpgrade->Item(bootsId); }

// Follows NEXT_ID from the current level and reads the second number of that row's price. It needs
// a level that has a next one, so ShowOffer calls it only for an unfinished boost.
int UIPropUpgradeItem::NextPrice() const {
  return LevelRow(LevelRow(Upgrade().currentLevelId).NEXT_ID).UPGRADE_PRICE[1];
}

void UIPropUpgradeItem::RefreshUI() {
  RefreshContained([this] {
    const ITEMS_BOOST_DATA& boost = DICT_ITEMS_BOOST::Para()[bootsId];
    m_propIcon->SetSprite(ItemSprite(boost.ITEMS_ID));
    if (m_nameTxt) m_nameTxt->SetText(boost.NAME);
    ShowOffer();
    ShowLevel();
  });
}

// Shows exactly one of three states: finished, buyable or video. The test for a full level comes
// first and short-circuits the price lookup, which has no next row to read at the end of the
// chain.
void UIPropUpgradeItem::ShowOffer() {
  const bool finished = Upgrade().IsFullLevel();
  const bool buyable = !finished && PlayerBag().Item(GameConsts::Coin).IsEnough(NextPrice());
  SetShown(m_finish, finished);
  SetShown(m_buyBtn, buyable);
  SetShown(m_coin, buyable);
  SetShown(m_ADBtn, !finished && !buyable);
  if (buyable) m_priceTxt->SetText(CountText(NextPrice()));
}

void UIPropUpgradeItem::ShowLevel() {
  const int levelId = Upgrade().currentLevelId;
  // The last two digits of the level's id are the level: an id ending in 03 lights three pips,
  // sets the slider to 0.3 and reads "3/10".
  const int level = levelId % 100;
  if (m_propLvlTxt) m_propLvlTxt->SetText(LevelRow(levelId).NAME);
  for (int pip = 0; pip < m_schedules.Count(); ++pip) SetShown(m_schedules[pip], pip < level);
  if (m_slider) m_slider->SetValue(static_cast<float>(level) / kLevels);
  if (m_sliderTxt) m_sliderTxt->SetText(fmt::format("{}/{}", level, kLevels));
}

void UIPropUpgradeItem::Buy() {
  ReportClick();
  // The price is taken before the level rises, since NextPrice would otherwise charge for the
  // level after the one bought. A failed payment leaves the level as it was.
  if (!PlayerBag().Item(GameConsts::Coin).Reduce(NextPrice())) return;
  Upgradation();
  PlaySound(kTapSound);
}

void UIPropUpgradeItem::WatchAd() {
  ReportClick();
  panelComp->WatchVideo(GameConsts2TrackConsts::GameSkill2Adpalcemenet[bootsId],
                        WhileFilled(this, &UIPropUpgradeItem::Upgradation));
}

void UIPropUpgradeItem::Upgradation() {
  // The level rises first, so that both the redrawn row and the message below read the new level's
  // row.
  Upgrade().LevelUp();
  RefreshUI();
  UIFlyingManager::Instance()->FlyTextHorizontal(fmt::format("{} duration increased by {} seconds",
                                                             DICT_ITEMS_BOOST::Para()[bootsId].NAME,
                                                             ToText(LevelRow(Upgrade().currentLevelId).ADD_TIME)));
  GameSaver::Record().achievement->Add(AchievementType::UpgradeProp, 1);
}

void UIPropUpgradeItem::ReportClick() const {
  const std::string& boost = GameConsts2TrackConsts::GameSkill2Track[bootsId];
  if (!m_isResultUI) return AnalyticsSDKManager::Instance()->ClosetUpgradeClick(boost);
  const auto [mode, place] = MatchStanding::Now();
  AnalyticsSDKManager::Instance()->ResultClick(boost, mode, place);
}

void SortAndRefresh(const UpgradeRows& rows) {
  // Moving each row to the end in turn leaves the rows in the order of this list. A boost without
  // a row is skipped.
  for (const int boostId : GameConsts::PropUpgrade) {
    const auto row = std::ranges::find(rows, boostId, [](const auto& candidate) { return candidate->bootsId; });
    if (row == rows.end()) continue;
    (*row)->Object().SetAsLastSibling();
    (*row)->RefreshUI();
  }
}

void UIPropUpgrade::Start() {
  Listen(EEventType::Logic_UIPropUpgrede_RefreshSort, this, &UIPropUpgrade::RefreshSort);
  Listen(EEventType::Logic_ReduceItem, this, &UIPropUpgrade::RefreshUI);
  Listen(EEventType::Logic_AddItem, this, &UIPropUpgrade::RefreshUI);
}

void UIPropUpgrade::RefreshUI() const { m_coinTxt->SetText(CoinCountText()); }
