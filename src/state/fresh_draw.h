#pragma once

// Draws from newly seeded generators, so that the record's luck and the arena's never shift each other.

#include "engine/core/list.h"

/// A whole number from `min` up to but without `max`; `min` when the range is empty.
int FreshDraw(int min, int max);
/// A number from `min` to `max`, both included.
float FreshDraw(float min, float max);

/// One of `choices`. Throws when there is none.
template <class T>
T FreshPick(const List<T>& choices) {
  return choices[FreshDraw(0, choices.Count())];
}

/// The same, and it leaves the list.
template <class T>
T FreshTake(List<T>& choices) {
  const int place = FreshDraw(0, choices.Count());
  T taken = std::move(choices[place]);
  choices.RemoveAt(place);
  return taken;
}
