#include "ui/hud/ui_rank.h"

#include "arena/match/snake_manager.h"
#include "engine/core/number_text.h"
#include "engine/tween/tweens.h"
#include "framework/log/debugger.h"
#include "framework/timer/timer.h"
#include "state/league/obj_rank.h"
#include "state/obj_player.h"

namespace {

constexpr const char* kSortTimer = "SortRank";
constexpr float kSlideSeconds = 0.2F;

ObjRank& Leaderboard() { return *GameSaver::Record().rank; }

}  // namespace

void UIRankItem::Bind(std::shared_ptr<ObjRankItme> entry) {
  m_entry = std::move(entry);
  m_obj = m_entry.get();
}

void UIRankItem::MoveTo(Vec2 slot, bool slides) {
  if (std::exchange(m_destination, slot) == slot && slides) return;
  KillTweens(Object());
  m_isFolding = false;
  if (!slides) {
    Object().SetLocalScale(1);
    Object().Rect().SetAnchoredPosition(slot);
    return;
  }
  // The row folds up where it stands and unfolds in its new slot, so that rows trading places never pass through
  // each other. It keeps its old place number until it is in its new slot, or it would stand among the others out of
  // their order.
  m_isFolding = true;
  TweenScale(Object(), Vec2(1, 0), kSlideSeconds / 2).OnComplete(this, [this, slot] {
    m_isFolding = false;
    Object().Rect().SetAnchoredPosition(slot);
    if (IsShow()) RefreshUI();
    TweenScale(Object(), Vec2(1), kSlideSeconds / 2);
  });
}

void UIRankItem::OnShowed(const IEvent& /*evt*/) {
  if (!m_isFolding) RefreshUI();
}

void UIRankItem::RefreshUI() {
  const auto& entry = Obj<ObjRankItme>();
  const int place = Leaderboard().GetRanking(m_entry) + 1;
  ShowCrown(place);
  const Color color = entry.IsPlayer() ? m_playerColor : Color::White();
  m_name->SetColor(color);
  m_score->SetColor(color);
  m_name->SetText(entry.m_name);
  m_rank->SetText(ToText(place));
  m_score->SetText(ToText(entry.m_score));
}

void UIRankItem::ShowCrown(int place) {
  SetShown(m_crown1, place == 1);
  SetShown(m_crown2, place == 2);
  SetShown(m_crown3, place == 3);
}

void UIRank::Start() {
  Listen(EEventType::Logic_Show_UIRank, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_UIRankCommon_RefreshPlayer, this, &UIRank::RefreshPlayerScore);
  Listen(EEventType::Game_BackHome, this, &UIBasePanel::Hide);
  for (const auto& row : uIRankItems) m_posList.push_back(row->Object().Rect().AnchoredPosition());
}

void UIRank::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  Init(evt.GetParam1<GameMode>());
}

void UIRank::OnHided(const IEvent& evt) {
  UIBasePanel::OnHided(evt);
  m_isInit = false;
  TL::Timer::Kill(kSortTimer);
}

void UIRank::Init(GameMode gameType) {
  m_isInit = true;
  ObjRank& board = Leaderboard();
  board.ResetRankData(gameType);
  // Rows that came in during the last match stand after the player's, so each rival's row takes the next entry,
  // wherever the player's stands: a row left out would still show a rival of the last match.
  int next = 0;
  for (const auto& row : uIRankItems) {
    if (row == m_playerRand || next == board.items.Count()) continue;
    row->Bind(board.items[next++]);
    row->Show();
  }
  m_playerRand->Bind(board.player);
  m_playerRand->Show();
  OpenRankSortTimer();
}

void UIRank::RefreshPlayerScore() {
  if (m_isInit) m_playerRand->Show();
}

void UIRank::OpenRankSortTimer() {
  TL::Timer::Kill(kSortTimer);
  SortRank(false);
  StartTimer(this, m_refreshTime, [this] { SortRank(true); }).SetId(kSortTimer).SetLoops(TL::Timer::kEndless);
}

void UIRank::SortRank(bool isAni) {
  if (!m_isInit || SnakeManager::Instance()->m_isGamePause) return;
  ObjRank& board = Leaderboard();
  board.ScoreIncrease(m_refreshTime);
  board.SortRank();

  // The last slot is the player's, unless they stand higher.
  const int lastSlot = m_posList.Count() - 1;
  const int leaders = board.GetRanking(m_playerRand->Entry()) < lastSlot ? lastSlot + 1 : lastSlot;
  PlaceRows(leaders, isAni);
  AddMissingRows(leaders, isAni);
}

void UIRank::PlaceRows(int leaders, bool isAni) {
  for (int i = uIRankItems.Count() - 1; i >= 0; --i) {
    UIRankItem& row = *uIRankItems[i];
    const int place = Leaderboard().GetRanking(row.Entry());
    if (place < 0) TL::Debugger::LogError("{}无效, 他的排行榜-1", row.Entry()->m_id);

    if (&row == m_playerRand.Get() || (place >= 0 && place < leaders && !row.Entry()->IsPlayer())) {
      row.MoveTo(m_posList[std::min(place, m_posList.Count() - 1)], isAni);
      row.Show();
    } else {
      row.Hide();
      row.Object().Destroy();
      uIRankItems.RemoveAt(i);
    }
  }
}

void UIRank::AddMissingRows(int leaders, bool isAni) {
  const Entries<ObjRankItme>& entries = Leaderboard().items;
  for (int place = 0; place < std::min(leaders, entries.Count()); ++place) {
    const auto showsIt = [&](const Handle<UIRankItem>& row) { return row->Entry() == entries[place]; };
    if (std::ranges::any_of(uIRankItems, showsIt)) continue;

    auto& row = m_prefab.Instantiate(*m_parentTrans).Get<UIRankItem>();
    row.Bind(entries[place]);
    row.MoveTo(m_elevenPos->Rect().AnchoredPosition(), false);
    row.Show();
    // It comes in folded, and opens in its slot, rather than standing out of order over the last row meanwhile.
    if (isAni) row.Object().SetLocalScale(Vec2(1, 0));
    row.MoveTo(m_posList[place], isAni);
    uIRankItems.emplace_back(row);
  }
}
