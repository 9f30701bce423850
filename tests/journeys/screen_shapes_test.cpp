#include <optional>

#include <fmt/format.h>

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/rival/snake_ai.h"
#include "data/mode_tables.h"
#include "engine/app/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/shown_ui.h"
#include "support/game_test.h"

namespace {

/// What one part of a screen must keep to at every shape, in units.
struct Rule {
  enum Kind {
    /// `a` lies within the screen.
    OnScreen,
    /// `a` and `b` are at least `amount` apart, across or up and down.
    Apart,
    /// From the top of `a` to the bottom of `b` covers at least `amount` of the height of `within`.
    Spans,
    /// `a` is at least `amount` of the width of `within`.
    Widens,
    /// `a` lies over none of the texts shown under `b`.
    ClearOfTexts,
    /// The texts shown under `a` are drawn at one size, as a row of counts must be.
    EvenTexts,
    /// Each shown child of `a` that shows within `within` at all shows whole: a list never rests on a row cut in two.
    WholeRows,
    /// `a` and `b` stand on one line: their middles are at most `amount` apart up and down.
    Abreast,
    /// `a` and `b` are at most `amount` apart, across or up and down: one reads as the other's caption.
    Near,
  };

  Kind kind;
  const char* a;
  const char* b = "";
  float amount = 0;
  const char* within = "";
};

class ScreenShapesTest;

struct ScreenCase {
  const char* name;
  /// The way there from the hub.
  List<const char*> taps;
  List<Rule> rules;
  /// What to wait for once the taps are done.
  const char* until = "";
  /// What to do between the taps and the wait.
  void (ScreenShapesTest::*then)() = nullptr;
};

Bounds BoundsOf(std::string_view path) { return ActiveObjectAt(path).Rect().WorldBounds(); }

bool IsUnder(const SceneObject* object, const SceneObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

bool ClearOfTextsUnder(const Bounds& bounds, const SceneObject& ancestor) {
  return std::ranges::none_of(ListShownWidgets(), [&](const ShownWidget& widget) {
    return widget.text && IsUnder(widget.object, ancestor) && widget.bounds.Overlaps(bounds);
  });
}

/// More than this of a row, in points, counts as shown; it rounds off the half gap between rows.
constexpr float kSliver = 4;

bool ShowsWhole(const Bounds& row, const Bounds& view) {
  const float shown = std::min(row.max.y, view.max.y) - std::max(row.min.y, view.min.y);
  return shown <= kSliver || (row.min.y >= view.min.y - kSliver && row.max.y <= view.max.y + kSliver);
}

bool RowsShowWhole(SceneObject& list, const Bounds& view) {
  return std::ranges::all_of(list.Children(), [&view](SceneObject* row) {
    return !row->IsActive() || ShowsWhole(row->Rect().WorldBounds(), view);
  });
}

bool TextsUnderAreEven(const SceneObject& ancestor) {
  std::optional<float> size;
  for (const ShownWidget& widget : ListShownWidgets()) {
    if (!widget.text || !IsUnder(widget.object, ancestor)) continue;
    if (size && std::abs(*size - widget.textSize) > 0.5F) return false;
    size = widget.textSize;
  }
  return size.has_value();
}

std::string Describe(const Rule& rule) {
  switch (rule.kind) {
    case Rule::OnScreen: return fmt::format("{} lies within the screen", rule.a);
    case Rule::Apart: return fmt::format("{} keeps {} units from {}", rule.a, rule.amount, rule.b);
    case Rule::Spans: return fmt::format("{} to {} spans {} of {}", rule.a, rule.b, rule.amount, rule.within);
    case Rule::Widens: return fmt::format("{} is {} of the width of {}", rule.a, rule.amount, rule.within);
    case Rule::ClearOfTexts: return fmt::format("{} lies over no text shown under {}", rule.a, rule.b);
    case Rule::EvenTexts: return fmt::format("the texts under {} are drawn at one size", rule.a);
    case Rule::WholeRows: return fmt::format("the rows of {} show whole within {}", rule.a, rule.within);
    case Rule::Abreast: return fmt::format("{} stands within {} units of the line of {}", rule.a, rule.amount, rule.b);
    case Rule::Near: return fmt::format("{} keeps within {} units of {}", rule.a, rule.amount, rule.b);
  }
  return "";
}

/// How far apart two rectangles are, across or up and down, whichever is more.
float Gap(const Bounds& a, const Bounds& b) {
  const Vec2 gaps = glm::max(b.min - a.max, a.min - b.max);
  return std::max(gaps.x, gaps.y);
}

bool Holds(const Rule& rule) {
  const Bounds a = BoundsOf(rule.a);
  switch (rule.kind) {
    case Rule::OnScreen:
      return glm::all(glm::greaterThanEqual(a.min, Vec2(0))) && glm::all(glm::lessThanEqual(a.max, Screen::Size()));
    case Rule::Apart: return Gap(a, BoundsOf(rule.b)) >= rule.amount;
    case Rule::Near: return Gap(a, BoundsOf(rule.b)) <= rule.amount;
    case Rule::Spans: return a.max.y - BoundsOf(rule.b).min.y >= rule.amount * BoundsOf(rule.within).Size().y;
    case Rule::Widens: return a.Size().x >= rule.amount * BoundsOf(rule.within).Size().x;
    case Rule::ClearOfTexts: return ClearOfTextsUnder(a, ActiveObjectAt(rule.b));
    case Rule::EvenTexts: return TextsUnderAreEven(ActiveObjectAt(rule.a));
    case Rule::WholeRows: return RowsShowWhole(ActiveObjectAt(rule.a), BoundsOf(rule.within));
    case Rule::Abreast: return std::abs(a.Center().y - BoundsOf(rule.b).Center().y) <= rule.amount;
  }
  return false;
}

void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

class ScreenShapesTest : public GameTest, public testing::WithParamInterface<ScreenCase> {
 public:
  /// A short team match whose player ends in the middle of the table, which then opens scrolled to the player's line.
  void EndATeamMatchMidTable() {
    const_cast<LEVEL_TYPE_DATA&>(DICT_LEVEL_TYPE::Para()[GameConsts::GameModeTeamID]).LEVEL_TIME = 3;
    Tap("Team/Play");
    SnakeManager& match = *SnakeManager::Instance();
    WaitUntil([&match] { return match.m_isGaming; }, 20);
    // Scores far enough apart that three seconds of eating cannot reorder them. Seventh, below the six best rivals, is
    // the middle of a table that shows seven or eleven lines, but half a line from the middle of one that shows twelve.
    int score = 0;
    for (const Handle<SnakeAI>& rival : match.Rivals()) rival->m_foodScore = score += 1000;
    match.m_snakePlayer->m_foodScore = score - 5500;
  }
};

// Laid out for 16:9, a screen must still hold together from 4:3 to 21:9: nothing off the edge or under the title,
// counters that do not run into each other, and no wide empty bands where the height could be used.
TEST_P(ScreenShapesTest, KeepsItsLayoutAtEveryShape) {
  Launch(30);
  for (const char* tap : GetParam().taps) Tap(tap);
  if (GetParam().then) (this->*GetParam().then)();
  if (*GetParam().until) WaitUntilShown(GetParam().until, 60);
  for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
    Screen::SetPixelSize(pixels);
    Wait(0.5);
    for (const Rule& rule : GetParam().rules) {
      EXPECT_TRUE(Holds(rule)) << Describe(rule) << " at " << pixels.x << "x" << pixels.y;
    }
  }
}

List<Rule> ModeCardRules() {
  List<Rule> rules;
  for (const char* card : {"Cards/Endless", "Cards/Time", "Cards/Team", "Cards/Speed", "Cards/Ranking", "Cards/Race"}) {
    rules.push_back({Rule::OnScreen, card});
    rules.push_back({Rule::Apart, card, "Modes/Ribbon"});
  }
  return rules;
}

/// Between two counters side by side, so that they read as two.
constexpr float kCounterGap = 40;

/// Three quarters of the page: at 16:9 each of these covers more than nine tenths.
constexpr float kMostOfThePage = 0.75F;

/// The slot machine, from its lights to its buttons, and the pay table beside it leave no wide band above or below.
constexpr float kMachineHeight = 0.83F;

/// As much of the screen's height as the result's panels take at 16:9, less a little.
constexpr float kResultHeight = 0.78F;

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenShapesTest,
    testing::Values(
        ScreenCase{"ModePicker", {"Home/Play"}, ModeCardRules()},
        ScreenCase{"LuckySpin",
                   {"SpinEntry/Spin"},
                   {{Rule::Spans, "FreeWheel/Wheel/Pointer", "FreeWheel/Spin", kMostOfThePage, "LuckySpinPopup/Body"},
                    {Rule::Apart, "FreeWheel/Wheel/Pointer", "LuckySpinPopup/Ribbon"},
                    {Rule::OnScreen, "FreeWheel/Wheel"},
                    {Rule::OnScreen, "VideoWheel/Wheel"}}},
        ScreenCase{"Slots",
                   {"SlotsEntry/Slots"},
                   {{Rule::Spans, "Machine/Cabinet", "Machine/FreeSpin", kMachineHeight, "SlotsPopup/Body"},
                    {Rule::Spans, "PayTable", "PayTable", kMachineHeight, "SlotsPopup/Body"},
                    {Rule::Apart, "Machine/Cabinet", "SlotsPopup/Ribbon"},
                    {Rule::OnScreen, "Machine/Cabinet"},
                    {Rule::OnScreen, "PayTable"}}},
        ScreenCase{"ZooRace",
                   {"RaceEntry/Race"},
                   {{Rule::Spans, "ZooRace/Body/Board", "ZooRace/Body/Board", kMostOfThePage, "ZooRace/Body"},
                    {Rule::Apart, "Track/Stop1", "Board/Banner"}}},
        // Of the bar's three cells the open tab takes two and the closed one the third.
        ScreenCase{"RoomTabs", {"RoomEntry/Room"}, {{Rule::Widens, "CoinsTab/Closed/Tab", "", 0.3F, "RoomLayer/Tabs"}}},
        // The vault and the shelf of packs take the coin page's height, whether the vault stands over the shelf or
        // beside it, so that no band lies empty between the shelf and the tabs.
        ScreenCase{"RoomCoins",
                   {"RoomEntry/Room", "Tabs/CoinsTab"},
                   {{Rule::Spans, "Stock/Hoard", "Stock/Shelf", 0.9F, "Pages/Coins/List"},
                    {Rule::OnScreen, "Stock/Hoard"},
                    {Rule::OnScreen, "Stock/Shelf"}}},
        ScreenCase{"TeamMatching",
                   {"Home/Play", "Team/Play"},
                   {{Rule::Spans, "Teams/Green", "Teams/Green", 0.65F, "Popups/Matching"},
                    {Rule::Apart, "Teams/Green", "Matching/Stage/Header"},
                    {Rule::Apart, "Teams/Green", "Matching/Stage/Clock"},
                    {Rule::OnScreen, "Teams/Yellow"}}},
        ScreenCase{"RaceResult",
                   {"Home/Play", "Race/Play"},
                   // The coin counter's icon stands out past its pill, and must not seem to swallow the next pill.
                   // Nor may the match's boards read through the dimmer under the counters.
                   {{Rule::Apart, "Result/RaceCoins", "Result/Coins/Icon", kCounterGap},
                    {Rule::OnScreen, "Result/RaceCoins"},
                    {Rule::ClearOfTexts, "Result/Coins", "Pages/Match"},
                    {Rule::ClearOfTexts, "Result/RaceCoins", "Pages/Match"}},
                   "Popups/Result"},
        ScreenCase{"Result",
                   {"Home/Play", "Endless/Play"},
                   {{Rule::Spans, "Result/Frame", "Result/Frame", kResultHeight, "Popups/Result"},
                    {Rule::Spans, "Result/Boosts", "Result/Boosts", kResultHeight, "Popups/Result"},
                    {Rule::OnScreen, "Result/Frame"},
                    {Rule::OnScreen, "Result/Boosts"}},
                   "Popups/Result"},
        // However tall the card grows, the league's trophy stays beside the place it stands for.
        ScreenCase{"LeagueResult",
                   {"Home/Play", "Ranking/Play"},
                   {{Rule::Abreast, "Side/Place/Icon", "Side/Place/Value", 8}},
                   "Popups/Result"},
        // The table opens on the player's line, in the middle of whole lines, and keeps to whole lines when the
        // screen changes shape under it;
        ScreenCase{"TeamResult",
                   {"Home/Play"},
                   // and the team's medal stays over the words that tell its place, however tall the card.
                   {{Rule::WholeRows, "Team/Board/Table/Content", "", 0, "Team/Board/Table"},
                    {Rule::Near, "Medal", "Whose", 40}},
                   "Popups/Result",
                   &ScreenShapesTest::EndATeamMatchMidTable},
        // On a wide screen the lists span the page rather than keeping the width they have at 16:9.
        ScreenCase{"ClosetFloors",
                   {"ClosetEntry/Closet", "Tabs/Floors"},
                   {{Rule::Widens, "Grid/Floor1", "", 0.3F, "FloorsPage/Grid"}}},
        ScreenCase{"Awards",
                   {"AwardsEntry/Awards"},
                   {{Rule::Widens, "Achievements/Body/Panel", "", 0.9F, "Popups/Achievements"}}},
        ScreenCase{"League",
                   {"LeagueEntry/League"},
                   {{Rule::Widens, "RankingChart/Body/Stage/Standings", "", 0.6F, "Popups/RankingChart"},
                    {Rule::Widens, "MyTier/List/Content/Row0", "", 0.95F, "MyTier/List"}}},
        // However large, the counts of a bundle's goods stand at one size.
        ScreenCase{"ShopBundles",
                   {"ShopEntry/Shop"},
                   {{Rule::EvenTexts, "NoAds/Contents"}, {Rule::EvenTexts, "LuckyBag/Contents"}}},
        ScreenCase{"ReviveOffer",
                   {"Home/Play", "Endless/Play"},
                   {{Rule::ClearOfTexts, "Popups/Revive/Paid/Frame", "Pages/Match"}},
                   "Popups/Revive"}),
    [](const auto& screen) { return screen.param.name; });

}  // namespace
