#pragma once

#include "engine/app/app.h"

namespace TL {

/// The base of a manager that is a plain object, made on first use and kept until the app ends.
template <class T>
class Singleton {
 public:
  /// Never null.
  static T* Instance() { return &App::Get<T>(); }
};

}  // namespace TL
