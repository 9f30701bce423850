/*
 * Registers listeners with the event manager, raises events and checks who hears them, in what
 * order and for how long. Raise delivers before it returns, while queued events and waits need
 * frames to pass. Most listeners add to m_heard or to a panel's counters, so one comparison shows
 * both the order and the number of calls.
 */
#include "framework/events/events.h"

#include "framework/events/event_manager.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr EEventType kKey = EEventType::Logic_AddItem;

struct Panel : Component {
  // Takes the event and returns a value, while Hide does neither; both forms can be registered as
  // listeners.
  virtual bool Show(const IEvent& /*event*/) { return ++shown > 0; }
  void Hide() { ++hidden; }

  int shown = 0;
  int hidden = 0;
};

struct ShopPanel final : Panel {
  // Adds 10 instead of 1, so the counter tells which override was called.
  bool Show(const IEvent& /*event*/) override { return (shown += 10) > 0; }
};

class EventsTest : public EngineTest {
 protected:
  std::string m_heard;
};

TEST_F(EventsTest, ParametersKeepTheirExactTypes) {
  Listen(kKey, this, [this](const IEvent& event) {
    m_heard = event.GetParam1<std::string>() + std::to_string(event.GetParam2<int>());
    // An int is not converted to double: the type asked for must be the one stored. The literal
    // "coin" is stored as a std::string.
    EXPECT_THROW(event.GetParam2<double>(), std::invalid_argument);
  });
  Raise(9, "coin", 7);
  EXPECT_EQ(m_heard, "coin7");

  const GameEvent onlyFirst(kKey, 1);
  EXPECT_TRUE(onlyFirst.HasParam1());
  EXPECT_FALSE(onlyFirst.HasParam2());
  EXPECT_THROW(NoEvent().GetParam1<int>(), std::invalid_argument);
}

TEST_F(EventsTest, ADeliveryKeepsToTheListenersItBeganWith) {
  auto& late = Scenes::NewObject("Late").Add<Panel>();
  auto& leaving = Scenes::NewObject("Leaving").Add<Panel>();
  // Changes the listeners in the middle of a delivery, and does so again on the second Raise.
  Listen(kKey, this, [&] {
    Listen(kKey, &late, &Panel::Hide);
    StopListening(kKey, &leaving, &Panel::Hide);
  });
  Listen(kKey, &leaving, &Panel::Hide);

  Raise(kKey);
  // Late was added too late for this delivery, and leaving was still called although already
  // detached.
  EXPECT_EQ(late.hidden, 0);
  EXPECT_EQ(leaving.hidden, 1);
  Raise(kKey);
  // The second Raise registers late once more, but only its first registration belongs to this
  // delivery, so the count is 1 and not 2.
  EXPECT_EQ(late.hidden, 1);
  EXPECT_EQ(leaving.hidden, 1);
}

TEST_F(EventsTest, AnInnerEventEndsFirstAndAnErrorStopsNobody) {
  Listen(kKey, this, [] { Raise(EEventType::Game_Win); });
  Listen(kKey, this, [] { throw std::runtime_error("broken"); });
  Listen(kKey, this, [this] { m_heard += "outer"; });
  for (int i = 0; i < 3; ++i) Listen(EEventType::Game_Win, this, [this, i] { m_heard += std::to_string(i); });

  Raise(kKey);
  // The inner event reaches its three listeners before the outer one goes on, and the exception in
  // between is logged without stopping the last listener.
  EXPECT_EQ(m_heard, "012outer");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("std::runtime_error: broken")));
}

TEST_F(EventsTest, DetachingRemovesOneRegistrationOfThatMethodAndTarget) {
  auto& shop = Scenes::NewObject("Shop").Add<ShopPanel>();
  auto& other = Scenes::NewObject("Other").Add<Panel>();
  Listen(kKey, &other, &Panel::Show);
  Listen(kKey, &shop, &Panel::Hide);
  Listen(kKey, &shop, &Panel::Show);
  Listen(kKey, &shop, &Panel::Show);

  StopListening(kKey, &shop, &Panel::Show);
  Raise(kKey);
  // One of the two Show registrations is left, so shown is 10 and not 20. Hide on the same target
  // is untouched.
  EXPECT_EQ(std::tuple(other.shown, shop.hidden, shop.shown), std::tuple(1, 1, 10));

  const auto bus = EventManager::Instance();
  // True although Hide was never registered for other; false comes back for an event that has no
  // listeners.
  EXPECT_TRUE(bus->DetachListener(kKey, {&other, &Panel::Hide}));
  EXPECT_FALSE(bus->DetachListener(EEventType::Game_Win, {&other, &Panel::Hide}));
  EXPECT_FALSE(bus->AddListener(EEventType::Game_Win, {}));
  EXPECT_FALSE(bus->TriggerEvent(GameEvent(EEventType::Game_Win)));
}

TEST_F(EventsTest, AListenerOutlivesDeactivationButNotDestruction) {
  SceneObject& object = Scenes::NewObject("Panel");
  Listen(kKey, &object.Add<Panel>(), [this] { m_heard += "component "; });
  EventManager::Instance()->AddListener(kKey, {this, [this] { m_heard += "bound"; }}, object);
  // A listener bound to a null owner is never heard.
  EventManager::Instance()->AddListener(kKey, {this, [this] { m_heard += "bound to nothing"; }}, nullptr);
  object.SetActive(false);
  Raise(kKey);

  object.Destroy();
  // Destroy is followed by a frame before the listeners are expected to be gone.
  RunFrames();
  Raise(kKey);
  EXPECT_EQ(m_heard, "component bound");
}

TEST_F(EventsTest, NothingIsDeliveredAfterQuitting) {
  Listen(kKey, this, [this] { m_heard = "heard"; });
  m_app->Quit();
  Raise(kKey);
  EXPECT_EQ(m_heard, "");
}

TEST_F(EventsTest, ALimitedQueueDeliversOneEventAFrame) {
  const auto bus = EventManager::Instance();
  bus->m_limitQueueProcesing = true;
  Listen(kKey, this, [this](const IEvent& event) { m_heard += event.GetParam1<std::string>(); });
  for (const char* text : {"a", "b", "c"}) bus->QueueEvent(GameEvent(kKey, text));

  RunFrames();
  EXPECT_EQ(m_heard, "a");
  // Without the limit one frame delivers all that is left, still in order.
  bus->m_limitQueueProcesing = false;
  RunFrames();
  EXPECT_EQ(m_heard, "abc");
}

TEST_F(EventsTest, AWaitEndsWithItsEventOrItsTime) {
  const auto bus = EventManager::Instance();
  // A time of 0 means no limit: this one still waits after two seconds, while the other gives up
  // after one.
  const auto answered = std::make_shared<EventWaiter>(kKey, 0);
  const auto ignored = std::make_shared<EventWaiter>(EEventType::Game_Win, 1);
  bus->StartTask(bus->WaitEvent(answered));
  bus->StartTask(bus->WaitEvent(ignored));

  RunSeconds(2);
  EXPECT_EQ(answered->m_state, EEventWaiterState::Waiting);
  EXPECT_EQ(ignored->m_state, EEventWaiterState::OutOfTime);
  Raise(kKey, 5);
  RunFrames();
  // Stops the test here if nothing was received, as m_event is read next.
  ASSERT_EQ(answered->m_state, EEventWaiterState::Received);
  EXPECT_EQ(answered->m_event->GetParam1<int>(), 5);
}

}  // namespace
