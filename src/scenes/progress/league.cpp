/*
 * Lays out the league page, its entry in the hub and two dialogs, one with the table of tiers and
 * one with a tip. BuildLeague creates the chart component, then BuildTier fills the fixed card on
 * the left and BuildStandings the two lists on the right, both storing their widgets in that same
 * component. The two lists have different row types, which share RowCard for the card and FillRow
 * for the common contents. The dialogs are separate panels with components of their own.
 */
#include "data/rank_tables.h"
#include "framework/assets/assets_helper.h"
#include "home/league/ui_ranking_chart.h"
#include "home/league/ui_ranking_chart_item.h"
#include "home/league/ui_ranking_information.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

constexpr float kTierWidth = 620;
constexpr Vec2 kRowSize{1124, 108};
constexpr float kRowGap = 12;
constexpr Vec2 kTabSize{380, 120};

Place Cell(float x, Vec2 size) { return At(Anchor::kLeft, {x, 2}, size); }
/// A cell at `x` of a row as wide as `kRowSize`, that keeps its distance from the row's right end when it widens.
Place FromTheRight(float x, Vec2 size) { return At(Anchor::kRight, {x + size.x - kRowSize.x, 2}, size); }

/// A row's card, and the golden one that covers it when the row is the player's.
template <class Item>
std::pair<Item&, SceneObject&> RowCard(SceneObject& parent, std::string name, const Place& place) {
  // The golden card is made before FillRow adds anything, so it covers the plain card but lies
  // beneath the row's contents.
  SceneObject& card = Card(parent, std::move(name), place);
  auto& row = card.Add<Item>();
  row.m_uiItemRoot = card;
  return {row, Box(card, "Own", "Kit/card_selected").Object()};
}

void FillRow(UIRankingChartRow& row, float nameWidth) {
  SceneObject& card = row.Object();
  // The three medals and the rank's number share this one place, so they overlap whenever more
  // than one of them is shown.
  const Place place = Cell(18, {92, 92});
  row.m_crown1 = Picture(card, "First", "Icons/medal_1", place);
  row.m_crown2 = Picture(card, "Second", "Icons/medal_2", place);
  row.m_crown3 = Picture(card, "Third", "Icons/medal_3", place);
  row.m_rankTxt = Label(card, "Place", "", Caption(kLarge), place);
  row.m_danIcom = Picture(card, "Tier", "", Cell(118, {88, 88}));
  row.m_name = Label(card, "Name", "", Inked(kNormal).Left(), At(Anchor::kLeft, {222, 18}, {nameWidth, 56}));
  Label(card, "LevelCaption", "Level", Caption(kCompact).Left(), At(Anchor::kLeft, {222, -24}, {112, 44}));
  row.m_levelTxt = Label(card, "Level", "", Caption(kCompact).Left(), At(Anchor::kLeft, {334, -24}, {100, 44}));
  row.m_score = Amount(card, "Score", "Icons/trophy", At(Anchor::kRight, {-14, 2}, {220, 66})).text;
}

UIRankingChartItem& TierRow(SceneObject& parent, std::string name, const Place& place) {
  // The pair holds references, so copying it into `row` and `own` still leaves both names on the
  // objects in the scene.
  auto [row, own] = RowCard<UIRankingChartItem>(parent, std::move(name), place);
  row.m_isPlayer = own;
  // This row has no skin or kills, so the name can run from 222 to 842, short of the score, which
  // starts at 1124 - 14 - 220 = 890.
  FillRow(row, 620);
  return row;
}

void LeagueRow(SceneObject& parent, std::string name) {
  auto [row, own] = RowCard<UIRankingChartBestItem>(parent, std::move(name), Sized(kRowSize));
  row.m_playerMask = own;
  // The name ends at 222 + 262 = 484, just before the skin, which starts at 486 in a row of the
  // base width.
  FillRow(row, 262);
  // The skin and the kills keep beside the score, and a wider row gives the name the room.
  row.m_snake = SkinPreview(row.Object(), "Skin", FromTheRight(486, {250, 112}), false, 0.5F);
  // At the base width the kills span 748 to 882, and 882 - 1124 = -242 keeps their right edge 242
  // from the row's end. The score takes up the last 234, which leaves a gap of 8.
  row.m_highestKillTxt = Amount(row.Object(), "Kills", "Icons/skull", FromTheRight(748, {134, 56})).text;
}

Button& LeagueTab(SceneObject& parent, std::string name, std::string text, float x, bool chosen) {
  const TabParts tab = Tab(parent, std::move(name), std::move(text), At(Anchor::kTopLeft, {x, 0}, kTabSize));
  tab.selected.SetActive(chosen);
  return tab.button;
}

