/*
 * Plays random scenes of colliders and compares the engine's trigger events, and its circle
 * queries, with a plain test of every pair. Before each frame the fixture works out which overlaps
 * begin or end and queues those events in order; during the frame each callback must match the
 * head of the queue, and may then disturb the scene further. Each spell of a collider being on has
 * its own number, which tells a collider switched off and on again from one that stayed on. Two
 * small tests at the end cover a second collider on one object and a collider that grows in place.
 */
#include <set>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace {

/// A collider with what the brute-force check needs to know about it.
class Thing : public Component {
 public:
  // Both callbacks expect a Thing on the other object, so no collider without one may join this
  // scene.
  void OnTriggerEnter(Collider& other) override { onEvent(*this, other.Object().Get<Thing>(), true); }
  void OnTriggerExit(Collider& other) override { onEvent(*this, other.Object().Get<Thing>(), false); }

  /// Positions and sizes are multiples of 1/8, so this and the engine agree even on shapes that just touch.
  bool Touches(Vec2 center, Vec2 otherHalfSize, float otherRadius) const {
    // One axis is enough because the scene uses uniform scales only. Nothing is turned either, so
    // boxes stay upright.
    const float scale = Object().WorldScale().x;
    // Adding the other's half size lets the other be treated as a point with a radius. A box has
    // radius 0 and a circle half size 0, so this one test serves every pairing. Two circles of
    // radius 0.5 at distance 1 give 1 <= 1 and count as touching.
    const Bounds box = Bounds::Around(Object().Position(), halfSize * scale + otherHalfSize);
    const float reach = radius * scale + otherRadius;
    return SquaredLength(center - glm::clamp(center, box.min, box.max)) <= reach * reach;
  }

  // Works in one direction: only this thing's mask is asked, so A may sense B without B sensing A.
  bool Senses(const Thing& other) const {
    const float scale = Object().WorldScale().x;
    return &other != this && (listensTo & LayerBit(other.Object().Layer())) &&
           other.Touches(Object().Position(), halfSize * scale, radius * scale);
  }

  std::function<void(Thing&, Thing&, bool)> onEvent;
  Collider* collider = nullptr;
  Vec2 halfSize{0};
  float radius = 0;
  LayerMask listensTo = 0;
  /// Numbers this spell of being switched on; 0 while it is off.
  int spell = 0;
};

