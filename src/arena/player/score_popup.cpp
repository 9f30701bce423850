/*
 * Borrows a text object from the pool, puts back what an earlier flight changed on it, and plays
 * one tween sequence whose end returns it.
 */
#include "arena/player/score_popup.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "framework/game_consts.h"
#include "framework/pool/object_pool.h"

namespace {

constexpr const char* kPool = "FlyText";
constexpr float kFlightDistance = 100 / WorldText::kUnitsPerWorldUnit;
constexpr float kFadeInDuration = 0.1F;
/// It grows as it flies, but from a size that reads as soon as it shows, even in the wider view of a boost.
constexpr float kStartScale = 0.75F;

}  // namespace

void ShowScorePopup(SceneObject& parent, int score) {
  ObjectPool& pool = *ObjectPool::Instance();
  SceneObject& popup = *pool.Borrow(kPool);
  popup.SetParent(parent, Keep::LocalPlace);
  popup.SetLocalPosition({0, 0});
  popup.SetLocalScale(kStartScale);
  auto& text = popup.Get<WorldText>();
  text.SetText(fmt::format("+{}", score));
  text.SetAlpha(0);
  popup.SetActive(true);

  RandomGenerator& random = Random::Cosmetic();
  // Normalized, so that the popup flies equally far whichever way it goes.
  const Vec2 direction = Normalized({random.Range(-1.F, 1.F), random.Range(-1.F, 1.F)});
  constexpr float kMove = GameConsts::ScoreFlyTextMoveDuration;
  Sequence& flight = NewSequence(popup);
  flight.Insert(0, TweenAlpha(text, 1, kFadeInDuration));
  flight.Insert(0, TweenScale(popup, 1, kMove));
  flight.Insert(0, TweenLocalPosition(popup, direction * kFlightDistance, kMove));
  // Starts only when the flight is over and the delay has passed; in between, the number rests at
  // full size.
  flight.Insert(kMove + GameConsts::ScoreFlyTextDisappearDelay,
                TweenAlpha(text, 0, GameConsts::ScoreFlyTextDisappearDuration));
  // The popup leaves `parent` only here, so it moves along with it for the whole flight and goes
  // back under the pool's own object afterwards.
  flight.OnComplete(&pool, [&pool, &popup] {
    pool.Return(kPool, popup);
    popup.SetParent(*pool.m_flyTextParent, Keep::LocalPlace);
  });
}
