#include "engine/tween/tween_runner.h"

#include <stdexcept>

#include "engine/app/time.h"
#include "engine/scene/scene_object.h"

std::shared_ptr<Tween> TweenRunner::Share(const Tween& tween) const {
  for (auto playing = m_tweens.rbegin(); playing != m_tweens.rend(); ++playing) {
    if (playing->get() == &tween) return *playing;
  }
  throw std::logic_error("The tween has ended");
}

void TweenRunner::Advance() {
  // Tweens that callbacks make meanwhile begin with the next frame.
  for (size_t i = 0, count = m_tweens.size(); i < count; ++i) {
    Tween& tween = *m_tweens[i];
    if (tween.m_nested) continue;
    if (!RunContained("a tween", [&] { tween.Seek(tween.m_elapsed + Time::DeltaTime()); })) tween.Kill();
  }
  std::erase_if(m_tweens, [](const auto& tween) { return tween->m_nested || tween->IsOver(); });
}

int TweenRunner::ForMatches(const auto& matches, void (Tween::*operation)()) {
  int matched = 0;
  for (size_t i = 0, count = m_tweens.size(); i < count; ++i) {
    Tween& tween = *m_tweens[i];
    if (tween.m_nested || tween.IsOver() || !matches(tween)) continue;
    (tween.*operation)();
    ++matched;
  }
  return matched;
}

int TweenRunner::ForId(std::string_view id, void (Tween::*operation)()) {
  return ForMatches([id](const Tween& tween) { return !id.empty() && tween.m_id == id; }, operation);
}

int TweenRunner::ForTarget(const SceneObject& target, void (Tween::*operation)()) {
  return ForMatches([&](const Tween& tween) { return tween.m_target.Get() == &target; }, operation);
}

int TweenRunner::ForTargetsWithin(std::span<const SceneObject* const> roots, void (Tween::*operation)()) {
  // One pass over the tweens for all the roots, as a dying snake returns hundreds of segments at once. What lies
  // within them is listed first, which is quicker than a walk up from the target of each of the many tweens.
  if (roots.empty()) return 0;  // As when a snake that holds no segments returns them all.
  m_within.clear();
  for (const SceneObject* root : roots) ListWithin(*root);
  std::ranges::sort(m_within);
  return ForMatches([this](const Tween& tween) { return std::ranges::binary_search(m_within, tween.m_target.Get()); },
                    operation);
}

void TweenRunner::ListWithin(const SceneObject& root) {
  m_within.push_back(&root);
  for (const SceneObject* child : root.Children()) ListWithin(*child);
}