/// Plays a random scene, and holds each step's events against a test of every pair.
class TriggerTest : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  using SpellPair = std::pair<int, int>;
  using Event = std::pair<SpellPair, bool>;

  // Range leaves out its end, hence the + 1: Eighths(-64, 64) gives -8 to 8 with both ends
  // possible.
  float Eighths(int min, int max) { return static_cast<float>(m_random.Range(min, max + 1)) / 8; }
  bool OneIn(int count) { return m_random.Range(0, count) == 0; }
  /// Some lie a whole turn of the grid away, where they share cells with the others.
  Vec2 Somewhere() { return {Eighths(-64, 64) + (OneIn(10) ? 192.F : 0.F), Eighths(-64, 64)}; }

  void Spawn() {
    SceneObject& object = (OneIn(3) ? m_raft : Scenes::Active()).AddChild("Thing");
    object.SetLayer(m_random.Range(0, 3));
    object.SetLocalPosition(Somewhere());
    auto& thing = object.Add<Thing>();
    thing.onEvent = [this](Thing& listener, Thing& other, bool enters) { OnEvent(listener, other, enters); };
    if (OneIn(4)) {
      thing.halfSize = {Eighths(1, 30), Eighths(1, 8)};
      thing.collider = &object.Add<BoxCollider>(thing.halfSize * 2.F);
    } else {
      thing.radius = Eighths(1, 10);
      thing.collider = &object.Add<CircleCollider>(thing.radius);
    }
    // Things lie on layers 0 to 2, and the masks 1 to 7 are all the ways to listen to at least one
    // of them. About half the things listen to nothing and can only be sensed.
    thing.listensTo = OneIn(2) ? m_random.Range(1, 8) : 0;
    thing.collider->ListenTo(thing.listensTo);
    NoteSwitch(thing);
    m_things.emplace_back(thing);
  }

  // Call it after whatever may switch the collider on or off. It does nothing if the spell already
  // agrees; otherwise the old number dies, or a fresh one is given out. Numbers are not reused, so
  // a larger one means switched on later.
  void NoteSwitch(Thing& thing) {
    if (thing.collider->IsRunning() == (thing.spell != 0)) return;
    m_liveSpells.erase(thing.spell);
    thing.spell = thing.spell == 0 ? ++m_lastSpell : 0;
    if (thing.spell != 0) m_liveSpells.insert(thing.spell);
  }

  void Toggle(Thing& thing) {
    thing.collider->SetEnabled(!thing.collider->IsEnabled());
    NoteSwitch(thing);
  }

  void Resize(Thing& thing) {
    // Boxes keep their size, so for them this changes nothing.
    if (auto* circle = dynamic_cast<CircleCollider*>(thing.collider)) {
      thing.radius = Eighths(1, 10);
      circle->SetRadius(thing.radius);
    }
  }

  void Disturb(Thing& thing) {
    SceneObject& object = thing.Object();
    switch (m_random.Range(0, 12)) {
      case 0: Toggle(thing); break;
      // For a collider that is on, this ends one spell and begins another before the engine takes
      // a step: its old overlaps end without an exit event, and those it still has must be entered
      // anew.
      case 1: Toggle(thing), Toggle(thing); break;
      case 2: object.SetActive(!object.IsActive()), NoteSwitch(thing); break;
      // No switch is noted, because the thing stays live and takes part until the end of the
      // frame.
      case 3: object.Destroy(); break;
      case 4: object.SetLocalScale(Eighths(4, 16)); break;
      case 5: object.SetLocalPosition(Somewhere()); break;
      case 6: object.SetParent(OneIn(2) ? m_raft : Scenes::Active(), Keep::LocalPlace); break;
      case 7: object.SetLayer(m_random.Range(0, 3)); break;
      case 8: Resize(thing); break;
      default: object.SetLocalPosition(object.LocalPosition() + Vec2(Eighths(-4, 4), Eighths(-4, 4)));
    }
  }

  bool IsLive(SpellPair pair) const { return m_liveSpells.contains(pair.first) && m_liveSpells.contains(pair.second); }

  /// Drops the expected events that a callback has silenced by switching a collider off.
  void SkipSilenced() {
    std::erase_if(m_expected, [this](const Event& event) { return !IsLive(event.first); });
  }

  void OnEvent(Thing& listener, Thing& other, bool enters) {
    ++m_eventCount;
    // An earlier callback may have switched off a collider that later events were about, so those
    // go before the head of the queue is compared.
    SkipSilenced();
    ASSERT_FALSE(m_expected.empty());
    ASSERT_EQ(Event({listener.spell, other.spell}, enters), *m_expected.begin());
    m_expected.erase(m_expected.begin());
    // Switching something off here silences events still to come in this frame. Moves and new
    // sizes do not touch the queue, so they count only from the next step on.
    if (OneIn(4)) Disturb(OneIn(2) ? listener : other);
    if (OneIn(20) && m_things.Count() < kThings + 10) Spawn();
  }

  void ExpectTheChangesOfOverlap() {
    std::set<SpellPair> overlaps;
    for (const Handle<Thing>& a : m_things) {
      for (const Handle<Thing>& b : m_things) {
        if (a->spell != 0 && b->spell != 0 && a->Senses(*b)) overlaps.emplace(a->spell, b->spell);
      }
    }
    for (const SpellPair& pair : overlaps) {
      // A pair found in the old set has lasted and needs no event; erasing it leaves there only
      // what has ended. With (1,2) and (3,4) before and (1,2) and (5,2) now, the queue gets an
      // exit for (3,4) and then an enter for (5,2).
      if (m_overlaps.erase(pair) == 0) m_expected.emplace(pair, true);
    }
    for (const SpellPair& ended : m_overlaps) m_expected.emplace(ended, false);
    m_overlaps = overlaps;
  }

  void CheckAQuery() {
    const Vec2 center = Somewhere();
    // The occasional radius of 300 spans more than a whole turn of the grid, so the same cells
    // come up repeatedly, and still each collider may be found only once.
    const float radius = OneIn(10) ? 300 : Eighths(1, 40);
    const LayerMask layers = m_random.Range(1, 8);
    std::vector<Collider*> expected;
    for (const Handle<Thing>& thing : m_things) {
      const bool onLayers = (layers & LayerBit(thing->Object().Layer())) != 0;
      if (thing->spell != 0 && onLayers && thing->Touches(center, Vec2(0), radius)) expected.push_back(thing->collider);
    }
    std::vector<Collider*> found;
    // Asked after the disturbances and before the frame, so a query must already see colliders
    // where they now are.
    OverlapCircle(center, radius, layers, found);
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected));
  }

  void ForgetTheDestroyed() {
    // Rebuilt from the survivors, so the numbers of destroyed things are no longer live. Their
    // overlaps are still queued as ended in the next step, but are then dropped as silenced.
    m_liveSpells.clear();
    std::erase_if(m_things, [](const Handle<Thing>& thing) { return !thing; });
    for (const Handle<Thing>& thing : m_things) {
      if (thing->spell != 0) m_liveSpells.insert(thing->spell);
    }
  }

  static constexpr int kThings = 100;
  RandomGenerator m_random{GetParam()};
  SceneObject& m_raft = Scenes::NewObject("Raft");
  List<Handle<Thing>> m_things;
  std::set<int> m_liveSpells;
  // Pairs of listener and other as of the last step, from which the next one works out its
  // changes.
  std::set<SpellPair> m_overlaps;
  /// In the order in which they must come: by listener, then by the other, oldest spell first.
  std::set<Event> m_expected;
  int m_lastSpell = 0;
  int m_eventCount = 0;
};

