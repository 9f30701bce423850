/*
 * Holds started components in one list per update phase, joined in starting order. Run starts
 * whatever is waiting, then calls that phase's hook on the components that are running.
 */
#include "engine/scene/component_scheduler.h"

#include "engine/app/app.h"
#include "engine/scene/scenes.h"

void ComponentScheduler::StartPending() {
  // By index, since a start may wake more.
  for (size_t i = 0; i < m_unstarted.size(); ++i) {
    Component* component = m_unstarted[i].Get();
    // One that was disabled while waiting drops out here, and Refresh queues it again when it next
    // runs. The started flag also passes over a second entry for the same component.
    if (!component || !component->m_running || component->m_started) continue;
    component->m_started = true;
    for (size_t phase = 0; phase < m_updated.size(); ++phase) {
      // Shifting walks the hook bits in phase order: 2, 4, then 8.
      if (component->m_hooks & (Component::kFixedUpdate << phase)) m_updated[phase].emplace_back(component);
    }
    component->Call(&Component::Start);
  }
  m_unstarted.clear();
}

void ComponentScheduler::Run(Phase phase) {
  constexpr std::array kHooks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
  const auto index = static_cast<size_t>(phase);

  StartPending();
  std::erase_if(m_updated[index], [](const Handle<Component>& component) { return !component; });
  for (const Handle<Component>& component : m_updated[index]) {
    if (component->m_running && (!App::IsSuspended() || component->m_runsWhileSuspended)) {
      component->Call(kHooks[index]);
    }
  }
}

void ComponentScheduler::Notify(const std::function<void(Component&)>& notice) {
  for (Component* component : Scenes::FindAll<Component>()) {
    RunContained("an app notice", [&] { notice(*component); });
  }
}
