#include "home/activities/ui_activity_chest.h"
#include "home/activities/ui_activity_zoo_race.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/tall_shift.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

/// The board takes the page's height: 868 units at 16:9, and 360 more at 4:3.
constexpr float kBoardWidth = 1848;
constexpr float kInset = 36;
constexpr float kTrackWidth = 1560;
constexpr float kChestHeight = 104;
constexpr Vec2 kBubbleSize{820, 250};
constexpr int kBubbleSlots = 2;
/// At 4:3 the chests grow by this much, as wide as the two nearest chests allow, and the skins above them by less,
/// as wide as the board allows the last. The track sits this much higher than at the bottom of the grown board, so
/// that what stands on it keeps to the middle of the room between the header and the buttons.
constexpr float kChestGrowth = 0.4F;
constexpr float kSkinGrowth = 0.15F;
constexpr float kTrackRise = 145;

/// Grows a chest or a skin on the track with a taller screen, and lifts it with the chests so that each still stands
/// on what is below it. The race places it along the track, and only its height from the track is kept here.
class TallStop final : public LayoutController {
 public:
  explicit TallStop(float growth) : m_growth(growth) {}

  void Awake() override { m_height = Object().Rect().AnchoredPosition().y; }

  void ApplyLayout() override {
    const float tallness = Tallness();
    Object().Rect().SetAnchoredPosition(
        {Object().Rect().AnchoredPosition().x, m_height * (1 + kChestGrowth * tallness)});
    Object().SetLocalScale(1 + m_growth * tallness);
  }

 private:
  float m_growth;
  float m_height = 0;
};

void BuildChest(SceneObject& stop) {
  stop.Rect().Set(Centered({0, kChestHeight}, {170, 170}));
  stop.Add<TallStop>(kChestGrowth);
  auto& cell = stop.Add<UIActivityZooRaceChestItem>();
  cell.m_uiItemRoot = stop;
  cell.button = stop.Add<Button>();
  SceneObject& ready = AddRect(stop, "Ready");
  Shine(ready, Sized({300, 300}), ShadesOf(Hue::Gold).body);
  cell.ray = ready;
  const Place post = Centered({0, -kChestHeight - 2}, {150, 72});
  cell.activeBG = Box(stop, "Reached", "Kit/button_green", post).Object();
  cell.inactiveBG = Box(stop, "Ahead", "Kit/button_blue", post).Object();
  cell.score = Label(stop, "Score", "", Outlined(kSmall + 2), Centered({0, -kChestHeight + 2}, {140, 56}));
  SceneObject& chest = AddRect(stop, "Chest");
  cell.chest = Picture(chest, "Icon", "");
  // A chest that can be claimed hops for attention.
  Animate(chest, [&chest, &ready](float seconds) {
    chest.SetLocalPosition({0, ready.IsActive() ? 14 * std::abs(std::sin(seconds * 4)) : 0});
  });
}

void BuildSkinPrize(SceneObject& prize) {
  prize.Rect().Set(Centered({0, 264}, {270, 104}));
  prize.Add<TallStop>(kSkinGrowth);
  Box(prize, "Bubble", "Kit/bubble");
  Picture(prize, "Tail", "Kit/bubble_tail", At(Anchor::kBottom, {0, -21}, {36, 27}));
  SkinPreview(prize, "Preview", Sized({244, 116}), true, 0.4F);
}

void BuildTrack(UIActivityZooRace& race, SceneObject& board) {
  race.slider = Bar(board, "Track", Hue::Gold, At(Anchor::kBottom, {-30, 212}, {kTrackWidth, 48}));
  // On a taller screen the board takes the height, and the track keeps what stands on it to the middle of what the
  // header and the buttons leave.
  board.Add<TallShift>().Move(race.slider->Object(), {0, kTrackRise});
  Picture(race.slider->Object(), "Start", "Icons/item_activity_coin", At(Anchor::kLeft, {-62, 0}, {92, 92}));
  race.xPosLimit = {-kTrackWidth / 2, kTrackWidth / 2};
  race.chestTemplate = {"Stop", BuildChest};
  race.skinTemplate = {"Skin", BuildSkinPrize};
}

