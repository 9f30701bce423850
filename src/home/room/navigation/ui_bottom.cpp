/*
 * Drives the page strip through one scrollbar value, 0 for the first page and 1 for the last.
 * Button taps, Logic_Click_UIBottom and finished swipes go through MovePanel, which slides that
 * value on a timer and rearranges the buttons, while a drag writes the value directly. The sizes
 * from init must be ready before MovePanel runs, since the buttons are placed by cell width.
 * Raising the shop board turns swipes off until it is lowered.
 */
#include "home/room/navigation/ui_bottom.h"

#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "framework/timer/timer.h"

namespace {

constexpr const char* kSlideTimerId = "UIBottomBacking";
constexpr float kHandleDelay = 0.2F;

void SetAnchoredX(SceneObject& object, float x) {
  object.Rect().SetAnchoredPosition({x, object.Rect().AnchoredPosition().y});
}

}  // namespace

void UIBottomButton::Start() { Listen(EEventType::Logic_BottomButttonRedDot, this, &UIBottomButton::RedDot); }

void UIBottomButton::SetState(bool selected) {
  SetShown(m_openImg, selected);
  SetShown(m_closeImg, !selected);
}

void UIBottomButton::RedDot(const IEvent& evt) {
  // The event reaches every button of the bar, and only the type that it names reacts.
  if (evt.GetParam1<BottomButtonType>() == m_type) SetShownIfSet(m_redDot, evt.GetParam2<bool>());
}

void UIBottom::Start() {
  Listen(EEventType::Logic_Page_GameIn, this, [this] { m_isCanDrag = true; });
  Listen(EEventType::Logic_Page_Home, this, [this] { m_isCanDrag = true; });
  Listen(EEventType::Logic_Page_Region, this, [this] { m_isCanDrag = false; });
  Listen(EEventType::Logic_Click_UIBottom, this, [this](const IEvent& evt) { MovePanel(evt.GetParam1<int>()); });
  Listen(EEventType::Logic_Show_UIShopBoard, this, &UIBottom::ShowUIShopBoard);
  Listen(EEventType::Logic_Show_UIMainBoard, this, [this] { m_white->SetValue(0.5F); });
  OnTap(m_shopBoardCloseBtn, this, &UIBottom::HideUIShopBoard, kSoftTapSound);
  for (int i = 0; i < m_button.Count(); ++i) {
    const auto slide = [this, i] { MovePanel(i); };
    OnTap(m_button[i], this, slide, kSoftTapSound);
  }
  init();
  // The bar opens on the middle button, whose page init places at x 0.
  MovePanel(m_button.Count() / 2);
  m_isCanDrag = true;
}

void UIBottom::Update() {
  // A window that changes shape keeps the page that is shown.
  if (m_parent->Rect().Size().x == m_totalLength) return;
  init();
  MovePanel(m_currentIndex);
}

void UIBottom::init() {
  const Vec2 page = m_parent->Rect().Size();
  const int startPage = m_button.Count() / 2;
  m_totalLength = page.x;
  // The extra cell is for the selected button's double width: 5 buttons on a width of 1080 get
  // cells of 180.
  m_cellLength = page.x / (ButtonCount() + 1);

  m_contents->Rect().SetSize({page.x * ButtonCount(), page.y});
  for (int i = 0; i < m_panelList.Count(); ++i) {
    m_panelList[i]->Rect().SetSize(page);
    // With 5 pages of 1080, the positions run from -2160 through 0 to 2160.
    m_panelList[i]->Rect().SetAnchoredPosition({static_cast<float>(i - startPage) * page.x, 0});
  }
  for (int i = 0; i < m_lines.Count(); ++i) SetAnchoredX(*m_lines[i], m_cellLength * static_cast<float>(i + 1));
  for (int i = 0; i < m_button.Count(); ++i) {
    RectTransform& button = m_button[i]->Object().Rect();
    button.SetSize({m_cellLength, button.Size().y});
    SetAnchoredX(m_button[i]->Object(), m_cellLength * (static_cast<float>(i) + 0.5F));
  }
  // The handle covers the selected button's two cells: 2 of 6, or a third of the bar, with 5
  // buttons.
  StartTimer(this, kHandleDelay, [this] { m_white->SetSize(2 / (ButtonCount() + 1)); });
}

