#pragma once

#include "engine/tween/animator.h"
#include "framework/timer/timer.h"

/// Runs `then` once `animator` has played its state to the end. Of the waits that share a `timerId`, only the first
/// to see that goes on, so a second tap does no harm.
inline void WhenPlayed(const Component* owner, const Handle<Animator>& animator, const char* timerId, Action then) {
  const auto check = [animator, timerId, then = std::move(then)] {
    if (animator->NormalizedTime() < 1) return;
    TL::Timer::Kill(timerId);
    then();
  };
  StartTimer(owner, 0.1F, check).SetId(timerId).SetLoops(TL::Timer::kEndless);
}