/// Runs after the triggers and before anything is destroyed.
class AfterTriggers : public Component {
 public:
  void Update() override { check(); }
  Action check;
};

}  // namespace

TEST_P(TriggerTest, EventsEqualABruteForceCheck) {
  // OnEvent clears silenced events only when another event arrives, so those silenced by the last
  // callback of a frame are dropped here.
  Scenes::NewObject("Judge").Add<AfterTriggers>().check = [this] { SkipSilenced(); };
  for (int step = 0; step < 300 && !HasFailure(); ++step) {
    while (m_things.Count() < kThings) Spawn();
    for (int i = 0; i < 10; ++i) Disturb(*m_things[m_random.Range(0, m_things.Count())]);
    if (OneIn(3)) m_raft.SetLocalPosition({Eighths(-8, 8), Eighths(-8, 8)});
    if (OneIn(6)) m_raft.SetLocalScale(OneIn(2) ? 1.F : 2.F);
    if (OneIn(2)) CheckAQuery();

    // Must come after every change of this step and right before the frame, since the engine
    // judges the scene as it stands then.
    ExpectTheChangesOfOverlap();
    RunFrames();
    EXPECT_THAT(m_expected, testing::IsEmpty()) << "step " << step;
    ForgetTheDestroyed();
  }
  // Guards against a run that passes because hardly anything ever touched.
  EXPECT_GT(m_eventCount, 500);
}

// The end is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, TriggerTest, testing::Range(1, 5));

namespace {

class Mouth : public Component {
 public:
  void OnTriggerEnter(Collider& /*other*/) override { ++bites; }
  int bites = 0;
};

}  // namespace

using ColliderTest = EngineTest;

TEST_F(ColliderTest, AnObjectRefusesASecondLiveColliderAndKeepsTheFirstWorking) {
  Scenes::NewObject("Food").Add<CircleCollider>(0.5F);
  SceneObject& head = Scenes::NewObject("Head");
  head.SetLocalPosition({5, 0});
  auto& mouth = head.Add<Mouth>();
  head.Add<CircleCollider>(0.5F).ListenTo(LayerBit(0));
  head.Add<CircleCollider>(1.F);
  // The refusal is reported as an error and does not throw, so the test can go on to show that the
  // first collider still bites, and only once.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Head has a collider already")));

  head.SetLocalPosition({0.5F, 0});
  RunFrames();
  EXPECT_EQ(mouth.bites, 1);
}

TEST_F(ColliderTest, AColliderThatGrowsWhereItStandsTouchesWhatItNowReaches) {
  // In neighbouring cells: the listener's search must widen to the food's new reach.
  SceneObject& food = Scenes::NewObject("Food");
  food.SetLocalPosition({1.25F, 0});
  auto& foodCollider = food.Add<CircleCollider>(0.125F);
  SceneObject& head = Scenes::NewObject("Head");
  head.SetLayer(1);
  head.SetLocalPosition({2.25F, 0});
  auto& mouth = head.Add<Mouth>();
  head.Add<CircleCollider>(0.125F).ListenTo(LayerBit(0));
  RunFrames();
  EXPECT_EQ(mouth.bites, 0);

  // The centres are 1 apart. The reach grows from 0.25 to 1.125 though neither object moves, so
  // the new radius alone has to bring the pair to notice.
  foodCollider.SetRadius(1);
  RunFrames();
  EXPECT_EQ(mouth.bites, 1);
}
