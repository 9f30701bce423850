/*
 * Draws the teams' score bars and keeps them sorted. The scores live in the record's rank: a
 * button changes one there and raises an event, on which the panel sorts the bars and shows each
 * again to redraw it.
 */
#include "ui/hud/ui_team_rank.h"

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "engine/core/number_text.h"
#include "engine/ui/slider.h"
#include "framework/timer/timer.h"
#include "state/league/obj_rank.h"
#include "state/obj_player.h"

namespace {

constexpr const char* kSortTimer = "SortTeamRank";
constexpr int kFullBar = 12000;
constexpr int kButtonStep = 1000;

}  // namespace

void UITeamRankItem::Start() {
  m_addBtn->onClick.Add(this, [this] { ChangeScore(kButtonStep); });
  m_redureBtn->onClick.Add(this, [this] { ChangeScore(-kButtonStep); });
}

int UITeamRankItem::GetScore() const { return GameSaver::Record().rank->teamScores[m_type]; }

void UITeamRankItem::RefreshUI() {
  // The clamp is for display alone, and sorting uses the raw score. 3000 fills a quarter of the
  // bar, 15000 reads as 12000, and a score pushed below zero reads as 0.
  const int score = std::clamp(GetScore(), 0, kFullBar);
  m_slider->SetValue(static_cast<float>(score) / kFullBar);
  m_sliderTxt->SetText(ToText(score));
  SetShownIfSet(m_playerMark, m_type == SnakeManager::Instance()->m_snakePlayer->m_teamType);
}

void UITeamRankItem::ChangeScore(int change) const {
  GameSaver::Record().rank->teamScores[m_type] += change;
  Raise(EEventType::Logic_UITeam_ScoreRefresh);
}

void UITeamRank::Start() {
  Listen(EEventType::Logic_Show_UITeamRank, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_UITeam_Refresh, this, &UITeamRank::RefreshUI);
  Listen(EEventType::Logic_UITeam_ScoreRefresh, this, &UITeamRank::RefreshUI);
}

void UITeamRank::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  GameSaver::Record().rank->ResetTeamRankData();
}

void UITeamRank::OpenRankSortTimer() {
  // Stopping the timer by its id first leaves one running, however often this is called.
  TL::Timer::Kill(kSortTimer);
  RefreshUI();
  StartTimer(this, m_refreshTime, &UITeamRank::RefreshUI).SetId(kSortTimer).SetLoops(TL::Timer::kEndless);
}

void UITeamRank::RefreshUI() {
  std::ranges::sort(uIRankItems, std::greater(), [](const Handle<UITeamRankItem>& bar) { return bar->GetScore(); });
  // Indices are given from 0 upwards, so that moving a later bar does not disturb the places
  // already set.
  for (int place = 0; place < uIRankItems.Count(); ++place) {
    uIRankItems[place]->Show();
    uIRankItems[place]->Object().SetSiblingIndex(place);
  }
  m_myScore->SetText(ToText(GameSaver::Record().rank->myTeamScore));
}
