/*
 * Passes item flights and rising texts on to `UIFlyEffectComp`, and builds the other effects
 * itself. Icons with counts and sliding texts are instantiated under `m_flyParent` and destroyed
 * when their tweens end, without a pool. `InstallCoinFlights` registers a `CoinFlight` whose
 * flights start from the manager's `m_center`.
 */
#include "ui/effects/ui_flying_manager.h"

#include "arena/snake/coin_flight.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/text/double_helper.h"
#include "ui/effects/ui_fly_effect_comp.h"
#include "ui/panel/row_sprites.h"

namespace {

class CoinFlightFromCenter final : public CoinFlight {
 public:
  void Fly(int itemId) override {
    // The manager is looked up at each flight, not at installation, so the handler can be
    // installed before the manager exists; without one, no flight is shown.
    if (const auto flights = UIFlyingManager::Instance()) flights->PlayFlying(*flights->m_center, itemId);
  }
};

}  // namespace

void InstallCoinFlights() { App::Install<CoinFlight>(std::make_shared<CoinFlightFromCenter>()); }

void UIFlyImg::SetContent(std::string_view content) {
  if (!content.empty()) m_flyTxt->SetText(content);
}

void UIFlyImg::SetImg(int itemId, const Sprite* img) {
  m_flyImg->SetSprite(img ? img : ItemSprite(itemId));
  // The native size comes from the sprite, so it is set after it.
  m_flyImg->SetNativeSize();
}

void UIFlyTextHorizontal::Refresh(std::string_view content) {
  constexpr float kSlide = 0.5F;
  constexpr float kLeavesAt = 2;
  m_text->SetText(content);
  m_textRect->Rect().SetAnchoredPosition({m_moveDistance.x, 0});
  m_canvasGroup->SetAlpha(0);
  // With the default offsets, the text slides from x = -300 to 0 in 0.5 seconds while fading in,
  // rests until second 2, then slides to 300 while fading out. It is destroyed at 2.5 seconds.
  // Each `Join` runs alongside the tween placed just before it.
  NewSequence(Object())
      .Insert(0, TweenAnchoredPosition(*m_textRect, Axis::X, 0, kSlide))
      .Join(TweenAlpha(*m_canvasGroup, 1, kSlide))
      .Insert(kLeavesAt, TweenAnchoredPosition(*m_textRect, Axis::X, m_moveDistance.y, kSlide))
      .Join(TweenAlpha(*m_canvasGroup, 0, kSlide))
      .OnComplete(&Object(), &SceneObject::Destroy);
}

// The time is worked out from the flight settings, so it is returned whether or not the flight
// found something to launch.
float UIFlyingManager::PlayFlying(const SceneObject& start, int id) {
  const auto effects = UIFlyEffectComp::Instance();
  effects->FlyItemEffect(start.Position(), id, /*isUI=*/true);
  return effects->GetFlyItemEffectDuring();
}

void UIFlyingManager::FlyIcon(int itemId, const SceneObject& start, double count, const Sprite* icon,
                              std::string_view text, float size) {
  SceneObject& copy = m_flyIconPrefab.Instantiate(*m_flyParent);
  auto& floating = copy.Get<UIFlyImg>();
  floating.SetContent(text.empty() ? "+" + TL::DoubleHelper::ToString(count) : std::string(text));
  floating.SetImg(itemId, icon);
  if (size != -1) copy.Rect().SetSizeDelta(Vec2(size));
  copy.SetActive(true);
  copy.SetPosition(start.Position());

  TweenAlpha(*floating.m_flyImg, 0, m_iconFlyTime);
  TweenAlpha(*floating.m_flyTxt, 0, m_iconFlyTime);
  // The target is relative to the start: from y = 3, the default height of 1 ends at y = 4. All
  // three tweens last equally long, so the copy is fully faded when this one destroys it.
  TweenPosition(copy, Axis::Y, start.Position().y + m_textFlyHeight, m_iconFlyTime)
      .OnComplete(&copy, &SceneObject::Destroy);
}

void UIFlyingManager::FlyText(const SceneObject& start, std::string_view content) {
  UIFlyEffectComp::Instance()->FlyText(content, start.Position());
}

void UIFlyingManager::FlyTextHorizontal(std::string_view content) {
  // Each call makes its own instance, so a new text does not interrupt one that is still sliding.
  m_flyTextHorizontal.Instantiate(*m_flyParent).Get<UIFlyTextHorizontal>().Refresh(content);
}
