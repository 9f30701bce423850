#include "data/mode_tables.h"
#include "scenes/build_part.h"
#include "scenes/hub/hub_parts.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

struct ModeLook {
  GameMode mode;
  const char* name;
  /// The end of its sprites' names.
  const char* art;
  const char* blurb;
};

constexpr ModeLook kModes[] = {
    {GameMode::Infinity, "Endless", "endless", "Eat, grow and last as long as you can."},
    {GameMode::Time, "Time", "time", "Score all you can before time is up."},
    {GameMode::Team, "Team", "team", "Three teams, one arena. Lead yours!"},
    {GameMode::Speed, "Speed", "speed", "Faster snakes, bigger scores."},
    {GameMode::Ranking, "Ranking", "ranking", "Outlast them all in a shrinking zone."},
    {GameMode::Activity, "Race", "race", "Grab race coins to win rare skins."},
};

constexpr Vec2 kCardSize{596, 418};
constexpr float kBannerHeight = 256;
constexpr float kButtonHeight = 112;
constexpr float kCardPadding = 26;

void BuildBanner(SceneObject& card, const ModeLook& look, const LEVEL_TYPE_DATA& row) {
  SceneObject& banner = Box(card, "Banner", fmt::format("Modes/{}", look.art), TopBand(0, kBannerHeight)).Object();
  Picture(banner, "Icon", fmt::format("Icons/mode_{}", look.art), At(Anchor::kLeft, {18, -2}, {224, 224}));
  Label(banner, "Name", row.NAME, Outlined(kLarge).Left(), At(Anchor::kTopLeft, {254, -40}, {322, 72}));
  Label(banner, "Blurb", look.blurb, Plain(kSmall - 2).Aligned(Anchor::kTopLeft).Wrapped(),
        At(Anchor::kTopLeft, {256, -118}, {304, 126}));
}

Place FooterPlace(Vec2 corner, float width) {
  return At(corner, {corner == Anchor::kBottomLeft ? kCardPadding : -kCardPadding, 32}, {width, kButtonHeight});
}

ButtonParts SecondButton(SceneObject& card, GameMode mode, const LEVEL_TYPE_DATA& row) {
  const Place place = FooterPlace(Anchor::kBottomLeft, 318);
  if (mode == GameMode::Ranking) {
    return IconTextButton(card, "Details", "Icons/feature_league", "League", Hue::Blue, place);
  }
  const auto bonusButton = [&](std::string text, std::string_view art) {
    const ButtonParts button = VideoButton(card, "Bonus", std::move(text), place);
    button.label->SetFontSize(kSmall + 2);
    Wiggle(Picture(button.Object(), "Gift", art, At(Anchor::kTopRight, {16, 24}, {68, 68})).Object());
    return button;
  };
  if (mode == GameMode::Time) return bonusButton(fmt::format("+{} sec", row.AD_ADDTIME), "Icons/bonus_time");
  if (mode == GameMode::Speed) return bonusButton("Wide view", "Icons/bonus_view");
  return bonusButton("Big start", "Icons/bonus_big");
}

/// Shades the card, and puts the level that opens it in place of the buttons.
ModeLocks::Entry BuildLock(SceneObject& card, GameMode mode) {
  Image& shade = Box(card, "Lock", "Modes/shade");
  shade.SetRaycastTarget(true);
  SceneObject& footer = AddRect(shade.Object(), "Footer", BottomBand(28, kButtonHeight + 8));
  Picture(footer, "Icon", "Icons/lock", Centered({-190, 0}, {92, 92}));
  Label(footer, "Hint", "Unlocks at", Plain(kNormal).Right(), Centered({-20, 0}, {230, 70}));
  Text& level = Label(footer, "Level", "", Golden(kLarge).Left(), Centered({184, 0}, {150, 80}));
  return {mode, card, shade.Object(), level};
}

void BuildCard(SceneObject& card, const ModeLook& look, const ModeParts& parts) {
  const LEVEL_TYPE_DATA& row = DICT_LEVEL_TYPE::Para()[ModeRowId(look.mode)];
  card.Rect().Set(Sized(kCardSize));
  Box(card, "Panel", "Kit/panel");
  BuildBanner(card, look, row);
  const ButtonParts second = SecondButton(card, look.mode, row);
  const ButtonParts play = TextButton(card, "Play", "PLAY", Hue::Green, FooterPlace(Anchor::kBottomRight, 208));
  parts.picker.m_entries.push_back({look.mode, play, second});
  parts.locks.m_entries.push_back(BuildLock(card, look.mode));
  PopIn(card, 0.04F * static_cast<float>(look.mode));
}

}  // namespace

ModeParts BuildModePicker(GameUI& ui) {
  const ModeParts parts{ui.AddHost<ModeLauncher>(), ui.AddHost<ModePicker>(), ui.AddHost<ModeLocks>()};
  const PageParts page = PageOn(ui.modePicker, "CHOOSE A MODE");
  parts.picker.m_modeSelection = page.root;
  parts.picker.m_modeSelectionCloseBtn = page.back;
  parts.picker.m_launcher = parts.launcher;

  SceneObject& cards = Grid(page.body, "Cards", Fill(), 3, 28);
  cards.Get<GridLayout>().alignShortRows = true;
  for (const ModeLook& look : kModes) {
    const bool isRace = look.mode == GameMode::Activity;
    if (isRace) ui.raceModeCard.SetParent(cards, Keep::LocalPlace);
    BuildPart(cards, fmt::format("the card of {}", look.name),
              [&] { BuildCard(isRace ? ui.raceModeCard : AddRect(cards, look.name), look, parts); });
  }
  return parts;
}
