#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

enum class Phase { FixedUpdate, Update, LateUpdate };

/// Starts components and calls their updates, always in the order in which they started.
class ComponentScheduler {
 public:
  void QueueStart(Component& component) { m_unstarted.emplace_back(component); }
  void StartPending();
  void Run(Phase phase);

  /// Delivers an app-wide notice to every component on an active object, in tree order.
  void Notify(const std::function<void(Component&)>& notice);

 private:
  std::vector<Handle<Component>> m_unstarted;
  std::array<std::vector<Handle<Component>>, 3> m_updated;
};
