/*
 * Shows the parts that a mode lists and steps the safe zone through its circles. `Start` draws the
 * circles once; a repeating timer then outlines the next one, waits, shrinks the zone to it and
 * pauses. Outline and zone share `m_index`, which moves on only when the zone does.
 */
#include "arena/world/mini_map.h"

#include "data/mode_tables.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "framework/timer/timer.h"
#include "state/fresh_draw.h"

namespace {

constexpr const char* kTimer = "RankCircle";
constexpr float kTick = 0.1F;
/// While no zone runs, its objects are far larger than the arena.
constexpr float kIdleZoneScale = 100;
constexpr float kIdleOutlineScale = 10;

// Ends running tweens first, as they would pull the object away from its new place.
void Put(SceneObject& object, Vec2 position, float scale) {
  KillTweens(object);
  object.SetPosition(position);
  object.SetLocalScale(scale);
}

}  // namespace

void MiniMap::Start() {
  Listen(EEventType::Logic_UICommon_RefreshByMode, this, &MiniMap::RefreshByMode);
  Listen(EEventType::Logic_Area_ChangeWhiteCircle, this, &MiniMap::ChangeWhiteCircle);
  Listen(EEventType::Logic_Area_ChangeRedCircle, this, &MiniMap::ChangeRedCircle);
  Listen(EEventType::Logic_Area_ResetCircle, this, &MiniMap::ResetCircle);
  Listen(EEventType::Logic_Area_RestartTimer, this, &MiniMap::StartCircleTimer);
  InitData();
  ResetCircle();
}

void MiniMap::InitData() {
  const float step = (m_maxScale - m_minScale) / GameConsts::ShrinkageTimes;
  for (int stepsLeft = GameConsts::ShrinkageTimes; stepsLeft >= 0; --stepsLeft) {
    Circle circle{.scale = m_minScale + step * static_cast<float>(stepsLeft)};
    if (!m_circles.empty()) {
      const Circle& outer = m_circles.back();
      // The difference of the two radii is how far the centre may shift with the smaller circle
      // still inside the larger. From 6.8 to 5.64 that is 1.16 * 8.775, about 10.18, which the
      // cast cuts to 10.
      const float room = outer.scale * m_lengthRatio * 0.5F - circle.scale * m_lengthRatio * 0.5F;
      const auto distance = static_cast<float>(FreshDraw(0, static_cast<int>(room)));
      const auto bearing = static_cast<float>(FreshDraw(0, 360));
      circle.center = outer.center + Object().ToWorld(Direction(90 - bearing) * distance);
    }
    m_circles.push_back(circle);
  }
}

void MiniMap::RefreshByMode(const IEvent& event) {
  const List<int>& parts = DICT_LEVEL_TYPE::Para()[event.GetParam1<int>()].LEVEL_SYSTEM;
  for (int part = 0; part < m_gameModeUIList.Count(); ++part) {
    // A part without an object is skipped entirely, so `EnableSystem` does not run for it either.
    if (!m_gameModeUIList[part]) continue;
    m_gameModeUIList[part]->SetActive(parts.Contains(part));
    if (parts.Contains(part)) EnableSystem(part);
  }
}

void MiniMap::EnableSystem(int part) {
  if (part == GameConsts::RankCircleID) StartCircleTimer();
}

void MiniMap::StartCircleTimer() {
  // Without this, a restart would leave two timers stepping the same circles.
  TL::Timer::Kill(kTimer);
  // The outline must come first: the move advances `m_index`, and both have to land on the same
  // circle.
  ChangeWhiteCircle();
  MoveZoneToNextCircle(0);
  Enter(Phase::Pause, GameConsts::RankCircleRedChangeTime);
  StartTimer(this, kTick, &MiniMap::CheckCircle).SetLoops(TL::Timer::kEndless).SetId(kTimer);
}

// Acts on the first tick that finds the wait used up: a wait of 0.2 takes two ticks to count down,
// and the third acts.
void MiniMap::CheckCircle() {
  if (m_circleInterval > 0) {
    m_circleInterval -= kTick;
    return;
  }
  switch (m_circleState) {
    case Phase::OutlineDue: ChangeWhiteCircle(); return Enter(Phase::ShrinkDue, GameConsts::RankCircleWhiteChangeTime);
    // The pause lasts as long as the shrink, so the wait for the next outline begins once the zone
    // stands still. After the last circle the timer is already dead, and this pause is never
    // counted down.
    case Phase::ShrinkDue: ChangeRedCircle(); return Enter(Phase::Pause, GameConsts::RankCircleRedChangeTime);
    case Phase::Pause: return Enter(Phase::OutlineDue, GameConsts::RankCircleRedWaitTime);
  }
}

void MiniMap::Enter(Phase phase, float seconds) {
  m_circleState = phase;
  m_circleInterval = seconds;
}

void MiniMap::ChangeWhiteCircle() {
  const Circle& next = m_circles[m_index];
  Put(*m_whiteLine, next.center, next.scale);
  Put(*m_whiteLineShow, next.center, next.scale);
  Put(*m_miniMapWhiteShow, next.center, m_redRatio * next.scale);
}

void MiniMap::ChangeRedCircle() { MoveZoneToNextCircle(GameConsts::RankCircleRedChangeTime); }

void MiniMap::MoveZoneToNextCircle(float seconds) {
  const Circle& next = m_circles[m_index];
  for (const auto& zone : {m_miniMapRed, m_miniMapRedShow, m_edgeBorder}) {
    if (seconds > 0) {
      TweenPosition(*zone, next.center, seconds);
      TweenScale(*zone, m_redRatio * next.scale, seconds);
    } else {
      Put(*zone, next.center, m_redRatio * next.scale);
    }
  }
  // The last circle ends the run: the timer stops, the zone stays there or finishes its tween, and
  // the index returns to 0 for the next start.
  if (++m_index < m_circles.Count()) return;
  m_index = 0;
  TL::Timer::Kill(kTimer);
}

void MiniMap::ResetCircle() {
  TL::Timer::Kill(kTimer);
  m_index = 0;
  // The border only stops where it is; the next start places it.
  KillTweens(*m_edgeBorder);
  for (const auto& zone : {m_miniMapRed, m_miniMapRedShow, m_miniMapWhiteShow}) Put(*zone, {0, 0}, kIdleZoneScale);
  for (const auto& outline : {m_whiteLine, m_whiteLineShow}) Put(*outline, {0, 0}, kIdleOutlineScale);
}
