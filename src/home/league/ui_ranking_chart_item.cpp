/*
 * Fills a league row from the entry bound to it. Each row type finds the entry's place, in its
 * tier or in the whole league, and hands it to the shared ShowEntry before adding what only its
 * own list shows.
 */
#include "home/league/ui_ranking_chart_item.h"

#include "data/rank_tables.h"
#include "engine/core/number_text.h"
#include "framework/assets/assets_helper.h"
#include "home/skins/snake_idle.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"

void UIRankingChartRow::ShowEntry(const ObjRankingChartItme& entry, int place) {
  showCrown(place);
  m_name->SetText(entry.m_name);
  m_rankTxt->SetText(ToText(place));
  m_score->SetText(ToText(entry.m_score));
  m_levelTxt->SetText(ToText(entry.m_level));
  const RANK_TIER_DATA& tier = DICT_RANK_TIER::Para()[entry.GetCurrentDan()];
  m_danIcom->SetSprite(TL::AssetsHelper::GetSprite(tier.ATLAS, tier.LEVEL_ICON));
}

// Sets all four marks on each call, since a row can be bound to another entry as the places
// change. Place 2 shows only the second crown, place 4 only its number.
void UIRankingChartRow::showCrown(int place) {
  SetShown(m_crown1, place == 1);
  SetShown(m_crown2, place == 2);
  SetShown(m_crown3, place == 3);
  SetShown(m_rankTxt, place > 3);
}

void UIRankingChartItem::RefreshUI() {
  const ObjRankingChart& league = *GameSaver::Record().rankingChart;
  const auto& entry = Obj<ObjRankingChartItme>();
  // The ranking counts from 0 and places from 1, so the leader's 0 becomes place 1.
  ShowEntry(entry, league.GetRanking(league.GetItem(entry.m_id)) + 1);
  m_isPlayer->SetActive(entry.IsPlayer());
}

void UIRankingChartBestItem::RefreshUI() {
  const ObjRankingChart& league = *GameSaver::Record().rankingChart;
  const auto& entry = Obj<ObjRankingChartItme>();
  ShowEntry(entry, league.GetAllRanking(league.GetItem(entry.m_id)) + 1);
  m_highestKillTxt->SetText(ToText(entry.m_highestKill));
  m_playerMask->SetActive(entry.IsPlayer());
  m_snake->RefreshUI(entry.m_snakeId);
}
