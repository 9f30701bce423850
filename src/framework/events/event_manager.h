#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/task.h"
#include "framework/events/event_handle.h"
#include "framework/singleton/mono_singleton.h"

/// An event of the system's own travels just as the game's events do.
template <class First = std::nullptr_t, class Second = std::nullptr_t>
using SysEvent = GameEvent<First, Second>;

/// A listener together with its key, for whoever keeps a list of its own registrations.
/// Unreached: the game never runs this.
struct EventData {
  EventData(EventKey key, EventHandle handle) : m_key(key.number), m_handle(std::move(handle)) {}

  int m_key;
  EventHandle m_handle;
};

enum class EEventWaiterState { Waiting, Received, OutOfTime };

/// One wait for an event, and how it ended.
/// Unreached: the game never runs this.
struct EventWaiter {
  static constexpr float m_defaultWaitTime = 10;

  explicit EventWaiter(EventKey key, float waitTime = m_defaultWaitTime)
      : m_eventKey(key.number), m_waitTime(waitTime) {}

  int m_eventKey;
  /// 0 or less waits without limit.
  float m_waitTime;
  std::shared_ptr<const IEvent> m_event;
  EEventWaiterState m_state = EEventWaiterState::Waiting;
};

/// The event bus. It delivers at once, in the order of registration, to the listeners there were when the delivery
/// began. Most code reaches it through events.h.
class EventManager final : public TL::MonoSingleton<EventManager> {
 public:
  static constexpr bool kRenewable = true;

  /// False for an empty handle. A handle added twice is called twice.
  bool AddListener(EventKey key, EventHandle handle);
  /// The same, for as long as `owner` exists.
  /// Unreached: the game never runs this.
  bool AddListener(EventKey key, EventHandle handle, Handle<SceneObject> owner);
  /// Removes the first equal handle. False only when the key never had a listener.
  bool DetachListener(EventKey key, const EventHandle& handle);

  /// False when the key never had a listener. A listener's error is logged, and the others still run.
  bool TriggerEvent(const IEvent& event);
  /// Whether a listener of `key` is still there.
  bool HasListeners(EventKey key) const;
  /// Delivers a copy in the bus's next update.
  /// Unreached: the game never runs this.
  bool QueueEvent(const IEvent& event);
  /// Unreached: the game never runs this.
  Task WaitEvent(std::shared_ptr<EventWaiter> waiter);

  void Update() override;

  /// With the limit on, a frame stops working off the queue once its events, each counted as one frame's time,
  /// have used up the budget.
  bool m_limitQueueProcesing = false;
  float m_queueProcessTime = 0;

 private:
  /// One registration.
  struct EventManagerData {
    EventHandle m_handle;
    bool m_objRelate = false;
    Handle<SceneObject> m_gameObj;

    bool HasEnded() const { return m_handle.IsOrphaned() || (m_objRelate && !m_gameObj); }
  };
  using Listeners = std::vector<std::shared_ptr<const EventManagerData>>;

  bool Register(EventKey key, EventManagerData entry, std::string_view logTag);
  void Deliver(const IEvent& event, Listeners& listeners);
  void TellWaiters(const IEvent& event);

  std::unordered_map<int, Listeners> m_listenerTable;
  /// The snapshots of the deliveries under way, an inner one on top of its outer one.
  Listeners m_snapshots;
  std::deque<std::shared_ptr<const IEvent>> m_eventQueue;
  std::unordered_map<int, std::vector<std::shared_ptr<EventWaiter>>> m_evtWaiterMap;
};
