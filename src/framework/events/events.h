#pragma once

// The everyday way to the event bus.
//
//   Listen(EEventType::Logic_AddItem, this, &UIHeart::OnItemAdded);
//   Listen(EEventType::Game_Playing, this, [this] { Hide(); });
//   Raise(EEventType::Logic_Snake_Dead, m_snakeID);
//
// All of these do nothing once the app has quit.

#include "framework/events/event_handle.h"

void Listen(EventKey key, EventHandle handle);
void StopListening(EventKey key, const EventHandle& handle);
void Raise(const IEvent& event);

/// A component's listeners end with it. Any other `target` must last as long as the app, or stop listening.
template <class Target, class Callback>
void Listen(EventKey key, Target* target, Callback callback) {
  Listen(key, EventHandle(target, std::move(callback)));
}

/// Removes the first registration of that method of `target`.
template <class Target, class Method, class Class>
void StopListening(EventKey key, Target* target, Method Class::*method) {
  StopListening(key, EventHandle(target, method));
}

/// Delivers an event with up to two parameters to every listener of `key`, before it returns.
template <class... Params>
void Raise(EventKey key, Params... params) {
  Raise(GameEvent<Params...>(key, std::move(params)...));
}
