/*
 * Runs the league and draws its standings. A repeating timer, started with the component and not
 * with the panel, moves the scores, sorts them and redraws. The tabs choose which list is drawn,
 * and rows are bound to their entry before they are shown, because they read it on being shown.
 */
#include "home/league/ui_ranking_chart.h"

#include "data/rank_tables.h"
#include "engine/core/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "framework/assets/assets_helper.h"
#include "framework/text/count_text.h"
#include "framework/timer/timer.h"
#include "home/league/ui_ranking_chart_item.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"

namespace {

constexpr const char* kTimerId = "UIRUIRankingChartank";

ObjRankingChart& League() { return *GameSaver::Record().rankingChart; }

/// Shows the entry at `index` in `row`, or hides the row when the list is shorter.
void BindRow(UIBaseItem& row, const Entries<ObjRankingChartItme>& entries, int index) {
  if (!entries.HasIndex(index)) return row.Hide();
  row.m_obj = *entries[index];
  row.Show();
}

}  // namespace

void UIRankingChart::Start() {
  Listen(EEventType::Logic_Show_UIRankItem, this, &UIBasePanel::Show);
  OnTap(m_closeBtn, this, [this] { Leave(EEventType::Logic_UISelectMode_Show); });
  OnTap(m_playBtn, this, [this] { Leave(EEventType::Logic_UISelectMode_PlayRank); });
  OnTap(m_informationBtn, this, [] { Raise(EEventType::Logic_UIRankInformation_Show); });
  // Both looks of a tab lead to the same list.
  WireTab(m_sameRankBtn, RankingType::SameRank);
  WireTab(m_graySameRankBtn, RankingType::SameRank);
  WireTab(m_bestScoreBtn, RankingType::BestScore);
  WireTab(m_grayBestScoreBtn, RankingType::BestScore);
  OpenTimer();
}

void UIRankingChart::WireTab(const Handle<Button>& tab, RankingType type) {
  OnTap(tab, this, [this, type] {
    m_rankingType = type;
    Show();
  });
}

void UIRankingChart::Leave(EEventType next) {
  Hide();
  Raise(next);
}

void UIRankingChart::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  RefreshUI();
}

void UIRankingChart::OpenTimer() {
  // Killing the id first means that a second call restarts the clock and does not run two.
  TL::Timer::Kill(kTimerId);
  // The first step is taken at once, so the tier and the days left are filled in without waiting
  // for an interval.
  TimerOnComplete();
  StartTimer(this, m_refreshTime, &UIRankingChart::TimerOnComplete).SetId(kTimerId).SetLoops(TL::Timer::kEndless);
}

void UIRankingChart::TimerOnComplete() {
  ObjRankingChart& league = League();
  // A league with no days left is reset before the step, so the new scores and the sort already
  // work on the fresh data. Sorting has to follow the increase, or the rows would show places from
  // before it.
  if (league.GetRemainderNum() <= 0) league.ResetRankData();
  league.ScoreIncrease();
  league.SortRank();
  RefreshUI();
}

void UIRankingChart::RefreshUI() {
  // The clock also ticks during a match, which should not pay for rows that nobody sees.
  if (IsShow()) RefreshLists();
  // Updated even while the panel is hidden, because the tier's icon also stands on the hub.
  RefreshTier();
  m_overTimeTxt->SetText(fmt::format("{} days left", League().GetRemainderNum()));
}

void UIRankingChart::RefreshLists() {
  const ObjRankingChart& league = League();
  const bool wholeLeague = m_rankingType == RankingType::BestScore;
  m_bestScoreParent->SetActive(wholeLeague);
  m_sameRankParent->SetActive(!wholeLeague);
  SetShown(m_sameRankBtn, !wholeLeague);
  SetShown(m_graySameRankBtn, wholeLeague);
  SetShown(m_bestScoreBtn, wholeLeague);

  if (wholeLeague) {
    // The number of rows is fixed by the scene: entries beyond the last row are not shown, and
    // rows beyond the last entry are hidden.
    for (int i = 0; i < m_itemsParent->ChildCount(); ++i) {
      BindRow(m_itemsParent->Child(i).Get<UIRankingChartBestItem>(), league.items, i);
    }
    return;
  }
  for (int i = 0; i < uIRankItems.Count(); ++i) BindRow(*uIRankItems[i], league.currentDanItems, i);
  // Bound to the player's own entry and not to a place in the list, so the row is there even when
  // the player ranks below the last visible row.
  m_playerRand->m_obj = *league.player;
  m_playerRand->Show();
}

void UIRankingChart::RefreshTier() {
  const ObjRankingChartItme& player = *League().player;
  const RANK_TIER_DATA& tier = DICT_RANK_TIER::Para()[player.GetCurrentDan()];
  const Sprite* icon = TL::AssetsHelper::GetSprite(tier.ATLAS, tier.TIER_ICON);
  m_danIcon->SetSprite(icon);
  m_openBtnIcon->SetSprite(icon);
  m_danName->SetText(tier.NAME);

  std::string progress = ToText(player.m_score);
  m_reward->SetActive(tier.NEXT_ID != 0);
  // A NEXT_ID of 0 marks the top tier, which has no reward or target ahead: the bar is full and
  // the text is the bare score.
  if (tier.NEXT_ID == 0) {
    m_slider->SetValue(1);
  } else {
    const RANK_TIER_DATA& next = DICT_RANK_TIER::Para()[tier.NEXT_ID];
    m_rewardCoinCount->SetText(CountText(next.REWARD_ITEMS[1]));
    // Measures the whole score against the next threshold, not the part gained since the current
    // tier began: 450 of 600 fills 0.75 and reads "450/600", even if this tier began at 400.
    m_slider->SetValue(static_cast<float>(player.m_score) / static_cast<float>(next.TIER_SCORE[1]));
    progress += fmt::format("/{}", next.TIER_SCORE[1]);
  }
  m_sliderTxt->SetText("Ranking Score：" + progress);
  m_sliderBarTxt->SetText(progress);
}

void UIRankingChart::SnakeAnim(SceneObject& snake) {
  constexpr float kRise = 2;
  // Each leg takes one second and the loop has no end, so a snake at height 3 swings between 3 and
  // 5.
  TweenPosition(snake, Axis::Y, snake.Position().y + kRise, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}
