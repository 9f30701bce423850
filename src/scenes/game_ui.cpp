#include "scenes/game_ui.h"

#include "engine/app/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "scenes/sorting_orders.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

/// Columns count inward from that side, rows downward. The rows keep to their share of the height, as the rest of the
/// home page does, so that a taller screen spreads them out rather than leaving bands above and below.
Place SidePlace(Vec2 side, int column, int row) {
  constexpr Vec2 kFirst{46, 216};
  constexpr Vec2 kPitch{200, -236};
  const Vec2 offset = kFirst + kPitch * Vec2(column, row);
  const Vec2 anchor{side.x, 0.5F + offset.y / Screen::kAuthoredSize.y};
  return {.anchorMin = anchor,
          .anchorMax = anchor,
          .pivot = side,
          .position = {side == Anchor::kLeft ? offset.x : -offset.x, 0},
          .sizeDelta = kEntrySize};
}

/// Lets the entries grow a little on a screen taller than 16:9, into the height that their rows spread over.
class EntryScale final : public LayoutController {
 public:
  static constexpr float kLargest = 1.12F;

  List<SceneObject*> entries;

  void ApplyLayout() override {
    const float scale = std::clamp(Screen::Size().y / Screen::kAuthoredSize.y, 1.F, kLargest);
    for (SceneObject* entry : entries) entry->SetLocalScale(scale);
  }
};

class HidesTheHud final : public Component {
 public:
  explicit HidesTheHud(CanvasGroup& hud) : m_hud(hud) {}

  void OnEnable() override { Show(false); }
  void OnDisable() override { Show(true); }

 private:
  void Show(bool shown) {
    m_hud->SetAlpha(shown ? 1 : 0);
    m_hud->SetBlocksRaycasts(shown);
  }

  Handle<CanvasGroup> m_hud;
};

struct EntryPlace {
  const char* name;
  Place place;
};

/// In the order of `HubEntry`. Those that come and go take the inner columns, where they leave no hole.
List<EntryPlace> EntryPlaces() {
  return {
      {"SignInEntry", SidePlace(Anchor::kLeft, 0, 0)},         {"SpinEntry", SidePlace(Anchor::kLeft, 0, 1)},
      {"SlotsEntry", SidePlace(Anchor::kLeft, 0, 2)},          {"ChestEntry", SidePlace(Anchor::kLeft, 1, 1)},
      {"NewcomerEntry", SidePlace(Anchor::kRight, 1, 1)},      {"BonusEntry", SidePlace(Anchor::kLeft, 1, 0)},
      {"ChallengeEntry", SidePlace(Anchor::kLeft, 1, 2)},      {"ShopEntry", GameUI::BottomRowPlace(-390, Vec2(170))},
      {"ClosetEntry", GameUI::BottomRowPlace(390, Vec2(170))}, {"LeagueEntry", SidePlace(Anchor::kRight, 0, 0)},
      {"RoomEntry", SidePlace(Anchor::kRight, 0, 2)},          {"AwardsEntry", SidePlace(Anchor::kRight, 0, 1)},
      {"RaceEntry", SidePlace(Anchor::kRight, 1, 0)},
  };
}

}  // namespace

// Braces, so that the hosts are made first and a panel can hide its root before anything under it wakes.
GameUI::GameUI(SceneObject& scene)
    : GameUI{scene, scene.AddChild("Hosts"), AddCanvas(scene, "Pages", SortingOrder::kPages).Object()} {}

GameUI::GameUI(SceneObject& scene, SceneObject& hosts, SceneObject& pages)
    : homePage(AddRect(pages, "Home")),
      modePicker(Hidden(AddRect(pages, "Modes"))),
      gamePage(Hidden(AddRect(pages, "Match"))),
      raceModeCard(AddRect(modePicker, "Race")),
      popups(AddCanvas(scene, "Popups", SortingOrder::kPopups).Object()),
      overlay(AddCanvas(scene, "Overlay", SortingOrder::kTips).Object()),
      m_hosts(hosts) {
  Backdrop(homePage);
  for (const EntryPlace& entry : EntryPlaces()) m_entrySlots.push_back(&AddRect(homePage, entry.name, entry.place));
  homePage.Add<EntryScale>().entries = m_entrySlots;
}

// On a taller screen the row keeps nearer to the snake than to the bottom edge.
Place GameUI::BottomRowPlace(float x, Vec2 size) {
  return {.anchorMin = {0.5F, 0.3F}, .anchorMax = {0.5F, 0.3F}, .position = {x, -160}, .sizeDelta = size};
}

void GameUI::HideHudWhileShown(SceneObject& panel) { panel.Add<HidesTheHud>(gamePage.FindOrAdd<CanvasGroup>()); }

void GameUI::AddCoinTarget(SceneObject& icon, CounterLayer layer) { m_coinTargets.push_back({&icon, layer}); }
void GameUI::AddRaceCoinTarget(SceneObject& icon, CounterLayer layer) { m_raceCoinTargets.push_back({&icon, layer}); }

List<Handle<SceneObject>> GameUI::TopmostFirst(List<Target> targets) {
  std::ranges::stable_sort(targets, std::greater(), &Target::layer);
  List<Handle<SceneObject>> icons;
  for (const Target& target : targets) icons.emplace_back(target.icon);
  return icons;
}
