/*
 * Turns the screen's aspect into a factor from 0 to 1 and places the registered objects by it.
 */
#include "scenes/theme/tall_shift.h"

#include "engine/app/screen.h"
#include "engine/scene/scene_object.h"

namespace theme {

float Tallness() {
  constexpr float kWide = 16.F / 9;
  constexpr float kTall = 4.F / 3;
  // A 16:10 screen gives (1.778 - 1.6) / 0.444 = 0.4.
  return Clamp01((kWide - Screen::Aspect()) / (kWide - kTall));
}

TallShift& TallShift::Move(SceneObject& object, Vec2 shift, float growth) {
  m_movers.push_back({&object, object.Rect().AnchoredPosition(), object.LocalScale(), shift, growth});
  return *this;
}

void TallShift::ApplyLayout() {
  const float tallness = Tallness();
  for (const Mover& mover : m_movers) {
    // Starts from the stored place, not the current one, so repeated passes don't add up.
    mover.object->Rect().SetAnchoredPosition(mover.place + mover.shift * tallness);
    mover.object->SetLocalScale(mover.scale * (1 + mover.growth * tallness));
  }
}

}  // namespace theme
