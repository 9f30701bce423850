#include "arena/match/snake_manager.h"
#include "data/mode_tables.h"
#include "engine/ui/layout.h"
#include "scenes/hub/hub_parts.h"
#include "scenes/theme/theme.h"
#include "ui/panel/build_part.h"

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

/// The least room a card takes; it grows with the screen.
constexpr Vec2 kCardSize{596, 418};
constexpr float kCardGap = 28;
/// The cards of a tall screen, in two columns, are no shorter than this.
constexpr float kShortestTallCard = 380;
constexpr float kTallestCard = 460;
constexpr float kWidestCard = 960;
constexpr float kFooterHeight = 162;
constexpr float kButtonHeight = kIconButtonSize.y;
constexpr float kCardPadding = 26;
constexpr float kBlurbSize = kSmall - 2;
constexpr float kTallBlurbSize = kSmall;
/// Where the second button ends and the play button begins, across the card.
constexpr float kFooterSplit = 0.592F;

/// Three columns of cards on a wide screen. A tall one holds three rows of two, and each card is wider.
class CardLayout final : public LayoutController {
 public:
  /// One for each card that was built.
  List<Handle<Text>> blurbs;

  void ApplyLayout() override {
    const Vec2 room = Object().Rect().Size();
    const int columns = (room.y - 2 * kCardGap) / 3 >= kShortestTallCard ? 2 : 3;
    const int rows = (static_cast<int>(std::size(kModes)) + columns - 1) / columns;
    const auto across = [](float length, int count) { return (length - kCardGap * (count - 1)) / count; };
    const bool isTall = columns == 2;
    // A tall screen's cards share its height, so that the last row stays clear of the screen's edge.
    const float height = isTall ? std::min(across(room.y, rows), kTallestCard)
                                : std::clamp(across(room.y, rows), kCardSize.y, kTallestCard);
    const Vec2 size{std::min(across(room.x, columns), isTall ? kWidestCard : kCardSize.x), height};
    Object().Get<GridLayout>().columns = columns;
    for (SceneObject* card : Object().Children()) card->Rect().SetSize(size);
    // A wide card has the room to set its blurb as large as the rest of the page's text.
    for (const Handle<Text>& blurb : blurbs) {
      if (blurb) blurb->SetFontSize(isTall ? kTallBlurbSize : kBlurbSize);
    }
  }
};

/// Gives the blurb.
Text& BuildBanner(SceneObject& card, const ModeLook& look, const LEVEL_TYPE_DATA& row) {
  SceneObject& banner = Box(card, "Banner", fmt::format("Modes/{}", look.art), Fill({0, 0, 0, kFooterHeight})).Object();
  // As tall as the banner allows, from its left edge.
  const Place iconPlace{.anchorMin = Anchor::kBottomLeft,
                        .anchorMax = Anchor::kTopLeft,
                        .pivot = Anchor::kLeft,
                        .position = {18, -2},
                        .sizeDelta = {224, -32}};
  Picture(banner, "Icon", fmt::format("Icons/mode_{}", look.art), iconPlace);
  Label(banner, "Name", row.NAME, Outlined(kLarge).Left(),
        Between(Anchor::kTopLeft, Anchor::kTopRight, {254, 40, 20, -112}));
  return Label(banner, "Blurb", look.blurb, Plain(kBlurbSize).Aligned(Anchor::kTopLeft).Wrapped(),
               Fill({256, 118, 36, 12}));
}

/// The second button takes the left of the footer, and the play button the right.
Place FooterPlace(Vec2 corner) {
  const bool isLeft = corner == Anchor::kBottomLeft;
  const float gap = kCardPadding * 0.35F;
  const Insets insets{isLeft ? kCardPadding : gap, -kButtonHeight - 28, isLeft ? gap : kCardPadding, 28};
  return isLeft ? Between(Anchor::kBottomLeft, {kFooterSplit, 0}, insets)
                : Between({kFooterSplit, 0}, Anchor::kBottomRight, insets);
}

ButtonParts SecondButton(SceneObject& card, GameMode mode, const LEVEL_TYPE_DATA& row) {
  const Place place = FooterPlace(Anchor::kBottomLeft);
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

void BuildCard(SceneObject& card, const ModeLook& look, const ModeParts& parts, CardLayout& layout) {
  const LEVEL_TYPE_DATA& row = DICT_LEVEL_TYPE::Para()[ModeRowId(look.mode)];
  card.Rect().Set(Sized(kCardSize));
  Box(card, "Panel", "Kit/panel");
  layout.blurbs.emplace_back(BuildBanner(card, look, row));
  const ButtonParts second = SecondButton(card, look.mode, row);
  const ButtonParts play = TextButton(card, "Play", "PLAY", Hue::Green, FooterPlace(Anchor::kBottomRight));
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

  SceneObject& cards = Grid(page.body, "Cards", Fill(), 3, kCardGap);
  cards.Get<GridLayout>().alignShortRows = true;
  auto& layout = cards.Add<CardLayout>();
  // No card leads into an arena that could not start.
  if (!SnakeManager::CanPlayAnyMatch()) return parts;
  for (const ModeLook& look : kModes) {
    const std::string part = fmt::format("the card of {}", look.name);
    if (look.mode != GameMode::Activity) {
      BuildPart(cards, part, [&] { BuildCard(AddRect(cards, look.name), look, parts, layout); });
      continue;
    }
    // The race holds its card from the start, to show and hide it; the card joins the others once it is built, and
    // one that could not be built stays out of sight, empty.
    SceneObject& card = ui.raceModeCard;
    if (BuildPart(card, part, [&] { BuildCard(card, look, parts, layout); })) card.SetParent(cards, Keep::LocalPlace);
  }
  return parts;
}
