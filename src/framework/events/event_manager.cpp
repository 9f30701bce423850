/*
 * Keeps listeners by event key and calls them when an event is raised, or from Update for queued
 * events. Delivery runs over a snapshot on a stack that nested deliveries share, so listeners may
 * add, remove or raise while they are being called. Tasks waiting for the key get a copy of the
 * event after the listeners have run.
 */
#include "framework/events/event_manager.h"

#include <algorithm>

#include "engine/app/time.h"
#include "framework/log/debugger.h"

bool EventManager::AddListener(EventKey key, EventHandle handle) {
  return Register(key, {std::move(handle)}, "[Tavlo] ");
}

bool EventManager::AddListener(EventKey key, EventHandle handle, Handle<SceneObject> owner) {
  return Register(key, {std::move(handle), true, owner}, "");
}

bool EventManager::Register(EventKey key, EventManagerData entry, std::string_view logTag) {
  if (!entry.m_handle) {
    TL::Debugger::LogWarning("{}AddListener failed due to no listener or event key specified.", logTag);
    return false;
  }
  m_listenerTable[key.number].push_back(std::make_shared<EventManagerData>(std::move(entry)));
  return true;
}

bool EventManager::DetachListener(EventKey key, const EventHandle& handle) {
  const auto found = m_listenerTable.find(key.number);
  if (found == m_listenerTable.end()) return false;
  Listeners& listeners = found->second;
  const auto match = std::ranges::find(listeners, handle, &EventManagerData::m_handle);
  if (match != listeners.end()) listeners.erase(match);
  return true;
}

bool EventManager::TriggerEvent(const IEvent& event) {
  const auto found = m_listenerTable.find(event.GetKey());
  const bool hasListeners = found != m_listenerTable.end();
  if (hasListeners) Deliver(event, found->second);
  TellWaiters(event);
  return hasListeners;
}

bool EventManager::HasListeners(EventKey key) const {
  const auto found = m_listenerTable.find(key.number);
  return found != m_listenerTable.end() &&
         std::ranges::any_of(found->second, [](const auto& entry) { return !entry->HasEnded(); });
}

void EventManager::Deliver(const IEvent& event, Listeners& listeners) {
  const size_t first = m_snapshots.size();
  // The copied pointers keep the entries alive, so a listener detached during this delivery is
  // still called unless its object or owner is gone.
  m_snapshots.insert(m_snapshots.end(), listeners.begin(), listeners.end());
  // By index, since a listener that raises an event grows the stack.
  for (size_t i = first; i < m_snapshots.size(); ++i) {
    // Refers to the entry and not to its slot, so it stays valid when a nested delivery makes the
    // stack reallocate.
    const EventManagerData& entry = *m_snapshots[i];
    if (entry.HasEnded()) continue;
    RunContained("an event's listener", [&] { entry.m_handle(event); });
  }
  // Cuts the stack back to where this delivery began: 3 outer entries and 2 nested ones make 5,
  // then 3 again.
  m_snapshots.resize(first);
  std::erase_if(listeners, [](const auto& entry) { return entry->HasEnded(); });
}

void EventManager::TellWaiters(const IEvent& event) {
  // Takes the whole list out of the map, so each waiter is served once and a later wait starts a
  // new list.
  const auto waiters = m_evtWaiterMap.extract(event.GetKey());
  if (!waiters) return;
  for (const auto& waiter : waiters.mapped()) waiter->m_event = event.Clone();
}

bool EventManager::QueueEvent(const IEvent& event) {
  m_eventQueue.push_back(event.Clone());
  return true;
}

void EventManager::Update() {
  float spent = 0;
  while (!m_eventQueue.empty() && (!m_limitQueueProcesing || spent <= m_queueProcessTime)) {
    // Taken off the queue before delivery, since a listener may queue more; without the limit,
    // those go out in this same update.
    const auto event = std::move(m_eventQueue.front());
    m_eventQueue.pop_front();
    TriggerEvent(*event);
    // With frames of 0.016 and a budget of 0.03, the sum runs 0.016, 0.032, so two events go out.
    spent += Time::DeltaTime();
  }
}

Task EventManager::WaitEvent(std::shared_ptr<EventWaiter> waiter) {
  m_evtWaiterMap[waiter->m_eventKey].push_back(waiter);
  const double deadline = Time::Now() + waiter->m_waitTime;
  while (!waiter->m_event && (waiter->m_waitTime <= 0 || Time::Now() <= deadline)) co_await NextFrame();
  // An event that has arrived counts as received even if the deadline has passed too.
  waiter->m_state = waiter->m_event ? EEventWaiterState::Received : EEventWaiterState::OutOfTime;
}
