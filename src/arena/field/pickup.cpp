/*
 * Runs the shared life of a pickup: Renew readies it, FadeAfter starts its countdown, and Vanish
 * ends it by shrinking, then recalling the object and calling OnGone. The enabled collider doubles
 * as the sign that it can still be taken.
 */
#include "arena/field/pickup.h"

#include "data/item_tables.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/assets/assets_helper.h"
#include "framework/pool/object_pool.h"
#include "framework/timer/timer.h"

void Pickup::Renew() {
  StopExistTimer();
  m_collider->SetEnabled(true);
  // Undoes the scale of zero that Vanish left.
  Object().SetLocalScale(m_initSize);
}

void Pickup::FadeAfter(float lifetime, float fadeSeconds) {
  StopExistTimer();
  m_timer = StartTimer(this, lifetime, [this, fadeSeconds] { Vanish(fadeSeconds); });
}

void Pickup::StopExistTimer() { KillTimer(m_timer); }

void Pickup::PullTo(Vec2 point, float seconds) {
  TweenLocalPosition(Object(), point, seconds);
  Vanish(seconds);
}

void Pickup::Vanish(float seconds) {
  // Otherwise the countdown could start a second shrinking during this one.
  StopExistTimer();
  m_collider->SetEnabled(false);
  TweenScale(Object(), 0, seconds).OnComplete(this, [this] {
    Recall();
    OnGone();
  });
}

bool Pickup::IsVanishing() const { return !m_collider->IsEnabled(); }

void Pickup::Recall() {
  StopExistTimer();
  ObjectPool::Instance()->Return(m_pool, Object());
}

void Pickup::ShowItem(int itemID) {
  const ITEMS_DATA* item = DICT_ITEMS::Para().Find(itemID);
  if (!item) return Log::Warning("道具 id 不存在，请检查道具 id");
  m_spriteRenderer->SetSprite(TL::AssetsHelper::GetSprite(item->ATLAS, item->ICON));
}
