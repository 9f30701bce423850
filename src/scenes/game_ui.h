#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

/// The ways into the features, around the snake on the home page.
enum class HubEntry {
  SignIn,
  Spin,
  Slots,
  Chest,
  Newcomer,
  Bonus,
  Challenge,
  Shop,
  Closet,
  League,
  Room,
  Awards,
  Race
};

/// Where a coin counter lies. Of those on screen, rewards fly to the one listed last here.
enum class CounterLayer { Page, Panel, Shop };

/// The frame of the "GameUI" scene while it is being built: the places that its screens go.
class GameUI {
 public:
  explicit GameUI(SceneObject& scene);

  /// The hub's three pages. Only the home page starts active.
  SceneObject& homePage;
  SceneObject& modePicker;
  SceneObject& gamePage;
  /// The picker's card of the Zoo Race, which the race's panel switches too.
  SceneObject& raceModeCard;
  /// The parent of the panels' roots. Whatever is active here counts as an open panel.
  SceneObject& popups;
  /// Above every panel, for tips and the like.
  SceneObject& overlay;

  /// A component on an object of its own that is always active. Components start in the order of these calls.
  template <class T>
  T& AddHost() {
    return m_hosts.AddChild(TypeName(typeid(T))).Add<T>();
  }

  /// The same for a panel whose `root` lies under `popups`. While it is open, the hub's entries do nothing.
  template <class T>
  T& AddPanel(SceneObject& root) {
    T& panel = AddHost<T>();
    panel.m_uiRoot = root;
    m_panelRoots.emplace_back(root);
    return panel;
  }

  /// Fades the match's HUD out while `panel` is shown, for a panel that lies over the HUD's boards, which would read
  /// through its dimmer.
  void HideHudWhileShown(SceneObject& panel);

  /// The place on the home page for a feature's entry.
  SceneObject& EntrySlot(HubEntry entry) const { return *m_entrySlots[static_cast<int>(entry)]; }
  /// A place in the row below the snake, `x` from its middle.
  static Place BottomRowPlace(float x, Vec2 size);

  /// Names an icon that earned items, or earned race coins, fly to while it is on screen.
  void AddCoinTarget(SceneObject& icon, CounterLayer layer);
  void AddRaceCoinTarget(SceneObject& icon, CounterLayer layer);

  // What the screens built so far have added.
  const List<Handle<SceneObject>>& PanelRoots() const { return m_panelRoots; }
  List<Handle<SceneObject>> CoinTargets() const { return TopmostFirst(m_coinTargets); }
  List<Handle<SceneObject>> RaceCoinTargets() const { return TopmostFirst(m_raceCoinTargets); }

 private:
  struct Target {
    SceneObject* icon;
    CounterLayer layer;
  };

  GameUI(SceneObject& scene, SceneObject& hosts, SceneObject& pages);
  static List<Handle<SceneObject>> TopmostFirst(List<Target> targets);

  SceneObject& m_hosts;
  List<SceneObject*> m_entrySlots;
  List<Handle<SceneObject>> m_panelRoots;
  List<Target> m_coinTargets;
  List<Target> m_raceCoinTargets;
};