void BuildHeader(GameUI& ui, UIActivityZooRace& race, SceneObject& board) {
  SceneObject& banner =
      Picture(board, "Banner", "Lottery/race_banner", At(Anchor::kTopLeft, {kInset, -kInset + 4}, {1200, 260}))
          .Object();
  Label(banner, "Slogan", "Grab race coins, win wild skins!", Outlined(kNormal + 4), TopBand(14, 70, 200));

  const auto figure = [&board](const char* name, const char* caption, const char* art, float top) -> IconText {
    SceneObject& card = Card(board, name, At(Anchor::kTopRight, {-kInset, -top}, {552, 122}));
    Image& icon = Picture(card, "Icon", art, At(Anchor::kLeft, {18, 2}, {96, 96}));
    Label(card, "Caption", caption, Caption(kSmall).Left(), Fill({128, 0, 250, 4}));
    return {card, icon, Label(card, "Value", "", Inked(kLarge).Right(), Fill({300, 0, 28, 4}))};
  };
  race.timeRemain = figure("TimeLeft", "Ends in", "Icons/clock", kInset - 2).text;
  const IconText coins = figure("RaceCoins", "Collected", "Icons/item_activity_coin", kInset + 134);
  race.activityCoin = coins.text;
  ui.AddRaceCoinTarget(coins.icon.Object(), CounterLayer::Panel);
}

void BuildActions(UIActivityZooRace& race, SceneObject& board) {
  SceneObject& actions = Row(board, "Actions", BottomBand(40, kButtonSize.y), 40);
  const ButtonParts pass =
      IconTextButton(actions, "Pass", "Icons/pass_gold", "Passes", Hue::Violet, Sized(kWideButtonSize));
  Wiggle(pass.icon->Object());
  race.Pass = pass;
  race.startGame = TextButton(actions, "Play", "RACE!", Hue::Green, Sized({480, kButtonSize.y}));
  Pulse(race.startGame->Object(), 0.02F);
  const ButtonParts video = VideoForItemButton(actions, "Video", "", "Icons/item_activity_coin");
  race.ad = video;
  race.adGainText = video.label;
}

IconText BubbleSlot(SceneObject& row, std::string name, std::string_view art) {
  Image& icon = Picture(row, std::move(name), art, Sized({130, 130}));
  return {icon.Object(), icon, Label(icon.Object(), "Count", "", Outlined(kNormal), BottomBand(-24, 54, -14))};
}

UIActivityChestReward& BuildBubble(GameUI& ui, SceneObject& root) {
  auto& bubble = ui.AddHost<UIActivityChestReward>();
  bubble.closeButton = BareButton(root, "CloseBubble", "", Fill());
  bubble.closeButton->SetDips(false);
  SceneObject& panel = PopIn(AddRect(root, "ChestBubble", Sized({0, 0})));
  bubble.panel = panel;
  constexpr float kBottom = 84;
  SceneObject& body =
      Box(panel, "Body", "Kit/bubble", Centered({0, kBottom + kBubbleSize.y / 2}, kBubbleSize)).Object();
  bubble.arrow = Picture(panel, "Arrow", "Kit/bubble_tail", Centered({0, kBottom - 10}, {48, 36})).Object();
  constexpr float kReach = (kBoardWidth - kBubbleSize.x) / 2 - 12;
  bubble.localXPos = {-kReach, kReach};
  bubble.arrowXPos = {-kBubbleSize.x / 2 + 64, kBubbleSize.x / 2 - 64};

  Label(body, "Title", "Inside this chest", Caption(kSmall), TopBand(16, 50));
  SceneObject& goods = Row(body, "Goods", BottomBand(46, 130));
  bubble.coinNum = BubbleSlot(goods, "Coins", "Icons/item_coin").text;
  for (int i = 0; i < kBubbleSlots; ++i) {
    const IconText slot = BubbleSlot(goods, fmt::format("Slot{}", i), "");
    bubble.rewardsIcons.emplace_back(slot.icon);
    bubble.rewardsNums.emplace_back(slot.text);
  }
  SceneObject& skin = AddRect(goods, "Skin", Sized({290, 130}));
  bubble.snakeRoot = skin;
  bubble.snake = SkinPreview(skin, "Preview", Centered({0, 10}, {290, 132}), true, 0.5F);
  Label(skin, "Caption", "New skin", Outlined(kNormal), BottomBand(-24, 54));
  return bubble;
}

}  // namespace

void BuildZooRace(GameUI& ui) {
  const PageParts page = Page(ui.popups, "ZooRace", "ZOO RACE");
  auto& race = ui.AddPanel<UIActivityZooRace>(page.root);
  race.Close = page.back;
  const Place fullHeight{.anchorMin = Anchor::kBottom, .anchorMax = Anchor::kTop, .sizeDelta = {kBoardWidth, 0}};
  SceneObject& board = PopIn(Box(page.body, "Board", "Kit/panel", fullHeight).Object());
  BuildHeader(ui, race, board);
  BuildTrack(race, board);
  BuildActions(race, board);
  race.uiChestReward = BuildBubble(ui, page.root);

  UILockButton& entry = LockedEntry(ui.EntrySlot(HubEntry::Race), "Race", "Icons/feature_race", "Zoo Race");
  race.menuActivityButton = entry;
  race.menuEntrance = entry.Object();
  race.redPoint = Hidden(RedDot(*entry.unlockButton));
  race.modeEntrance = ui.raceModeCard;
}
