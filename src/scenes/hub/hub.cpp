/*
 * Builds the home page and hands its widgets to the components that run them. BuildHub adds the
 * hosts first, then passes UIStartMenu and SkinCarousel to the helpers, which fill in their
 * handles as each piece is made. The entry slots may already hold something by then: the league's
 * entry is looked up in its slot rather than built here. Naming the entries therefore follows
 * BuildEntries, and the unlock popup, which searches the slots through UnlockedLook, comes near
 * the end.
 */
#include "engine/ui/slider.h"
#include "home/hub/skin_carousel.h"
#include "home/hub/ui_start_menu.h"
#include "scenes/game_ui.h"
#include "scenes/hub/hub_parts.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

// Shared by the glow, the shadow, the preview and the arrows, so the whole group moves together.
constexpr float kSnakeY = -10;
constexpr float kSnakeReach = 1.7F;
constexpr Vec2 kSnakeSize{830, 262};

// The avatar is 132 wide and the plate starts 60 in, so the avatar covers the plate's first 72
// units. The level text at 92 and the bar at 88 start just clear of it.
void BuildHeader(GameUI& ui, UIStartMenu& hub) {
  Button& profile = BareButton(ui.homePage, "Profile", "", At(Anchor::kTopLeft, {kMargin, -kMargin + 6}, {470, 132}));
  SceneObject& plate = Plate(profile.Object(), "Plate", Fill({60, 12, 0, 12}));
  hub.m_informationBtn = profile;
  hub.m_levelText = Label(plate, "Level", "", Outlined(kNormal).Left(), At(Anchor::kTopLeft, {92, -6}, {290, 56}));
  hub.m_expSlider = Bar(plate, "Experience", Hue::Green, At(Anchor::kBottomLeft, {88, 14}, {300, 34}));
  hub.m_avatarImg = Picture(profile.Object(), "Avatar", "", At(Anchor::kLeft, {0, 0}, {132, 132}));
  CoinCounter(ui, ui.homePage, CounterLayer::Page);
}

// The logo's distance from the page's centre is 0.14 of the page height plus 125: about 276 on a
// page 1080 high, and 321 on one 1400 high.
void BuildLogo(SceneObject& page) {
  // On a taller screen it keeps to the snake rather than to the top edge.
  SceneObject& logo =
      Picture(page, "Logo", "Kit/logo",
              {.anchorMin = {0.5F, 0.64F}, .anchorMax = {0.5F, 0.64F}, .position = {0, 125}, .sizeDelta = {830, 222}})
          .Object();
  Bob(logo, 6);
}

// `side` is -1 or 1 and does two jobs: it picks the side of the snake, at x -474 or 474, and as
// the x scale it mirrors the one arrow sprite.
Button& SkinArrow(SceneObject& page, std::string name, float side) {
  const Place place = Centered({side * 474, kSnakeY}, kIconButtonSize);
  Button& arrow = BareButton(page, std::move(name), "GameUI_StartMenu/startmenu_arrow", place);
  arrow.Object().SetLocalScale({side, 1});
  return arrow;
}

void BuildSnake(GameUI& ui, UIStartMenu& hub, SkinCarousel& skins) {
  SceneObject& page = ui.homePage;
  Box(page, "Glow", "Kit/glow", Centered({0, kSnakeY}, {1300, 800}), ShadesOf(Hue::Blue).light.WithAlpha(0.5F));
  Box(page, "Shadow", "Kit/shadow", Centered({0, kSnakeY - 175}, {900, 130}));
  Button& snake = BareButton(page, "Snake", "", Centered({0, kSnakeY}, {760, 320}));
  hub.m_openWardrobeBtn = snake;
  skins.m_snakeIdle = SkinPreview(snake.Object(), "Preview", Sized(kSnakeSize), true, kSnakeReach);
  skins.m_leftBtn = SkinArrow(page, "PreviousSkin", -1);
  skins.m_rightBtn = SkinArrow(page, "NextSkin", 1);
}

