/*
 * Lays out the popup shown while a match gathers its players: a title on top, a row of team panels
 * and a clock below. BuildTeamMatching creates the panel component and fills in its texts and its
 * list of teams, one entry from BuildTeam for each look. BuildTeam also records the team's panel,
 * seats and starting seat height in TallTeams, which stretches them from those stored sizes, so
 * that component has to be on the row before the first team is built.
 */
#include "arena/match/snake_manager.h"
#include "arena/match/team_roster.h"
#include "data/mode_tables.h"
#include "framework/game_consts.h"
#include "scenes/game_ui.h"
#include "scenes/match/team_looks.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/tall_shift.h"
#include "scenes/theme/theme.h"
#include "ui/match/ui_match.h"
#include "ui/panel/build_part.h"

using namespace theme;

namespace {

constexpr Vec2 kTeamSize{560, 780};
constexpr float kHeadHeight = 220;
/// A 4:3 screen has 360 units more than 16:9: the title and the clock move out into it by this much each, and the
/// teams grow by the rest, each seat by its share.
constexpr float kTallOutward = 140;
constexpr float kTallGrowth = 240;

/// Makes the teams and their seats taller with the screen.
class TallTeams final : public LayoutController {
 public:
  struct Team {
    SceneObject* panel;
    List<SceneObject*> seats;
    float seatHeight;
  };

  List<Team> teams;

  void ApplyLayout() override {
    // Both heights are worked out from the starting values and not from the current ones, so
    // running the layout again does not add the growth twice.
    const float growth = kTallGrowth * Tallness();
    for (const Team& team : teams) {
      team.panel->Rect().SetSizeDelta({kTeamSize.x, kTeamSize.y + growth});
      // The seats divide the growth and the gaps keep their size: with a growth of 240, five seats
      // of 94.8 gain 48 each and become 142.8.
      const float seatHeight = team.seatHeight + growth / static_cast<float>(team.seats.Count());
      for (SceneObject* seat : team.seats) seat->Rect().SetSizeDelta({seat->Rect().SizeDelta().x, seatHeight});
    }
  }
};

/// An empty seat, and the slot that pops over it once a snake has joined.
Text& NameSlot(SceneObject& seats, const TeamLook& look, Vec2 size, TallTeams::Team& team) {
  SceneObject& seat = Box(seats, "Seat", "Kit/pill", Sized(size), kSand).Object();
  team.seats.push_back(&seat);
  SceneObject& slot = Hidden(PopIn(Box(seat, "Slot", "Kit/pill", Fill(), ShadesOf(look.hue).lip).Object()));
  Picture(slot, "Emblem", look.emblem, At(Anchor::kLeft, {4, 0}, Vec2(size.y - 4)));
  return Label(slot, "Name", "", Outlined(kSmall + 2).ForNames(), Fill(Insets::Sides(100, 0)));
}

Team2MathName BuildTeam(SceneObject& teams, const TeamLook& look, int members, TallTeams& tall) {
  SceneObject& panel = Box(teams, look.name, "Kit/panel", Sized(kTeamSize)).Object();
  // The panel is already a child of the row here, so the count minus one is its index: 0 for the
  // first team, 0.07 for the second.
  PopIn(panel, 0.07F * static_cast<float>(teams.ChildCount() - 1));
  SceneObject& head =
      Box(panel, "Head", fmt::format("Kit/button_{}", ShadesOf(look.hue).name), TopBand(0, kHeadHeight)).Object();
  Label(head, "Name", fmt::format("{} Team", look.name), Outlined(kLarge), TopBand(8, 70, 20));
  SceneObject& window = Box(head, "Window", "Kit/box", Fill({18, 82, 18, 26}), kInk).Object();
  BuildPart(window, fmt::format("the skin of the {} team", look.name), [&] {
    SkinPreview(window, "Skin", Sized({490, 108})).RefreshUI(TeamSkin(look.team));
  });

  constexpr float kSeatGap = 8;
  SceneObject& seats = Column(panel, "Seats", Fill({36, kHeadHeight + 14, 36, 40}), kSeatGap);
  const Vec2 room = seats.Rect().Size();
  // One gap is added before the division because n seats have only n - 1 gaps. In a room 506 high,
  // five seats get (506 + 8) / 5 - 8 = 94.8, and with their four gaps they fill the 506 exactly.
  const Vec2 seat{room.x, (room.y + kSeatGap) / static_cast<float>(members) - kSeatGap};
  // The reference serves this call only, as adding the next team may move the list's elements.
  TallTeams::Team& team = tall.teams.emplace_back(TallTeams::Team{&panel, {}, seat.y});
  Team2MathName names;
  names.m_type = look.team;
  names.m_playerNameColor = ShadesOf(Hue::Gold).light;
  for (int i = 0; i < members; ++i) names.m_nameList.emplace_back(NameSlot(seats, look, seat, team));
  // The tag hangs on the first seat and not on its slot, so a hidden slot does not hide it. This
  // needs at least one member.
  SceneObject& you = *Tag(seats.Child(0), "You", "YOU", At(Anchor::kRight, {-14, 0}, {124, 60})).Object().Parent();
  names.m_playerMark = Pulse(you, 0.08F);
  return names;
}

}  // namespace

void BuildTeamMatching(GameUI& ui) {
  SceneObject& root = PanelRoot(ui.popups, "Matching");
  Backdrop(root);
  auto& panel = ui.AddPanel<UIMatch>(root);
  panel.m_AIColor = Color::White();

  SceneObject& stage = AddRect(root, "Stage", Sized({1920, 1080}));
  SceneObject& header = AddRect(stage, "Header", TopBand(76, 1));
  TitleRibbon(header, "FINDING PLAYERS", 860);
  SceneObject& teams = Row(stage, "Teams", Centered({0, -16}, {1920, kTeamSize.y}), 40);
  auto& tall = teams.Add<TallTeams>();
  const auto buildTeams = [&] {
    const int members =
        DICT_LEVEL_TYPE::Para()[GameConsts::GameModeTeamID].AI_MAX_COUNT / static_cast<int>(kTeamLooks.size());
    for (const TeamLook& look : kTeamLooks) panel.m_mathNameList.push_back(BuildTeam(teams, look, members, tall));
  };
  // Without the tables that a match needs there is no team to find.
  if (SnakeManager::CanPlayAnyMatch()) BuildPart(teams, "the teams", buildTeams);

  SceneObject& clock = Box(stage, "Clock", "Kit/pill", At(Anchor::kBottom, {0, 26}, {700, 88}), kSmoke).Object();
  Spin(Picture(clock, "Spinner", "Kit/spinner", At(Anchor::kLeft, {14, 0}, Vec2(64))).Object(), 300);
  panel.m_elapseTimeText = Label(clock, "Elapsed", "", Outlined(kLarge).Left(), Fill({100, 0, 400, 0}));
  panel.m_estimatedTimeText = Label(clock, "Estimate", "", Plain(kSmall).Right(), Fill({310, 0, 40, 0}));
  stage.Add<TallShift>().Move(header, {0, kTallOutward}).Move(clock, {0, -kTallOutward});
}