bool UIBottom::MovePanel(int index) {
  // EndDrag relies on this refusal at both ends of the strip, so it has to come before any change
  // of state.
  if (!m_button.HasIndex(index)) return false;
  m_currentIndex = index;
  const float from = m_white->Value();
  // With 5 buttons, index 3 slides to 0.75. The max avoids a division by zero when there is a
  // single button.
  const float to = static_cast<float>(index) / std::max(ButtonCount() - 1, 1.F);
  const auto slide = [=, this](float elapsed) {
    m_white->SetValue(Lerp(from, to, Clamp01(elapsed / m_panelduration)));
  };
  const auto arrive = [this, to] { m_white->SetValue(to); };
  // An earlier slide left running would write to the same scrollbar as the new one.
  TL::Timer::Kill(kSlideTimerId);
  StartTimer(this, m_panelduration, arrive, slide).SetId(kSlideTimerId);
  MoveButtons();
  return true;
}

void UIBottom::MoveButtons() {
  for (int i = 0; i < m_button.Count(); ++i) {
    SceneObject& button = m_button[i]->Object();
    const bool selected = i == m_currentIndex;
    // These are button centres, counted in cells. With the third of 5 selected they fall at 0.5,
    // 1.5, 3, 4.5 and 5.5, which leaves cells 2 to 4 to the selected one.
    const float cellsBefore = selected ? 1 : i < m_currentIndex ? 0.5F : 1.5F;
    KillTweens(button);
    Tween& move =
        TweenAnchoredPosition(button, Axis::X, m_cellLength * (static_cast<float>(i) + cellsBefore), m_buttonDuration);
    if (!selected) move.SetEase(Ease::Linear);
    button.Get<UIBottomButton>().SetState(selected);
  }
}

void UIBottom::StartDrag(const PointerEvent& event) {
  m_oldMousePos = event.position;
  m_oldValue = m_white->Value();
  // A drag that stays vertical never sets the travel, and must not end with the last swipe's.
  m_offset = 0;
  // While swipes are off, no drag end will slide the pages on, so a slide under way must go on to its page.
  if (m_isCanDrag) TL::Timer::Kill(kSlideTimerId);
  Log::Info("aaaaaaaaaaoldValue+{}", ToText(m_oldValue));
}

void UIBottom::Draging(const PointerEvent& event) {
  if (!m_isCanDrag) return;
  m_offset = event.position.x - m_oldMousePos.x;
  // The value is worked out from the start of the drag, not step by step. On a screen 1000 wide
  // with 5 pages and a multiple of 1, 200 to the right lowers it by 0.04.
  const float value = m_oldValue - m_offset * m_dragMultiple / Screen::Size().x / ButtonCount();
  // A value past either end is dropped, so the bar stays at the last one that fitted.
  if (value >= 0 && value <= 1) m_white->SetValue(value);
}

void UIBottom::EndDrag() {
  if (!m_isCanDrag) return;
  const float travel = m_slidingMultiple * m_offset;
  // With a sliding multiple of 3 on a screen 1000 wide, a swipe of 200 counts as 600, passes 500
  // and turns the page; one of 150 counts as 450 and does not.
  const bool flips = std::abs(travel) > Screen::Size().x * 0.5F;
  // Travel to the right goes to the previous page. A short swipe, or one past the first or last
  // page, slides back to the current page.
  if (!flips || !MovePanel(m_currentIndex + (travel > 0 ? -1 : 1))) MovePanel(m_currentIndex);
}

void UIBottom::ShowUIShopBoard() {
  SetShopBoard(true);
  m_white->SetValue(0);
}

void UIBottom::HideUIShopBoard() {
  SetShopBoard(false);
  Raise(EEventType::Logic_Tile_CheckGameOver);
  Raise(EEventType::Logic_Show_UIGameFreeGems);
}

void UIBottom::SetShopBoard(bool raised) {
  m_shopBoard->SetSortingOrder(raised ? 100 : 0);
  // The banner stays one step above the board when raised, and two when lowered.
  m_shopBoardBanner->SetSortingOrder(raised ? 101 : 2);
  SetShown(m_shopBoardMask, raised);
  SetShown(m_shopBoardCloseBtn, raised);
  SetShown(m_shopBoardBackground, !raised);
  RectTransform& list = m_shopBoardScrollView->Rect();
  list.SetOffsets({0, raised ? 0 : kShopListBottom}, list.OffsetMax());
  m_isCanDrag = !raised;
}

void ShopDrag::OnDrag(const PointerEvent& event) {
  const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
  if (sideways) uiBottom->Draging(event);
  // The list is switched off during sideways movement, so that one gesture does not move both it
  // and the bar.
  scrollRect->SetEnabled(!sideways);
}

void ShopDrag::OnEndDrag(const PointerEvent& /*event*/) {
  uiBottom->EndDrag();
  // The last movement may have been sideways, which would otherwise leave the list switched off.
  scrollRect->SetEnabled(true);
}