void BuildEntries(GameUI& ui, UIStartMenu& hub) {
  const ButtonParts play = TextButton(ui.homePage, "Play", "PLAY", Hue::Green, GameUI::BottomRowPlace(0, {520, 180}));
  play.label->SetFontSize(kTitle + 28);
  Pulse(play.Object(), 0.025F);
  hub.m_toBattleBtn = play;
  hub.m_shopBtn = EntryButton(ui.EntrySlot(HubEntry::Shop), "Shop", "Icons/feature_shop", "Shop", Fill());
  hub.m_shopBtn->Object().SetAsFirstSibling();  // Under the red dot that the shop has put there.
  hub.m_wardrobeBtn = EntryButton(ui.EntrySlot(HubEntry::Closet), "Closet", "Icons/feature_closet", "Closet", Fill());
  // The league builds its own entry, which wears the tier's badge.
  hub.m_rankBtn = ui.EntrySlot(HubEntry::League).FindInChildren<UILockButton>(Search::IncludeInactive);
  hub.m_achievementBtn = LockedEntry(ui.EntrySlot(HubEntry::Awards), "Awards", "Icons/feature_achievements", "Awards");
  hub.m_achievementRedDot = RedDot(*hub.m_achievementBtn->unlockButton);
}

/// What a feature hides of its entry when it ends: the lock button, or a plain entry's button.
SceneObject* ShownEntry(const GameUI& ui, HubEntry entry) {
  const SceneObject& slot = ui.EntrySlot(entry);
  if (auto* gate = slot.FindInChildren<UILockButton>(Search::IncludeInactive)) return &gate->Object();
  // A plain entry is found as the first child, so it has to stay at index 0. BuildEntries moves
  // the shop's button there; otherwise the shop's red dot would be taken for the entry.
  return slot.ChildCount() > 0 ? &slot.Child(0) : nullptr;
}

/// Entries are named while they are shown, locked or not.
void NameReportedEntries(const GameUI& ui, UIStartMenu& hub) {
  constexpr std::pair<HubEntry, const char*> kNames[] = {
      {HubEntry::Shop, "Shop"},           {HubEntry::League, "Rank"},       {HubEntry::Awards, "Achievement"},
      {HubEntry::SignIn, "Sign"},         {HubEntry::Spin, "LuckySpin"},    {HubEntry::Slots, "Slots"},
      {HubEntry::Chest, "FreeBox"},       {HubEntry::Newcomer, "Newcomer"}, {HubEntry::Bonus, "ScoreBonus"},
      {HubEntry::Challenge, "Challenge"}, {HubEntry::Race, "Zoo"},          {HubEntry::Room, "Room"},
  };
  for (const auto& [entry, name] : kNames) {
    // Empty slots are skipped, so the list can be shorter than the table and an index into one is
    // no index into the other.
    if (SceneObject* shown = ShownEntry(ui, entry)) hub.m_EnterBtns.push_back({name, shown});
  }
}

}  // namespace

// Goes one step further than ShownEntry: for an entry with a lock it gives the `unlockButton`
// inside, and for a plain one, such as the shop, the button itself.
SceneObject* UnlockedLook(const GameUI& ui, HubEntry entry) {
  SceneObject* shown = ShownEntry(ui, entry);
  const auto* gate = shown ? shown->Find<UILockButton>() : nullptr;
  return gate ? &*gate->unlockButton : shown;
}

void BuildHub(GameUI& ui) {
  // The hub calls on its parts as it starts, so they start first.
  const ModeParts modes = BuildModePicker(ui);
  auto& skins = ui.AddHost<SkinCarousel>();
  auto& hub = ui.AddHost<UIStartMenu>();
  hub.m_startMenu = ui.homePage;
  hub.m_gamePage = ui.gamePage;
  hub.m_picker = modes.picker;
  hub.m_locks = modes.locks;
  hub.m_launcher = modes.launcher;
  hub.m_skins = skins;

  // The glow is 1300 by 800, so the snake goes in before the logo and the header, which then draw
  // over it.
  BuildSnake(ui, hub, skins);
  BuildLogo(ui.homePage);
  BuildHeader(ui, hub);
  BuildEntries(ui, hub);
  NameReportedEntries(ui, hub);
  BuildSettings(ui);
  BuildWelcome(ui);
  BuildProfile(ui);
  BuildUnlockPopup(ui);
  // Read last, once the profile and the unlock popup have added their panels.
  hub.m_panels = ui.PanelRoots();
}
