/*
 * Holds a value within a range and shows it through a fill, a handle or both. Setters and drags
 * lead to `SetValueWithoutNotify`, which clamps and redraws; `SetValue` adds the signal when the
 * value really changed. The fill is worked out from its full placement each time, so repeated
 * changes do not add up errors.
 */
#include "engine/ui/slider.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

void Slider::SetFill(SceneObject& fill) {
  const RectTransform& rect = fill.Rect();
  m_fill = fill;
  m_fullPlace = {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.SizeDelta()};
  Show();
}

void Slider::SetHandle(SceneObject& handle) {
  m_handle = handle;
  handle.Rect().SetAnchoredPosition({0, handle.Rect().AnchoredPosition().y});
  Show();
}

void Slider::SetValue(float value) {
  const float before = m_value;
  SetValueWithoutNotify(value);
  if (m_value != before) onValueChanged.Emit(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // If the range is reversed this order gives `m_min`, where `std::clamp` would be undefined.
  m_value = std::isnan(value) ? m_min : std::max(m_min, std::min(value, m_max));
  Show();
}

float Slider::NormalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0; }

void Slider::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  // Set again even if it still fits, since the same value is now a different fraction. The signal
  // is emitted only if the new range moved it.
  SetValue(m_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!Responds()) return;
  SceneObject& track = m_handle ? *m_handle->Parent() : Object();
  SetValue(Lerp(m_min, m_max, FractionOf(track, event.position).x));
}

void Slider::Show() {
  const float fraction = NormalizedValue();
  if (m_fill) ShowFill(fraction);
  if (m_handle) {
    RectTransform& rect = m_handle->Rect();
    rect.SetAnchors({fraction, rect.AnchorMin().y}, {fraction, rect.AnchorMax().y});
  }
}

void Slider::ShowFill(float fraction) {
  auto* image = m_fill->Find<Image>();
  if (image && image->GetFillMethod() != FillMethod::None) {
    image->SetFillAmount(fraction);
    return;
  }

  Place place = m_fullPlace;
  const float span = place.anchorMax.x - place.anchorMin.x;
  const float fullWidth = m_fill->Parent()->Rect().Size().x * span + place.sizeDelta.x;
  float shrink = 1;
  if (image && fraction > 0) {
    // A sliver would lose its round ends and poke out of the track, so the shortest fill shrinks whole instead,
    // towards the track's start, and a bar that counts down still moves to its end.
    const float shortest = std::min(image->Borders().left + image->Borders().right, m_fill->Rect().Size().y);
    // With a full width of 200 and a shortest fill of 20, `least` is 0.1. A fraction of 0.05 then
    // becomes a fill 20 wide at scale 0.5, which still looks 10 wide.
    const float least = fullWidth > shortest ? shortest / fullWidth : 0;
    if (fraction < least) {
      shrink = fraction / least;
      fraction = least;
    }
  }
  place.anchorMax.x = place.anchorMin.x + span * fraction;
  // Changing the size delta would move the left edge by the pivot's share, so the position makes
  // up for it.
  place.position.x -= place.sizeDelta.x * (1 - fraction) * place.pivot.x;
  // Scaling works about the pivot: at pivot 0.5, a fill 20 wide at scale 0.5 would start 5 too far
  // in.
  place.position.x -= (1 - shrink) * place.pivot.x * fullWidth * fraction;
  place.sizeDelta.x *= fraction;
  m_fill->Rect().Set(place);
  // Set on each call, as a scale of 1 has to undo an earlier shrink.
  m_fill->SetLocalScale(shrink);
}