void BuildStandings(UIRankingChart& chart, SceneObject& stage) {
  // The standings take what the tier's card leaves of the screen's width, and their rows span it.
  SceneObject& standings = AddRect(stage, "Standings", Fill({kTierWidth + kGap, 0, 0, 0}));
  constexpr float kFirstTab = 60;
  constexpr float kSecondTab = kFirstTab + kTabSize.x + 12;
  // Each tab exists twice at the same spot, once plain and once with its selected look, and the
  // chart holds all four buttons. A change to the place or text of one has to be made to its twin
  // as well.
  chart.m_graySameRankBtn = LeagueTab(standings, "TierTab", "My tier", kFirstTab, false);
  chart.m_sameRankBtn = LeagueTab(standings, "TierTabChosen", "My tier", kFirstTab, true);
  chart.m_grayBestScoreBtn = LeagueTab(standings, "AllTab", "Top snakes", kSecondTab, false);
  chart.m_bestScoreBtn = LeagueTab(standings, "AllTabChosen", "Top snakes", kSecondTab, true);

  // The panel starts 8 units above the lower edge of the tabs and is built after them, so it
  // overlaps their ends and leaves no gap.
  SceneObject& panel = Box(standings, "Panel", "Kit/panel", Fill({0, kTabSize.y - 8, 0, 0})).Object();
  const Insets margins{20, 26, 20, 36};
  // Both lists fill the same area of the panel, one over the other, and the chart gets the parent
  // of each.
  SceneObject& tier = AddRect(panel, "MyTier", Fill(margins));
  SceneObject& all = AddRect(panel, "All", Fill(margins));
  // Measured from the bottom, the player's own row takes 6 to 114, the rule 127 to 133, and the
  // list starts at 108 + 26 = 134. These three places depend on one another and have to be changed
  // together.
  const Place abovePlayer = Fill({0, 0, 0, kRowSize.y + 26});
  ScrollView& tierList = ScrollList(tier, "List", abovePlayer, Orientation::Vertical, 1, kRowGap);
  ScrollView& allList = ScrollList(all, "List", Fill(), Orientation::Vertical, 1, kRowGap);
  SpanTheWidth(tierList, 1, kRowGap);
  SpanTheWidth(allList, 1, kRowGap);
  SceneObject& tierRows = tierList.Content();
  SceneObject& allRows = allList.Content();
  Box(tier, "Rule", "Kit/pill", BottomBand(kRowSize.y + 19, 6, 10), kBrown.WithAlpha(0.3F));
  chart.m_sameRankParent = tier;
  chart.m_bestScoreParent = all;
  // The rows of this list reach the chart only through their parent, while those of the tier list
  // are also stored one by one in `uIRankItems`.
  chart.m_itemsParent = allRows;
  chart.m_playerRand = TierRow(tier, "Player", BottomBand(6, kRowSize.y, kRowGap / 2));

  // A row for every rival, and one for the player.
  for (int i = 0; i <= DICT_RANK::Para().Count(); ++i) {
    // The loop runs up to and including the count, so a table of 49 rivals gives Row0 to Row49,
    // which is 50 rows.
    chart.uIRankItems.emplace_back(TierRow(tierRows, fmt::format("Row{}", i), Sized(kRowSize)));
    LeagueRow(allRows, fmt::format("Row{}", i));
  }
}

void BuildTier(UIRankingChart& chart, SceneObject& stage) {
  // Both anchors lie on the left edge, so the negative right inset is what gives the card its
  // width of 620, while its height follows the stage.
  const Place left = Between(Anchor::kBottomLeft, Anchor::kTopLeft, {0, 0, -kTierWidth, 0});
  SceneObject& panel = PopIn(Box(stage, "Standing", "Kit/panel", left).Object());
  SceneObject& crest = Showcase(panel, "Crest", Fill({28, 28, 28, 424}), {0, 36});
  chart.m_danIcon = Picture(crest, "Icon", "", Between({0.14F, 0.24F}, {0.86F, 0.95F}));
  Bob(chart.m_danIcon->Object(), 6);
  chart.m_danName = Label(crest, "Name", "", Golden(kTitle), Between({0.04F, 0.03F}, {0.96F, 0.26F}));
  chart.m_informationBtn =
      RoundButton(panel, "Tiers", "Icons/info", Hue::Blue, At(Anchor::kTopRight, {-30, -30}, kIconButtonSize));

  // The lower part of the card is stacked by distances from its bottom: the reward line at 196 to
  // 276, the bar at 288 to 348 and this text at 354 to 410, below the crest, which ends at 424.
  // Making one taller means moving those above it.
  chart.m_sliderTxt = Label(panel, "Score", "", Inked(kSmall + 2), BottomBand(354, 56, 36));
  chart.m_slider = Bar(panel, "Progress", Hue::Green, BottomBand(288, 60, 48));
  chart.m_sliderBarTxt = Label(chart.m_slider->Object(), "Count", "", Outlined(kSmall));
  // The top tier has no reward ahead, which uncovers this line.
  const Place line = BottomBand(196, 80, 48);
  Label(panel, "Top", "You are in the top tier!", Caption(kSmall), line);
  SceneObject& reward = Card(panel, "Reward", line);
  Label(reward, "Caption", "Next tier pays", Caption(kSmall).Left(), At(Anchor::kLeft, {26, 2}, {270, 56}));
  // The card was built after the top tier's line and at the same place, so hiding this object is
  // enough to reveal the line.
  chart.m_reward = reward;
  chart.m_rewardCoinCount = Amount(reward, "Coins", "Icons/item_coin", At(Anchor::kRight, {-8, 2}, {216, 58})).text;

  chart.m_playBtn = TextButton(panel, "Play", "PLAY", Hue::Green, BottomBand(48, kButtonSize.y + 4, 90));
  Pulse(chart.m_playBtn->Object(), 0.02F);
}

