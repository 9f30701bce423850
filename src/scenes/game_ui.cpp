#include "scenes/game_ui.h"

#include "engine/ui/canvas.h"
#include "scenes/sorting_orders.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

struct EntryPlace {
  const char* name;
  Vec2 side;
  /// Columns count inward from that side, rows downward.
  int column;
  int row;
};

/// In the order of `HubEntry`.
constexpr EntryPlace kEntryPlaces[] = {
    {"SignInEntry", Anchor::kLeft, 0, 0},    {"SpinEntry", Anchor::kLeft, 0, 1},
    {"SlotsEntry", Anchor::kLeft, 0, 2},     {"ChestEntry", Anchor::kLeft, 0, 3},
    {"NewcomerEntry", Anchor::kLeft, 1, 2},  {"BonusEntry", Anchor::kLeft, 1, 0},
    {"ChallengeEntry", Anchor::kLeft, 1, 1}, {"ShopEntry", Anchor::kRight, 0, 0},
    {"ClosetEntry", Anchor::kRight, 0, 1},   {"LeagueEntry", Anchor::kRight, 0, 2},
    {"RoomEntry", Anchor::kRight, 0, 3},     {"AwardsEntry", Anchor::kRight, 1, 0},
    {"RaceEntry", Anchor::kRight, 1, 1},
};

Place PlaceOf(const EntryPlace& entry) {
  constexpr Vec2 kFirst{52, 250};
  constexpr Vec2 kPitch{196, -212};
  const Vec2 offset = kFirst + kPitch * Vec2(entry.column, entry.row);
  return At(entry.side, {entry.side == Anchor::kLeft ? offset.x : -offset.x, offset.y}, kEntrySize);
}

}  // namespace

// Braces, so that the hosts are made first and a panel can hide its root before anything under it wakes.
GameUI::GameUI(SceneObject& scene)
    : GameUI{scene, scene.AddChild("Hosts"), AddCanvas(scene, "Pages", SortingOrder::kPages).Object()} {}

GameUI::GameUI(SceneObject& scene, SceneObject& hosts, SceneObject& pages)
    : homePage(AddRect(pages, "Home")),
      modePicker(Hidden(AddRect(pages, "Modes"))),
      gamePage(Hidden(AddRect(pages, "Match"))),
      popups(AddCanvas(scene, "Popups", SortingOrder::kPopups).Object()),
      overlay(AddCanvas(scene, "Overlay", SortingOrder::kTips).Object()),
      m_hosts(hosts) {
  Backdrop(homePage);
  for (const EntryPlace& entry : kEntryPlaces) m_entrySlots.push_back(&AddRect(homePage, entry.name, PlaceOf(entry)));
}

void GameUI::AddCoinTarget(SceneObject& icon, CounterLayer layer) { m_coinTargets.push_back({&icon, layer}); }
void GameUI::AddRaceCoinTarget(SceneObject& icon, CounterLayer layer) { m_raceCoinTargets.push_back({&icon, layer}); }

List<Handle<SceneObject>> GameUI::TopmostFirst(List<Target> targets) {
  std::ranges::stable_sort(targets, std::greater(), &Target::layer);
  List<Handle<SceneObject>> icons;
  for (const Target& target : targets) icons.emplace_back(target.icon);
  return icons;
}
