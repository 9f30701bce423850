/*
 * Shows how many snakes are alive and runs the kill feed. Each kill event borrows a pooled row,
 * which slides in, fades out and goes back to the pool, while the rows' shared parent scrolls up.
 * One counter places the rows and another the parent.
 */
#include "ui/hud/ui_ranking.h"

#include "arena/match/snake_manager.h"
#include "engine/core/number_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/pool/object_pool.h"

namespace {

constexpr const char* kPool = "StruckDownRank";

}  // namespace

void UIStruckDownRankItem::Refresh(std::string_view killer, std::string_view victim, bool byPlayer) {
  m_struckName->SetText(killer);
  m_struckName->SetColor(byPlayer ? m_playerKillColor : m_normalKill);
  m_deadName->SetText(victim);
}

void UIRanking::Start() {
  Listen(EEventType::Logic_UIRanking_Refresh, this, &UIRanking::Refresh);
  Listen(EEventType::Logic_Snake_StruckDown, this, [this](const IEvent& evt) { AddRow(evt, false); });
  Listen(EEventType::Logic_Snake_StruckDownByPlayer, this, [this](const IEvent& evt) { AddRow(evt, true); });
  Listen(EEventType::Logic_UIRanking_StruckDown, this, &UIRanking::RefreshStruckDown);
  Refresh();
}

void UIRanking::Refresh() { m_aliveSnakeSumText->SetText(ToText(SnakeManager::Instance()->m_aliveSnakeSum)); }

void UIRanking::AddRow(const IEvent& evt, bool byPlayer) {
  SceneObject& row = *ObjectPool::Instance()->Borrow(kPool);
  row.SetParent(*m_struckDownRankParent, Keep::LocalPlace);
  row.SetActive(true);
  row.Get<UIStruckDownRankItem>().Refresh(evt.GetParam1<std::string>(), evt.GetParam2<std::string>(), byPlayer);

  const float slotHeight = row.Rect().Size().y + m_struckDownRankItemSpace;
  const auto index = static_cast<float>(m_struckIndex++);
  // A row starts two slots above where it rests. With 80 units to a slot, the first goes from 80
  // to -80 and the second from 0 to -160.
  row.Rect().SetAnchoredPosition({0, -slotHeight * (index - 1)});

  auto& group = row.Get<CanvasGroup>();
  const auto scroll = [this, slotHeight, resets = m_resets] {
    if (resets == m_resets) ScrollUp(slotHeight);
  };
  // The slide runs alongside the fade-in, and the fade-out is set at a fixed time from the start.
  // The row goes back to the pool clear, as the next fade-in needs it.
  NewSequence(row)
      .Append(TweenAlpha(group, 1, GameConsts::StruckDownFadeInDuration))
      .Join(TweenAnchoredPosition(row, Axis::Y, -slotHeight * (index + 1), GameConsts::StruckDownFadeInDuration))
      .Insert(GameConsts::StruckDownFadeOutDelay,
              TweenAlpha(group, 0, GameConsts::StruckDownFadeOutDuration).OnStart(this, scroll))
      .OnComplete(&row, [&row] { ObjectPool::Instance()->Return(kPool, row); });
}

void UIRanking::ScrollUp(float slotHeight) {
  // The target comes from the count of faded rows and not from where the parent is now, so a
  // scroll cut short by the next loses no distance.
  const float y = slotHeight * static_cast<float>(++m_struckFadeOutIndex);
  KillTweens(*m_struckDownRankParent);
  TweenAnchoredPosition(*m_struckDownRankParent, Axis::Y, y, GameConsts::StruckDownFadeOutDuration);
}

void UIRanking::RefreshStruckDown() {
  ++m_resets;
  m_struckIndex = m_struckFadeOutIndex = 0;
  // A scroll still running would pull the parent away from zero again, so it is stopped first.
  KillTweens(*m_struckDownRankParent);
  m_struckDownRankParent->Rect().SetAnchoredPosition({0, 0});
}