void BuildTierColumn(UIRankingInformation& table, SceneObject& row, const RANK_TIER_DATA& tier) {
  // The count is taken before the card is added, so it is the column's index and the first card
  // gets 0.
  const auto rank = static_cast<float>(row.ChildCount());
  SceneObject& card = PopIn(Card(row, tier.NAME, Sized({290, 560})), 0.05F * rank);
  Box(card, "Glow", "Kit/glow", At(Anchor::kTop, {0, 10}, {290, 290}));
  Picture(card, "Icon", "", At(Anchor::kTop, {0, -24}, {220, 220}))
      .SetSprite(TL::AssetsHelper::GetSprite(tier.ATLAS, tier.TIER_ICON));
  Label(card, "Name", tier.NAME, Inked(kLarge), TopBand(246, 70, 10));
  // `top` is the distance down from the card's upper edge. For 318 the caption spans 314 to 358
  // and the figure 360 to 418; for 430 the figure ends at 530, still inside the card's 560.
  const auto figure = [&card](const char* name, const char* caption, const char* art, float top) -> Text& {
    Label(card, fmt::format("{}Caption", name), caption, Caption(kCompact), TopBand(top - 4, 44, 10));
    return Counter(card, name, art, At(Anchor::kTop, {4, -top - 42}, {224, 58}), kInk).text;
  };
  // Both lists get one entry for each column, an empty handle where there is no reward, so an
  // index means the same tier in either list.
  table.m_scoreTextList.emplace_back(figure("Score", "Score needed", "Icons/trophy", 318));
  // A tier that nobody is promoted into pays nothing, and shows no reward either.
  table.m_coinTextList.push_back(tier.REWARD_ITEMS.empty() ? Handle<Text>()
                                                           : figure("Coins", "Reward", "Icons/item_coin", 430));
}

void BuildTierTable(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "RankingInformation", "TIERS", {.size = {1660, 800}, .hasActions = false});
  auto& table = ui.AddPanel<UIRankingInformation>(dialog.root);
  table.m_closeBtn = dialog.close;
  Label(dialog.body, "Hint", "Outlast your rivals in ranked matches to earn score and climb the tiers.",
        Caption(kCompact), TopBand(0, 64));
  SceneObject& row = Row(dialog.body, "Tiers", BottomBand(4, 560));
  for (const RANK_TIER_DATA& tier : DICT_RANK_TIER::Para()) {
    // A tier with fewer than two scores gets no column, so the positions in the component's lists
    // count the columns shown and not the entries of the tier table.
    if (tier.TIER_SCORE.Count() >= 2) BuildTierColumn(table, row, tier);
  }
}

void BuildTips(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "RankingTips", "LEAGUE TIP", {.size = {1100, 480}, .hasActions = false});
  auto& tips = ui.AddPanel<UIRankingTips>(dialog.root);
  tips.m_mask = dialog.close;
  Picture(dialog.body, "Icon", "Icons/feature_league", At(Anchor::kLeft, {10, 0}, {260, 260}));
  tips.m_left.emplace_back(Label(dialog.body, "Tip", "", Inked(kLarge - 6).Left().Wrapped(), Fill({310, 0, 0, 0})));
}

}  // namespace

void BuildLeague(GameUI& ui) {
  const PageParts page = Page(ui.popups, "RankingChart", "LEAGUE");
  auto& chart = ui.AddPanel<UIRankingChart>(page.root);
  chart.m_closeBtn = page.back;
  const Place corner = At(Anchor::kTopRight, {-kMargin, -kMargin - 22}, {400, kCounterSize.y});
  chart.m_overTimeTxt = Counter(page.root, "Season", "Icons/clock", corner).text;

  SceneObject& stage = AddRect(page.body, "Stage");
  BuildTier(chart, stage);
  BuildStandings(chart, stage);

  const UILockButton& entry = LockedEntry(ui.EntrySlot(HubEntry::League), "League", "Icons/feature_league", "League");
  // The icon is looked up by its name below the button and used at once, so a child called "Icon"
  // has to exist there.
  chart.m_openBtnIcon = entry.unlockButton->FindBelow("Icon")->Get<Image>();
  BuildTierTable(ui);
  BuildTips(ui);
}
