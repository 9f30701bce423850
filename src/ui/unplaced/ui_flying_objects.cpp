/*
 * Creates a burst of item icons and moves them from one point to another with chained tweens. Play
 * fills a queue with hidden icons, and FlyingAnimation empties it, drawing a random delay and
 * flight length for each. After its delay an icon goes through Spread, which pops it out to a
 * random spot, and then Fly, which takes it to the target. The first finished flights also start
 * the wait that ends in the destruction of the whole object.
 */
#include "ui/unplaced/ui_flying_objects.h"

#include "engine/core/random.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "ui/widgets/item_cells.h"

namespace {

/// From the end of the first icon to the end of the burst.
constexpr float kLingerTime = 3;

bool HasIcons(FlyingType type, bool isCurrencyObj) {
  using enum FlyingType;
  // These types, and values outside the enum, have icons only if the caller says that it is a
  // currency. The rest have them unless listed below.
  if (type <= Null || type == FreeEnergy || type > ItemToChapter) return isCurrencyObj;
  return !List<FlyingType>{Scroll, ScrollW, ButterflyEquip, Equip, Product, CollectProduct}.Contains(type);
}

}  // namespace

void UIFlyingObjects::Play(Vec2 startPos, Vec2 endPos, FlyingType type, int id, int /*quality*/, int num,
                           bool isCurrecyObj) {
  m_flyingObjQueue.clear();
  InitObjects(type, id, num, isCurrecyObj);
  FlyingAnimation(startPos, endPos);
}

void UIFlyingObjects::InitObjects(FlyingType type, int id, int num, bool isCurrecyObj) {
  if (!HasIcons(type, isCurrecyObj)) return;
  // The amount is shown by the number of icons, so each one gets a count of 0.
  for (int i = 0; i < num; ++i) CurrencyObject(id, 0);
}

void UIFlyingObjects::CurrencyObject(int id, int count) {
  auto& icon = m_currencyPrefab.Instantiate(Object()).Get<UICommonItemCurrency>();
  icon.Init(id, count);
  icon.Hide();
  m_flyingObjQueue.emplace_back(icon);
}

void UIFlyingObjects::FlyingAnimation(Vec2 startPos, Vec2 endPos) {
  bool isFirst = true;
  for (const Handle<UIBaseItem>& icon : std::exchange(m_flyingObjQueue, {})) {
    SceneObject& object = icon->Object();
    object.SetLocalScale(m_scaleOrign);
    object.Rect().SetSize(Vec2(m_prefabSize));
    object.Rect().SetAnchoredPosition(startPos);

    const float showDelay = Random::Cosmetic().Range(m_showDelayMin, m_showDelayMax);
    const float duration = Random::Cosmetic().Range(m_minAnimDuration, m_maxAnimDuration);
    // Has to match the timing in Spread and Fly. A delay of 0.2, 0.5 before the flight, a flight
    // of 1 and a hold of 0.2 end at 1.9 seconds. The length is drawn here, not in Fly, so that
    // both end times are known when Play returns.
    const float endTime = showDelay + TimeBeforeFlight() + duration + m_stopTime;
    // The first icon overwrites both times, or values from an earlier Play would take part in the
    // comparison.
    m_firstFlyToEnd = isFirst ? endTime : std::min(m_firstFlyToEnd, endTime);
    m_lastFlyToEnd = isFirst ? endTime : std::max(m_lastFlyToEnd, endTime);
    isFirst = false;
    TweenWait(object, showDelay).OnComplete(this, [=, this] { Spread(*icon, endPos, duration); });
  }
}

void UIFlyingObjects::Spread(UIBaseItem& icon, Vec2 endPos, float duration) {
  icon.Show();
  SceneObject& object = icon.Object();
  RandomGenerator& random = Random::Cosmetic();
  const Vec2 offset{random.Range(-m_spreadX, m_spreadX), random.Range(-m_spreadY, m_spreadY)};
  const Vec2 spreadPos = object.Rect().AnchoredPosition() + offset;
  NewSequence(object)
      .Insert(m_startDelay, TweenAnchoredPosition(object, spreadPos, m_durationStart).SetEase(m_startEase))
      .Join(TweenScale(object, m_scaleStart, m_durationStart))
      .InsertCallback(TimeBeforeFlight(), this, [=, this, &icon] { Fly(icon, spreadPos, endPos, duration); });
}

void UIFlyingObjects::Fly(UIBaseItem& icon, Vec2 spreadPos, Vec2 endPos, float duration) {
  SceneObject& object = icon.Object();
  Sequence& flight = NewSequence(object);
  // Turns fractions into seconds: in a flight of 2 seconds, a start of 0.25 and a length of 0.5
  // begin at 0.5 and last 1 second.
  const auto scale = [&](float to, float start, float length) {
    flight.Insert(start * duration, TweenScale(object, to, length * duration));
  };
  const auto move = [&](Axis axis, float to, float start, float length, Ease ease) {
    flight.Insert(start * duration, TweenAnchoredPosition(object, axis, to, length * duration).SetEase(ease));
  };
  scale(m_scaleFirst, m_scaleFirstTime, m_durationScaleFirst);
  scale(m_scaleSecond, m_scaleSecondTime, 1 - m_scaleSecondTime);
  move(Axis::X, spreadPos.x + m_displaceX, m_moveFirstXTime, m_deviTimeX, m_easeTypeXFirst);
  move(Axis::Y, spreadPos.y + m_displaceY, m_moveFirstYTime, m_deviTimeY, m_easeTypeYFirst);
  move(Axis::X, endPos.x, m_moveSecondXTime, 1 - m_moveSecondXTime, m_easeTypeXSecond);
  move(Axis::Y, endPos.y, m_moveSecondYTime, 1 - m_moveSecondYTime, m_easeTypeXSecond);
  // Unlike the scales and moves, the turn is given in seconds and doesn't stretch with the flight.
  flight.Insert(m_rotateDelayTime, TweenRotationBy(object, m_rotateAngle, m_rotateTime));
  // A scale of no length makes the icon vanish when the hold is over, and keeps the sequence from
  // completing before that.
  flight.Insert(duration + m_stopTime, TweenScale(object, 0, 0));
  flight.OnComplete(this, [this, &icon] {
    icon.Hide();
    // Each icon starts such a wait, and the first to run out destroys the object with all its
    // icons. The end times therefore have to lie within kLingerTime of each other.
    TweenWait(Object(), kLingerTime).OnComplete(this, [this] { Object().Destroy(); });
  });
}
