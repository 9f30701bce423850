/*
 * Moves a scroll view between page positions that Start works out once. A finished drag or the
 * auto timer picks the target through scrolltopage, and Update then carries the move out frame by
 * frame. Without a view the page list stays empty, and no move can start.
 */
#include "home/room/navigation/page_scrollview.h"

#include "engine/app/time.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"

void PageScrollview::Start() {
  m_view = Object().Find<ScrollView>();
  if (!m_view) return Log::Error("PageScrollview needs a ScrollView on {}", Object().Path());
  const int count = m_view->Content().ChildCount();
  if (count == 1) Log::Error("只有一页 不用滚动");
  for (int i = 0; i < count; ++i) {
    // Four pages lie at 0, 1/3, 2/3 and 1, or the reverse when vertical; the max keeps a single
    // page from dividing by zero.
    const float along = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
    m_pages.push_back(scroltype == ScrolType::HorizontalType ? along : 1 - along);
  }
}

void PageScrollview::Update() {
  if (m_isMoving) Move();
  if (isAutoScrol && !m_isDragging && !m_pages.empty()) TurnWhenDue();
}

void PageScrollview::Move() {
  m_moveProgress += Time::DeltaTime() * movetime;
  m_view->SetNormalizedPosition(Lerp(m_moveStart, m_pages[m_currentIndex], Clamp01(m_moveProgress)));
  m_isMoving = m_moveProgress < 1;
}

void PageScrollview::TurnWhenDue() {
  m_autoTimer += Time::DeltaTime();
  if (m_autoTimer <= AutoTime) return;
  m_autoTimer = 0;
  scrolltopage((m_currentIndex + 1) % m_pages.Count());
}

void PageScrollview::scrolltopage(int page) {
  if (!m_pages.HasIndex(page)) return;
  m_isMoving = true;
  m_currentIndex = page;
  m_moveProgress = 0;
  // Starting from where the view stands lets a new move replace an unfinished one without a jump.
  m_moveStart = m_view->NormalizedPosition();
}

void PageScrollview::OnEndDrag(const PointerEvent& /*event*/) {
  m_isDragging = false;
  m_autoTimer = 0;
  const auto distance = [this](float page) { return std::abs(page - m_view->NormalizedPosition()); };
  scrolltopage(static_cast<int>(std::ranges::min_element(m_pages, {}, distance) - m_pages.begin()));
}
