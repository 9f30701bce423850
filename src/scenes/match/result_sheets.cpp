#include "scenes/match/result_sheets.h"

#include "arena/match/snake_manager.h"
#include "data/mode_tables.h"
#include "engine/ui/layout.h"
#include "framework/game_consts.h"
#include "scenes/match/team_looks.h"
#include "scenes/theme/theme.h"
#include "ui/panel/build_part.h"
#include "ui/result/ui_result.h"

using namespace theme;

namespace {

constexpr float kStatHeight = 290;

/// What the match earned: the coin and the figure, centred together on a violet plate.
Text& EarnedPlate(SceneObject& parent, std::string_view coinArt, const Place& place) {
  SceneObject& plate = Showcase(parent, "Reward", place);
  const float side = std::min(plate.Rect().Size().y * 0.74F, 170.F);
  SceneObject& line = PopIn(Row(plate, "Line", Fill(), side * 0.1F), 0.35F);
  Picture(line, "Icon", coinArt, Sized(Vec2(side)));
  Text& figure = Label(line, "Earned", "0", Golden(side * 0.82F), Sized(Vec2(side)));
  figure.Object().Add<TextFitter>(Fit::Width, plate.Rect().Size().x - side * 1.5F);
  return figure;
}

// Matches for score

ScoreSheet BuildScoreSheet(UIResult& result, SceneObject& body, std::string name, bool isRace) {
  ScoreSheet sheet;
  sheet.root = AddRect(body, std::move(name));
  SceneObject& stats = Row(*sheet.root, "Stats", TopBand(0, kStatHeight));
  const float cards = isRace ? 2 : 3;
  const Place place = Sized({(stats.Rect().Size().x + kGap) / cards - kGap, kStatHeight});
  const auto figure = [&](const char* caption, std::string_view art) -> Text& {
    const IconText card = StatCard(stats, caption, art, caption, place);
    PopIn(card.root, 0.08F * static_cast<float>(stats.ChildCount()));
    return card.text;
  };
  sheet.rankText = figure("Rank", "Icons/trophy");
  if (!isRace) sheet.scoreText = figure("Score", "Icons/score");
  sheet.killText = figure("Kills", "Icons/skull");

  const char* coin = isRace ? "Icons/item_activity_coin" : "Icons/item_coin";
  result.m_earnedTexts.emplace_back(EarnedPlate(*sheet.root, coin, Fill({0, kStatHeight + kGap, 0, 0})));
  return sheet;
}

// The team match and the ranked match: the place and the reward down the left, the details to their right

constexpr float kSideWidth = 310;
constexpr float kSmallPlateHeight = 110;

/// The card for the place, above the reward; both stay `bottom` clear of the sheet's lower edge.
SceneObject& BuildSide(UIResult& result, SceneObject& sheet, float bottom) {
  SceneObject& side =
      AddRect(sheet, "Side", Between(Anchor::kBottomLeft, Anchor::kTopLeft, {0, 0, -kSideWidth, bottom}));
  result.m_earnedTexts.emplace_back(EarnedPlate(side, "Icons/item_coin", BottomBand(0, kSmallPlateHeight)));
  return Card(side, "Place", Fill({0, 0, 0, kSmallPlateHeight + 16}));
}

Place BesideSide(float bottom) { return Fill({kSideWidth + kGap, 0, 0, bottom}); }

/// The height of the team's card on a 16:9 screen: a taller card centres the medal and its words in it, together.
constexpr float kBadgeHeight = 430;

SceneObject& TeamBadge(SceneObject& card, int place) {
  constexpr std::array kWords{"VICTORY!", "2nd place", "3rd place"};
  SceneObject& badge = AddRect(card, fmt::format("Badge{}", place + 1), Sized({kSideWidth, kBadgeHeight}));
  if (place == 0) Shine(badge, Centered({0, 60}, Vec2(kSideWidth)), ShadesOf(Hue::Gold).body);
  PopIn(Picture(badge, "Medal", fmt::format("Icons/medal_{}", place + 1), Centered({0, 60}, Vec2(220))).Object(),
        0.15F);
  Label(badge, "Whose", "Your team", Caption(kSmall), BottomBand(96, 48, 12));
  Label(badge, "Word", kWords.at(place), place == 0 ? Golden(kLarge) : Inked(kLarge), BottomBand(24, 76, 12));
  return badge;
}

// The table's columns.
Place NameColumn() { return Between({0.12F, 0}, {0.6F, 1}); }
Place ScoreColumn() { return Between({0.6F, 0}, {0.81F, 1}); }
Place KillColumn() { return Between({0.82F, 0}, {0.98F, 1}); }

UIResultTeamRankItem& TeamLine(SceneObject& table, int place, Vec2 size) {
  auto& line = AddRect(table, fmt::format("Line{}", place), Sized(size)).Add<UIResultTeamRankItem>();
  SceneObject& root = line.Object();
  line.m_self = Box(root, "Self", "Kit/pill", Fill(), ShadesOf(Hue::Violet).lip).Object();
  Label(root, "Place", std::to_string(place), Plain(kNormal), Between({0.01F, 0}, {0.11F, 1}));
  line.m_nickNameText = Label(root, "Name", "", Outlined(kNormal).Left().ForNames(), NameColumn());
  line.m_scoreText = Label(root, "Score", "", Plain(kNormal), ScoreColumn());
  line.m_killText = Label(root, "Kills", "", Plain(kNormal), KillColumn());
  line.m_green = ShadesOf(TeamRankType::Green).light;
  line.m_red = ShadesOf(TeamRankType::Red).light;
  line.m_yellow = ShadesOf(TeamRankType::Yellow).light;
  return line;
}

/// The shown line across the middle of the table, if any.
SceneObject* MiddleLine(const ScrollView& view) {
  const float middle = view.Object().Rect().WorldBounds().Center().y;
  for (SceneObject* line : view.Content().Children()) {
    const Bounds bounds = line->Rect().WorldBounds();
    if (line->IsActive() && bounds.min.y <= middle && middle <= bounds.max.y) return line;
  }
  return nullptr;
}

TeamSheet BuildTeamSheet(UIResult& result, SceneObject& body) {
  TeamSheet sheet;
  sheet.root = AddRect(body, "Team");
  SceneObject& card = BuildSide(result, *sheet.root, 0);
  for (int place = 0; place < std::ssize(kTeamLooks); ++place)
    sheet.m_resultTeamRankImg.emplace_back(TeamBadge(card, place));

  SceneObject& board = Box(*sheet.root, "Board", "Kit/box", BesideSide(0), kInk).Object();
  SceneObject& heads = AddRect(board, "Heads", TopBand(12, 52, 14));
  const Lettering head = Plain(kCompact).Colored(ShadesOf(Hue::Violet).light);
  Label(heads, "Name", "Snake", head.Left(), NameColumn());
  Label(heads, "Score", "Score", head, ScoreColumn());
  Label(heads, "Kills", "Kills", head, KillColumn());

  // The lines share the table's height out whole, so that neither end of it shows a line cut in two.
  constexpr float kLineStep = 68;
  constexpr float kLineGap = 4;
  sheet.table = ScrollList(board, "Table", Fill({12, 64, 12, 14}), Orientation::Vertical, 1, kLineGap);
  SceneObject& table = sheet.table->Object();
  // An odd number of lines, so that the player's, in the middle, leaves whole lines above and below it.
  const auto lineSize = [&table, &heads] {
    const float room = table.Rect().Size().y;
    const float lines = std::max(2 * std::round((room / kLineStep - 1) / 2) + 1, 1.F);
    return Vec2{heads.Rect().Size().x, room / lines - kLineGap};
  };
  FadeEnds(*sheet.table, 16, kInk);
  const auto buildLines = [&] {
    const int snakes = DICT_LEVEL_TYPE::Para()[GameConsts::GameModeTeamID].AI_MAX_COUNT;
    for (int place = 1; place <= snakes; ++place) {
      sheet.m_resultTeamRankItemList.emplace_back(TeamLine(sheet.table->Content(), place, lineSize()));
    }
  };
  // Without the tables that a match needs no team match ends here.
  if (SnakeManager::CanPlayAnyMatch()) BuildPart(sheet.table->Content(), "the lines of the teams", buildLines);
  // A taller table shares its height out again, still centred on the line that was in its middle.
  OnResize(table, [&view = *sheet.table, lineSize] {
    SceneObject* middle = MiddleLine(view);
    for (SceneObject* line : view.Content().Children()) line->Rect().SetSize(lineSize());
    if (middle) view.CenterOn(*middle);
  });
  return sheet;
}

constexpr int kPointsLines = 4;

/// The `index`th of the lines that share the card's height out, from the top.
Place PointsBand(float index, Insets insets) {
  const auto edge = [](float line) { return 1 - line / kPointsLines; };
  return Between({0, edge(index + 1)}, {1, edge(index)}, insets);
}

Text& PointsLine(SceneObject& lines, int index, const char* caption, std::string_view art, const Lettering& lettering) {
  SceneObject& line = AddRect(lines, caption, PointsBand(static_cast<float>(index), Insets::Sides(28, 0)));
  Picture(line, "Icon", art, At(Anchor::kLeft, {0, 0}, Vec2(66)));
  Label(line, "Caption", caption, Caption(kNormal).Left(), Fill({86, 0, 170, 0}));
  return Label(line, "Value", "", lettering.Right(), Between({0.68F, 0}, {1, 1}));
}

void BuildTierBar(LeagueSheet& sheet, SceneObject& strip) {
  const auto tier = [&strip](std::string name, Vec2 side, Handle<Image>& icon, Handle<Text>& score) {
    icon = Picture(strip, std::move(name), "", At(side, {0, 8}, Vec2(150)));
    score = Label(icon->Object(), "Score", "", Outlined(kSmall), BottomBand(-20, 48));
  };
  sheet.m_rankScoreSlider = Bar(strip, "Progress", Hue::Blue, Fill({164, 48, 164, 44}));
  sheet.m_rankCurrentScoreText = Label(sheet.m_rankScoreSlider->Object(), "Score", "", Outlined(kNormal));
  tier("Tier", Anchor::kLeft, sheet.m_rankLeftImg, sheet.m_rankLeftScoreText);
  tier("NextTier", Anchor::kRight, sheet.m_rankRightImg, sheet.m_rankRightScoreText);
}

LeagueSheet BuildLeagueSheet(UIResult& result, SceneObject& body) {
  constexpr float kTierHeight = 160;
  constexpr float kAboveTiers = kTierHeight + 20;
  LeagueSheet sheet;
  sheet.root = AddRect(body, "League");

  SceneObject& place = BuildSide(result, *sheet.root, kAboveTiers);
  // The trophy and the place share one line, at the middle of the room above the caption however tall the card.
  constexpr float kAboveFigure = 30;
  constexpr float kBelowFigure = 84;
  Picture(place, "Icon", "Icons/trophy", At(Anchor::kLeft, {16, (kBelowFigure - kAboveFigure) / 2}, Vec2(120)));
  sheet.m_rankingRankText = Label(place, "Value", "", Inked(104), Fill({140, kAboveFigure, 14, kBelowFigure}));
  Label(place, "Caption", "Rank", Caption(kNormal), BottomBand(18, 60));

  SceneObject& points = Card(*sheet.root, "Points", BesideSide(kAboveTiers));
  // The lines share the card's height, which grows on a tall screen, with a rule above the sum.
  SceneObject& lines = AddRect(points, "Lines", Fill({0, 14, 0, 14}));
  sheet.m_rankingRankValueText = PointsLine(lines, 0, "Survival", "Icons/survivors", Inked(kLarge));
  sheet.m_rankingKillValueText = PointsLine(lines, 1, "Kills", "Icons/skull", Inked(kLarge));
  sheet.m_rankingEntryFreeValueText = PointsLine(lines, 2, "Entry fee", "Icons/flag", Inked(kLarge));
  constexpr float kAboveTheSum = 1.F / kPointsLines;
  const Place rule = Between({0, kAboveTheSum}, {1, kAboveTheSum}, {28, -2, 28, -2});
  Box(lines, "Rule", "Kit/pill", rule, kBrown.WithAlpha(0.35F));
  sheet.m_scoreSumValueText = PointsLine(lines, 3, "League points", "Icons/feature_league",
                                         Inked(kTitle - 8).Colored(ShadesOf(Hue::Violet).lip));

  BuildTierBar(sheet, AddRect(*sheet.root, "Tiers", BottomBand(0, kTierHeight)));
  return sheet;
}

}  // namespace

void BuildResultSheets(UIResult& result, SceneObject& body) {
  result.m_commonLeft = BuildScoreSheet(result, body, "Common", false);
  result.activityLeft = BuildScoreSheet(result, body, "Race", true);
  result.m_teamLeft = BuildTeamSheet(result, body);
  result.m_rankingLeft = BuildLeagueSheet(result, body);
}
