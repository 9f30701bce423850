#include "data/lottery_tables.h"
#include "engine/draw/sprites.h"
#include "scenes/lottery/fairground.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/tall_shift.h"
#include "shop/lottery/ui_slot.h"
#include "shop/lottery/ui_slot_roller.h"
#include "state/activities/obj_slot.h"
#include "state/obj_player.h"
#include "ui/panel/build_part.h"
#include "ui/panel/row_sprites.h"

using namespace theme;

namespace {

constexpr float kSymbolPitch = 180;
constexpr float kMachineX = -370;
// On a 4:3 screen the machine and the pay table grow as far as its width allows. The cabinet rises toward the title
// and the buttons, larger, drop into the height below it, so that neither end of the screen is left empty.
constexpr Vec2 kCabinetRise{0, 100};
constexpr float kCabinetGrowth = 0.08F;
constexpr Vec2 kButtonsDrop{0, -130};
constexpr float kButtonsGrowth = 0.12F;
constexpr float kPayTableGrowth = 0.1F;
/// And it stands taller, to reach from the machine's lights down to its buttons, its lines spread over the height.
constexpr float kPayTableStretch = 90;
constexpr Vec2 kPayStandSize{570, 864};
constexpr Vec2 kPayLineSize{490, 84};
constexpr float kPayLineGap = 9;
/// Between the top of the pay table and its first line, and between its last line and the bottom.
constexpr Insets kPayLinesInsets{0, 40, 0, 174};

void BuildSymbol(SceneObject& symbol) {
  symbol.Rect().Set(Sized({164, 164}));
  SceneObject& highlight = AddRect(symbol, "Won");
  Box(highlight, "Glow", "Kit/glow", Sized({380, 380}), ShadesOf(Hue::Gold).light);
  Shine(highlight, Sized({400, 400}), ShadesOf(Hue::Gold).body);
  SceneObject& icon = Picture(symbol, "Icon", "").Object();
  Animate(icon, [&icon, &highlight](float seconds) {
    icon.SetLocalScale(highlight.IsActive() ? 1.08F + 0.08F * std::sin(8 * seconds) : 1);
  });
}

void BuildMachine(UISlot& panel, SceneObject& machine, TallShift& spread) {
  spread.Move(Shine(machine, Centered({0, 90}, {1400, 1400}), ShadesOf(Hue::Pink).light.WithAlpha(0.55F)), kCabinetRise,
              kCabinetGrowth);
  const SlotCabinet cabinet(machine, {0, 110}, "JACKPOT");
  spread.Move(cabinet.body, kCabinetRise, kCabinetGrowth);
  panel.txtMessage = cabinet.message;
  for (int i = 0; i < SlotCabinet::kWindows; ++i) {
    SceneObject& window = cabinet.AddWindow(i);
    auto& reel = AddRect(window, "Strip").Add<UISlotRoller>();
    reel.symbol = {"Symbol", BuildSymbol};
    reel.objInterval = kSymbolPitch;
    // Each reel rests on another symbol, so that the machine does not open on a win.
    reel.yTop = kSymbolPitch * static_cast<float>(2 + i);
    reel.maxSpd = 2300;
    reel.minSpd = 220;
    panel.sollerLst.emplace_back(reel);
    Box(window, "Shade", "Lottery/slot_shade");
  }
  cabinet.AddLever([reel = panel.sollerLst.back()] { return reel->IsRolling(); });
}

void BuildButtons(UISlot& panel, SceneObject& machine, TallShift& spread) {
  constexpr float kY = -290;
  panel.btnStart = TextButton(machine, "FreeSpin", "FREE SPIN", Hue::Green, Centered({0, kY - 24}, {560, 150}));
  const ButtonParts coins = PriceButton(machine, "CoinSpin", "", Centered({-215, kY}, kWideButtonSize));
  panel.btnCoin = coins;
  panel.txtCoinCost = coins.label;
  panel.btnADS = VideoButton(machine, "VideoSpin", "SPIN", Centered({215, kY}, kWideButtonSize));
  panel.goFinger = TappingHand(machine, {240, kY - 20});

  SceneObject& wait = Box(machine, "Wait", "Kit/pill", Centered({0, kY - 114}, {540, 64}), kSmoke).Object();
  Picture(wait, "Icon", "Icons/clock", At(Anchor::kLeft, {-6, 0}, {76, 76}));
  Label(wait, "Caption", "Free spin in", Plain(kSmall).Right(), Fill({80, 0, 240, 0}));
  panel.txtCounter = Label(wait, "Time", "", Golden(kNormal).Left(), Fill({316, 0, 16, 0}));
  for (SceneObject* part :
       {&panel.btnStart->Object(), &panel.btnCoin->Object(), &panel.btnADS->Object(), &*panel.goFinger, &wait}) {
    spread.Move(*part, kButtonsDrop, kButtonsGrowth);
  }
}

void BuildPayLine(SceneObject& object) {
  object.Rect().Set(Sized(kPayLineSize));
  Box(object, "Ground", "Kit/box", Fill(), kSand);
  auto& line = object.Add<UISlotRewardItem>();
  line.m_uiItemRoot = object;
  const Place symbols = At(Anchor::kLeft, {16, 0}, {236, 76});
  line.list = Row(object, "Symbols", symbols, 4);
  for (int i = 0; i < SlotCabinet::kWindows; ++i)
    line.iconFruit.emplace_back(Picture(*line.list, "Symbol", "", Sized({76, 76})));
  line.txtTips = Label(object, "Tips", "Any pair", Inked(kNormal), symbols);
  const IconText prize = Amount(object, "Prize", "", At(Anchor::kRight, {-8, 0}, {200, 62}));
  line.iconItem = prize.icon;
  line.txtReward = prize.text;
}

void BuildPayTable(UISlot& panel, SceneObject& body, TallShift& spread) {
  // The stand grows, and the board on it pops in.
  SceneObject& stand = AddRect(body, "PayStand", Centered({610, 0}, kPayStandSize));
  spread.Move(stand, {0, 0}, kPayTableGrowth);
  OnResize(stand, [&stand] { stand.Rect().SetSize(kPayStandSize + Vec2{0, kPayTableStretch * Tallness()}); });
  SceneObject& board = PopIn(Box(stand, "PayTable", "Kit/panel").Object(), 0.08F);
  SceneObject& lines = Column(board, "Lines", Fill(kPayLinesInsets), kPayLineGap);
  OnResize(lines, [&lines] {
    const float count = static_cast<float>(std::max(lines.ChildCount(), 2));
    const float gap = (lines.Rect().Size().y - count * kPayLineSize.y) / (count - 1);
    lines.Get<ColumnLayout>().spacing = std::max(gap, kPayLineGap);
  });
  panel.rewardList = lines;
  panel.rewardItem = {"Line", BuildPayLine};
  panel.btnInformation = OddsButton(board, At(Anchor::kBottom, {0, 44}, {260, kIconButtonSize.y}));
}

/// A line of three shows its symbol, any other win its prize, and a spin that wins nothing a cross.
const Sprite* ResultSprite(const SLOTS_REWARD_DATA& result) {
  const List<int>& symbols = result.PRIZE_COMBINATION;
  if (symbols.Count() >= SlotCabinet::kWindows) return SpriteOf(DICT_SLOTS_ITEMS::Para()[symbols[0]]);
  return result.REWARD_ITEMS.Count() > 1 ? ItemSprite(result.REWARD_ITEMS[0]) : Art("Icons/off_mark");
}

void BuildOdds(GameUI& ui) {
  const OddsDialog odds(ui.popups, "SlotOdds", DICT_SLOTS_REWARD::Para().Count());
  odds.AddCaption("Of every spin");
  int line = 0;
  // The lines of the results that the draw can give, as `UISlotInformation` writes them.
  for (const SlotReward& result : GameSaver::Record().slot->randomRewards) {
    if (!ObjSlot::CanPay(result)) continue;
    const Handle<Image>& icon = odds.icons[line++];
    const bool shown =
        BuildPart(icon->Object(), "the odds of a slot result", [&] { icon->SetSprite(ResultSprite(result)); });
    icon->Object().SetActive(shown);
  }
  auto& panel = ui.AddPanel<UISlotInformation>(odds.dialog.root);
  panel.rewardLevelParent = odds.prizes;
  panel.rewardProbParent = odds.chances;
  panel.closeBtn = odds.dialog.close;
}

}  // namespace

void BuildSlots(GameUI& ui) {
  auto page = Page(ui.popups, "SlotsPopup", "SLOTS");
  auto& panel = ui.AddPanel<UISlot>(page.root);
  panel.btnClose = page.back;
  panel.txtCoin = CoinCounter(ui, page.root, CounterLayer::Panel).text;

  auto& spread = page.body.Add<TallShift>();
  SceneObject& machine = PopIn(AddRect(page.body, "Machine", Centered({kMachineX, 0}, {0, 0})));
  BuildMachine(panel, machine, spread);
  BuildButtons(panel, machine, spread);
  BuildPayTable(panel, page.body, spread);
  panel.goConfetti = Confetti(page.body, {kMachineX, 120});
  spread.Move(*panel.goConfetti, kCabinetRise);
  BuildOdds(ui);

  panel.btnEnter = LockedEntry(ui.EntrySlot(HubEntry::Slots), "Slots", "Icons/feature_slots", "Slots");
  panel.goRedDot = RedDot(*panel.btnEnter->unlockButton);
}
