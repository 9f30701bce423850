/*
 * Draws the left part of the result for each kind of match from figures that are already settled.
 * Each Fill writes its texts, bars and icons from its arguments alone and changes nothing in the
 * player's record, so it can be called again with new figures.
 */
#include "ui/result/result_sheets.h"

#include "data/rank_tables.h"
#include "engine/core/number_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/assets/assets_helper.h"
#include "state/league/obj_rank.h"
#include "ui/result/league_settlement.h"

namespace {

const Sprite* TierIcon(int tierId) {
  const RANK_TIER_DATA& tier = DICT_RANK_TIER::Para()[tierId];
  return TL::AssetsHelper::GetSprite(tier.ATLAS, tier.LEVEL_ICON);
}

}  // namespace

void ScoreSheet::Fill(int place, int score, int kills) const {
  rankText->SetText(ToText(place));
  // A sheet without a score text is allowed, while the place and kill texts must be set.
  if (scoreText) scoreText->SetText(ToText(score));
  killText->SetText(ToText(kills));
}

void LeagueSheet::Fill(const LeagueSettlement& settled) const {
  m_rankingRankText->SetText(ToText(settled.place));
  m_rankingEntryFreeValueText->SetText(fmt::format("-{}", settled.fee));
  m_rankingKillValueText->SetText(fmt::format("+{}", settled.killPoints));
  m_rankingRankValueText->SetText(fmt::format("+{}", settled.placingPoints));
  // A loss brings its own minus sign and zero stands bare, so only a gain needs the plus added.
  m_scoreSumValueText->SetText(fmt::format("{}{}", settled.Net() > 0 ? "+" : "", settled.Net()));

  // Both are cast before dividing, as whole numbers would drop the fraction: 30 of 120 fills a
  // quarter of the bar.
  m_rankScoreSlider->SetValue(static_cast<float>(settled.score) / static_cast<float>(settled.goal));
  m_rankCurrentScoreText->SetText(fmt::format("{}/{}", settled.score, settled.goal));
  m_rankLeftScoreText->SetText(ToText(settled.score));
  m_rankRightScoreText->SetText(ToText(settled.goal));
  m_rankLeftImg->SetSprite(TierIcon(settled.tierId));
  m_rankRightImg->SetSprite(TierIcon(settled.nextTierId));
}

void UIResultTeamRankItem::Refresh(const ObjTeamRankItem& entry) const {
  m_nickNameText->SetText(entry.m_name);
  m_nickNameText->SetColor(ColorOf(entry.m_teamType));
  m_scoreText->SetText(ToText(entry.m_score));
  m_killText->SetText(ToText(entry.m_kill));
  SetShown(m_self, entry.m_isPlayer);
}

Color UIResultTeamRankItem::ColorOf(TeamRankType team) const {
  if (team == TeamRankType::Green) return m_green;
  // Yellow stands for every team that is neither green nor red.
  return team == TeamRankType::Red ? m_red : m_yellow;
}

void TeamSheet::Fill(const List<std::shared_ptr<ObjTeamRankItem>>& entries, int teamPlace) const {
  SceneObject* playersLine = nullptr;
  for (int i = 0; i < m_resultTeamRankItemList.Count(); ++i) {
    const UIResultTeamRankItem& line = *m_resultTeamRankItemList[i];
    // The lines are a fixed set: those without an entry are hidden, and entries beyond the last
    // line are not drawn.
    line.Object().SetActive(entries.HasIndex(i));
    if (!entries.HasIndex(i)) continue;
    line.Refresh(*entries[i]);
    if (entries[i]->m_isPlayer) playersLine = &line.Object();
  }
  // Done after the loop, when every line has been shown or hidden. Without a line for the player
  // the table stays where it is.
  if (playersLine) table->CenterOn(*playersLine);
  // Place 0 lights the first badge. A place outside the list lights none.
  for (int i = 0; i < m_resultTeamRankImg.Count(); ++i) SetShown(m_resultTeamRankImg[i], i == teamPlace);
}
