/*
 * Forwards the free functions to the event bus, testing its handle on each call because Instance
 * can come back empty.
 */
#include "framework/events/events.h"

#include "framework/events/event_manager.h"

void Listen(EventKey key, EventHandle handle) {
  if (const auto bus = EventManager::Instance()) bus->AddListener(key, std::move(handle));
}

void StopListening(EventKey key, const EventHandle& handle) {
  if (const auto bus = EventManager::Instance()) bus->DetachListener(key, handle);
}

void Raise(const IEvent& event) {
  if (const auto bus = EventManager::Instance()) bus->TriggerEvent(event);
}
