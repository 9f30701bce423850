/*
 * Builds the panel that announces a new feature, and lists the home page icons that its flying
 * icon can land on. The icons are looked up once, while building, so the entries have to be in
 * their slots by then. The panel holds two pictures of one size at one centre: one within the
 * content, and one outside it for the flight.
 */
#include "framework/game_consts.h"
#include "home/hub/ui_system_unlock.h"
#include "scenes/hub/hub_parts.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

// The names do not always match: SystemUnlockChallenge leads to the Awards entry, and
// SystemUnlockStarterChallenge to Challenge. A feature without a row gets no landing place.
constexpr std::pair<int, HubEntry> kFeatureEntries[] = {
    {GameConsts::SystemUnlockNewcomerPackage, HubEntry::Newcomer},
    {GameConsts::SystemUnlockScoreBonus, HubEntry::Bonus},
    {GameConsts::SystemUnlockChallenge, HubEntry::Awards},
    {GameConsts::SystemUnlockRanking, HubEntry::League},
    {GameConsts::SystemUnlockFreeBox, HubEntry::Chest},
    {GameConsts::SystemUnlockSlot, HubEntry::Slots},
    {GameConsts::SystemUnlockLuckyspin, HubEntry::Spin},
    {GameConsts::SystemUnlockSign, HubEntry::SignIn},
    {GameConsts::SystemUnlockStarterChallenge, HubEntry::Challenge},
    {GameConsts::SystemUnlockZoo, HubEntry::Race},
};

constexpr Vec2 kIconCentre{0, 60};
constexpr Vec2 kIconSize{340, 340};

// An entry is left out when its slot is empty or nothing below it is called "Icon", so renaming
// that child drops the feature silently. Match the results by feature, not by position.
List<SystemUnlockInfo> LandingPlaces(const GameUI& ui) {
  List<SystemUnlockInfo> places;
  for (const auto& [feature, entry] : kFeatureEntries) {
    const SceneObject* look = UnlockedLook(ui, entry);
    if (const SceneObject* icon = look ? look->FindBelow("Icon") : nullptr) {
      places.push_back({icon->Get<Image>(), feature});
    }
  }
  return places;
}

void BuildSparkles(SceneObject& content) {
  constexpr Vec2 kOffsets[] = {{-300, 130}, {280, 170}, {-240, -110}, {330, -60}};
  for (const Vec2 offset : kOffsets) {
    const Vec2 size(offset.y > 0 ? 84 : 56);
    // Sparkles above the centre are 84 wide and those below 56. The pulse runs from -0.25 at x
    // -300 to 0.275 at x 330, so no two are alike.
    Pulse(Picture(content, "Sparkle", "Kit/sparkle", Centered(kIconCentre + offset, size)).Object(), offset.x / 1200);
  }
}

}  // namespace

void BuildUnlockPopup(GameUI& ui) {
  SceneObject& root = PanelRoot(ui.popups, "FeatureUnlock");
  // Nothing can be tapped while the icon flies.
  root.Add<HitArea>();
  auto& popup = ui.AddPanel<UISystemUnlock>(root);
  popup.BgMask = Dimmer(root);
  // Opaque, since no panel hides the home page, and the first one can come over the welcome, whose words would show
  // through the rays.
  popup.BgMask->SetAlpha(1);

  SceneObject& content = PopIn(AddRect(root, "Content", Sized({1400, 840})));
  popup.contains = content;
  Box(content, "Glow", "Kit/glow", Centered(kIconCentre, {1000, 1000}), ShadesOf(Hue::Gold).body);
  Shine(content, Centered(kIconCentre, {900, 900}));
  BuildSparkles(content);
  TitleRibbon(content, "NEW FEATURE!", 800);
  popup.imageIcon = Picture(content, "Icon", "", Centered(kIconCentre, kIconSize));
  Pulse(popup.imageIcon->Object());
  popup.m_unlockText = Label(content, "Description", "", Outlined(kLarge), Centered({0, -215}, {1400, 90}));
  popup.m_continueBtn =
      TextButton(content, "Continue", "Continue", Hue::Green, At(Anchor::kBottom, {0, 0}, kWideButtonSize));

  // Hung on the root, so that hiding or scaling the content leaves it alone, and added last, so
  // that it draws on top.
  popup.flyIcon = Picture(AddRect(root, "Flight", Centered(kIconCentre, kIconSize)), "Icon", "", Sized(kIconSize));
  popup.unlockSystem = LandingPlaces(ui);
}
