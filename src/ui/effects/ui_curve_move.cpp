/*
 * Launches copies of a template at intervals and moves each along its own random quadratic Bezier
 * curve. A copy is taken from a pool, dressed, flown, and given back when its path tween
 * completes. Pools are keyed by the template's name alone, so templates that share a name share
 * copies.
 */
#include "ui/effects/ui_curve_move.h"

#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "framework/assets/assets_helper.h"

void UICurveMove::PlayEff(const Template& copy, Vec2 start, Vec2 end, UICurveMoveParam param, CopyCallback dress,
                          bool isUI) {
  // An arena start is converted once, before the first launch, so later copies leave from the same
  // screen point even if the camera moves. `end` is taken as a screen point in both cases.
  StartTask(Launch(copy, isUI ? start : Camera::Main()->WorldToScreen(start), end, param, std::move(dress)));
}

Template UICurveMove::Named(const std::string& templateName) {
  return {templateName, [templateName](SceneObject& copy) { TL::AssetsHelper::GetPrefab(templateName, copy); }};
}

// Template and callback are taken by value because the coroutine resumes after the caller's
// arguments may be gone.
Task UICurveMove::Launch(Template copy, Vec2 start, Vec2 end, UICurveMoveParam param, CopyCallback dress) {
  for (int i = 0; i < param.num; ++i) {
    SceneObject& object = GetPoolObject(copy);
    if (dress) dress(object);
    Fly(object, copy.name, start, GetFlyPath(start, end, param), param.duration);
    co_await WaitForSeconds(param.interval);
  }
}

void UICurveMove::Fly(SceneObject& copy, const std::string& poolName, Vec2 start, List<Vec2> path, float duration) {
  copy.SetActive(true);
  KillTweens(copy);
  copy.SetPosition(start);
  // The pool name is captured by value: it refers into the `Launch` coroutine, which can finish
  // before its last copy lands.
  TweenPath(copy, std::move(path), duration).SetEase(curve).OnComplete(this, [this, poolName, &copy] {
    RecyclePoolObject(poolName, copy);
  });
  // Its animation plays once a flight.
  if (auto* animator = copy.Find<Animator>()) animator->SetSpeed(animator->StateLength() / duration);
}

List<Vec2> UICurveMove::GetFlyPath(Vec2 start, Vec2 end, const UICurveMoveParam& param) const {
  const float up = Random::Cosmetic().Range(-param.range, param.range);
  const float right = Random::Cosmetic().Range(-param.range, param.range);
  List<Vec2> path;
  // Counting from 1 leaves out the start, where `Fly` has already put the copy. With a resolution
  // of 10, t runs from 0.1 to 1, and t = 1 gives exactly `end`.
  for (int i = 1; i <= m_resolution; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(m_resolution);
    path.push_back(GetBezierPoint(t, start, start + Vec2(right, up), end));
  }
  return path;
}

// The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve bends
// towards `center` without reaching it.
Vec2 UICurveMove::GetBezierPoint(float t, Vec2 start, Vec2 center, Vec2 end) {
  return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * center + t * t * end;
}

UICurveMove::Pool& UICurveMove::GetPool(const std::string& poolName) {
  Pool& pool = m_pools.FindOrAdd(poolName);
  if (!pool.parent) pool.parent = Object().AddChild(poolName);
  return pool;
}

SceneObject& UICurveMove::GetPoolObject(const Template& copy) {
  Pool& pool = GetPool(copy.name);
  // A new copy goes through the recycling step first, so it is inactive like a reused one and the
  // queue has a front to take.
  if (pool.idle.empty()) RecyclePoolObject(copy.name, copy.Instantiate(*pool.parent));
  SceneObject& object = *pool.idle.front();
  pool.idle.pop_front();
  return object;
}

void UICurveMove::RecyclePoolObject(const std::string& poolName, SceneObject& copy) {
  copy.SetActive(false);
  GetPool(poolName).idle.emplace_back(copy);
}
