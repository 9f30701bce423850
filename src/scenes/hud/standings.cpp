/*
 * Builds three displays for the game page: a ranking of six rows, the team bars, and the kill feed
 * under a count of survivors. The builders share one course: lay a part on the page, put a board
 * in the corner, add the host component through the UI, hand it the objects that it works on, and
 * return the part as the root to show or hide. Rows of the ranking come from one function, whether
 * they are laid out here or made later from the list's prefab, so the two kinds look alike.
 */
#include "engine/ui/clip_rect.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/match/team_looks.h"
#include "scenes/theme/theme.h"
#include "ui/hud/ui_rank.h"
#include "ui/hud/ui_ranking.h"
#include "ui/hud/ui_team_rank.h"

using namespace theme;

namespace hud {
namespace {

constexpr int kSlots = 6;
constexpr float kRowHeight = 54;
constexpr float kPadding = 12;

/// The lighter strip behind what is the player's own.
SceneObject& Highlight(SceneObject& parent, std::string name, const Place& place) {
  return Box(parent, std::move(name), "Kit/pill", place, Color::White().WithAlpha(0.18F)).Object();
}

// Slots count from the top: slot 0 starts at 12, slot 2 at 12 + 2 * 54 = 120. The index is not
// checked, and the ranking uses slot 6, one past its last row, on purpose.
Place SlotPlace(int slot) { return TopBand(kPadding + kRowHeight * static_cast<float>(slot), kRowHeight, kPadding); }

UIRankItem& FillRankRow(SceneObject& row) {
  auto& item = row.Add<UIRankItem>();
  const Place medal = At(Anchor::kLeft, {6, 0}, Vec2(kRowHeight - 2));
  item.m_uiItemRoot = row;
  // The place number and the three medals share one square of 52 at the left end, so they cover
  // one another if shown together.
  item.m_rank = Label(row, "Place", "", Plain(kTiny + 2), medal);
  item.m_crown1 = Picture(row, "Gold", "Icons/medal_1", medal);
  item.m_crown2 = Picture(row, "Silver", "Icons/medal_2", medal);
  item.m_crown3 = Picture(row, "Bronze", "Icons/medal_3", medal);
  // The name starts at 66, past the medal's end at 6 + 52 = 58, and stops 128 before the right
  // end, where the score takes up 14 + 112 = 126.
  item.m_name = Label(row, "Name", "", NameLettering().Left(), Fill({66, 0, 128, 0}));
  item.m_score = Label(row, "Score", "", Plain(kSmall - 2).Right(), At(Anchor::kRight, {-14, 0}, {112, kRowHeight}));
  item.m_playerColor = ShadesOf(Hue::Gold).light;
  return item;
}

UITeamRankItem& AddTeamBar(SceneObject& column, const TeamLook& look) {
  SceneObject& row = AddRect(column, look.name, Sized({kBoardWidth - 2 * kPadding, 68}));
  auto& item = row.Add<UITeamRankItem>();
  item.m_uiItemRoot = row;
  item.m_type = look.team;
  // As the player's share below it is marked.
  item.m_playerMark = Hidden(Highlight(row, "You", Fill()));
  // The score stands beside its bar, so that it reads on one ground however full the bar is.
  constexpr float kScoreWidth = 112;
  item.m_slider = Bar(row, "Bar", look.hue, Fill({80, 12, kScoreWidth + 10, 12}));
  // In the team's colour while it is still empty, so that a new match shows three bars rather than three dots.
  item.m_slider->Object().Get<Image>().SetColor(ShadesOf(look.hue).light);
  // A child of the bar, yet wholly beside it: the bar stops 122 before the row's end, and the
  // label takes the next 112, which leaves 10 free.
  item.m_sliderTxt = Label(item.m_slider->Object(), "Score", "0", Outlined(kSmall).Right(),
                           At(Anchor::kRight, {kScoreWidth, 0}, {kScoreWidth, 68}));
  Picture(row, "Icon", look.emblem, At(Anchor::kLeft, {4, 0}, {72, 72}));

  const auto hiddenButton = [&row](std::string buttonName, std::string text, float x) -> Button& {
    const Place place = At(Anchor::kLeft, {x, 0}, {72, 68});
    Button& button = TextButton(row, std::move(buttonName), std::move(text), Hue::Blue, place).button;
    Hidden(button.Object());
    return button;
  };
  // Both buttons lie outside the row, to its left, and start hidden. They are 72 wide and 80
  // apart, so 8 remain between them.
  item.m_addBtn = hiddenButton("Add", "+", -100);
  item.m_redureBtn = hiddenButton("Reduce", "-", -180);
  return item;
}

}  // namespace

SceneObject& AddLiveRanking(GameUI& ui) {
  SceneObject& part = AddRect(ui.gamePage, "Standings");
  SceneObject& board = AddBoard(part, "LiveRanking", kSlots * kRowHeight + 2 * kPadding);
  board.Add<ClipRect>();

  auto& list = ui.AddHost<UIRank>();
  list.m_uiRoot = list.m_parentTrans = board;
  // The slot after the last starts at 12 + 6 * 54 = 336 on a board 348 high, so the clipping hides
  // all but 12 of a row that lies here.
  list.m_elevenPos = AddRect(board, "Spawn", SlotPlace(kSlots));
  list.m_prefab = {"Rival", [](SceneObject& row) {
                     row.Rect().Set(SlotPlace(0));
                     FillRankRow(row);
                   }};
  for (int slot = 0; slot < kSlots - 1; ++slot) {
    list.uIRankItems.emplace_back(FillRankRow(AddRect(board, "Rival", SlotPlace(slot))));
  }
  // The player's own row takes the last slot, on a highlight. It is kept by itself and also as the
  // last entry of the list, after the five rivals, so the entries run from the top slot down.
  list.m_playerRand = FillRankRow(Highlight(board, "Player", SlotPlace(kSlots - 1)));
  list.uIRankItems.push_back(list.m_playerRand);
  return part;
}

SceneObject& AddTeamBars(GameUI& ui) {
  SceneObject& part = AddRect(ui.gamePage, "Teams");
  SceneObject& board = AddBoard(part, "TeamScores", 310);
  SceneObject& column = Column(board, "Bars", TopBand(kPadding, 224), 6);
  // The column of bars ends at 12 + 224 = 236 and this strip starts at 310 - 12 - 54 = 244.
  // Growing either means growing the board too.
  SceneObject& mine = Highlight(board, "Mine", BottomBand(kPadding, kRowHeight, kPadding));
  Label(mine, "Caption", "Your share", Plain(kSmall - 2).Left(), Fill({22, 0, 150, 0}));

  auto& bars = ui.AddHost<UITeamRank>();
  bars.m_uiRoot = board;
  bars.m_myScore = Label(mine, "Score", "0", Golden(kSmall + 2).Right(), Fill({230, 0, 22, 0}));
  for (const TeamLook& look : kTeamLooks) bars.uIRankItems.emplace_back(AddTeamBar(column, look));
  return part;
}

SceneObject& AddKillFeed(GameUI& ui) {
  constexpr float kCountHeight = 110;
  constexpr float kSpace = 6;
  constexpr float kSlot = kFeedRowHeight + kSpace;
  SceneObject& part = AddRect(ui.gamePage, "Survival");
  SceneObject& count = AddBoard(part, "Survivors", kCountHeight);
  Picture(count, "Icon", "Icons/survivors", At(Anchor::kLeft, {16, 0}, {92, 92}));
  Label(count, "Caption", "ALIVE", Plain(kNormal).Left(), Fill({124, 0, 160, 0}));

  // The window starts 6 below the plate of the count and holds seven slots of 56, so 392 in
  // height.
  const Place below = At(Anchor::kTopRight, {-kMargin, -kMargin - kCountHeight - kSpace}, {kBoardWidth, 7 * kSlot});
  SceneObject& window = AddRect(part, "KillFeed", below).Add<ClipRect>().Object();
  // The oldest row rests one slot below the top of the content.
  SceneObject& origin = AddRect(window, "Origin", Fill({0, -kSlot, 0, 0}));

  auto& feed = ui.AddHost<UIRanking>();
  feed.m_aliveSnakeSumText = Label(count, "Count", "", Golden(kTitle).Right(), Fill({250, 0, 28, 0}));
  feed.m_struckDownRankParent = AddRect(origin, "Rows");
  // This must be the same gap that went into the slot height, because the origin is raised by
  // exactly one such slot to bring the resting row to the window's top.
  feed.m_struckDownRankItemSpace = kSpace;
  return part;
}

}  // namespace hud
