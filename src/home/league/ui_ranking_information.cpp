/*
 * Fills the league's explanatory texts from the tier table once, at the start.
 */
#include "home/league/ui_ranking_information.h"

#include "data/rank_tables.h"
#include "engine/core/number_text.h"

void UIRankingInformation::Start() {
  OnTap(m_closeBtn, this, [this] { Hide(); });
  Listen(EEventType::Logic_UIRankInformation_Show, this, &UIBasePanel::Show);
  int column = 0;
  for (const RANK_TIER_DATA& tier : DICT_RANK_TIER::Para()) {
    // A skipped tier takes no column, so the tiers that follow stay packed to the front of the
    // lists.
    if (tier.TIER_SCORE.Count() < 2) continue;
    m_scoreTextList[column]->SetText(ToText(tier.TIER_SCORE[1]));
    if (!tier.REWARD_ITEMS.empty()) m_coinTextList[column]->SetText(ToText(tier.REWARD_ITEMS[1]));
    ++column;
  }
}

void UIRankingTips::Start() {
  Listen(EEventType::Logic_UIRankingTips_Show, this, &UIBasePanel::Show);
  // Each pass overwrites the same text, so the description of the last row stays.
  for (const RANK_TIER_DATA& tier : DICT_RANK_TIER::Para()) m_left[0]->SetText(tier.DESCRIPTION);
}
