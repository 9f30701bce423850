#include "engine/ui/canvas.h"
#include "scenes/lottery/fairground.h"
#include "scenes/screens.h"
#include "scenes/shop/offer_cards.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/tall_shift.h"
#include "shop/lottery/ui_lucky.h"

using namespace theme;

namespace {

constexpr int kSlots = 8;
constexpr float kWheelScale = 0.88F;
constexpr Vec2 kWheelCentre{0, 70};
constexpr Vec2 kButtonCentre{0, -360};
// On a 4:3 screen the wheels grow as far as its width allows, and their buttons drop into the height below them.
constexpr Vec2 kWheelRise{0, 30};
constexpr float kWheelGrowth = 0.25F;
constexpr Vec2 kFootDrop{0, -110};

/// The colours of the slots on each disc's art, from the top slot counter-clockwise, as the slots are laid. The free
/// disc's light slots are as pale as the panel, so their lines keep the sand of a card.
List<Color> SlotColors(LuckyType type) {
  const Color light = type == LuckyType::Free ? kSand : Color::Hex(0xffe98f);
  const List<uint32_t> colored = type == LuckyType::Free ? List<uint32_t>{0xd2bfff, 0xb5f58c, 0xffb8d6, 0x9fe0ff}
                                                         : List<uint32_t>{0xd2bfff, 0xffc0dc, 0xd2bfff, 0xffc0dc};
  List<Color> colors;
  for (const uint32_t hex : colored) {
    colors.push_back(light);
    colors.push_back(Color::Hex(hex));
  }
  return colors;
}

/// A slot as it lies at the top of the wheel, around the wheel's centre.
void BuildSlot(SceneObject& slot) {
  slot.Rect().Set(Sized({0, 0}));
  auto& cell = slot.Add<UILuckyItem>();
  cell.m_uiItemRoot = slot;
  Image& highlight = Picture(slot, "Won", "Lottery/wheel_won", Centered({0, 180}, {290, 360}));
  cell.m_bg = Hidden(highlight.Object());
  Animate(highlight.Object(),
          [&highlight](float seconds) { highlight.SetAlpha(0.92F + 0.08F * std::cos(9 * seconds)); });

  const Place prize = Centered({0, 258}, {112, 112});
  cell.m_ItemImg = Picture(slot, "Item", "", prize);
  cell.m_snakeImg = Picture(slot, "Skin", "", Centered({0, 250}, {150, 150}));
  cell.m_snakeImg->Object().SetLocalRotation(-90);
  // The wheel is drawn smaller than authored, so its counts are set larger to keep to the body size on screen.
  cell.m_count = Label(slot, "Count", "", Outlined(kNormal / kWheelScale), Centered({0, 166}, {140, 62}));
}

/// The pointer is flicked by each border between two slots.
void AddPointer(SceneObject& wheel, const SceneObject& disc) {
  const Place place{.pivot = {0.5F, 0.65F}, .position = {0, 396}, .sizeDelta = {100, 130}};
  SceneObject& pointer = Picture(wheel, "Pointer", "Lottery/wheel_pointer", place).Object();
  Animate(pointer, [&pointer, &disc](float) {
    const float slotsFromBorder = std::remainder(disc.LocalRotation() * kSlots / 360 - 0.5F, 1.F);
    pointer.SetLocalRotation(-28 * Clamp01(1 - 3 * std::abs(slotsFromBorder)));
  });
}

SceneObject& BuildDisc(SceneObject& stall, std::string_view art) {
  constexpr int kBulbs = 24;
  SceneObject& wheel = AddRect(stall, "Wheel", Centered(kWheelCentre, {780, 780}));
  wheel.SetLocalScale(kWheelScale);
  SceneObject& disc = Picture(wheel, "Disc", art, Sized({720, 720})).Object();
  Picture(wheel, "Rim", "Lottery/wheel_rim");
  List<Vec2> bulbs;
  for (int i = 0; i < kBulbs; ++i) bulbs.push_back(Direction(360.F * static_cast<float>(i) / kBulbs) * 363.F);
  ChasingLights(wheel, bulbs);
  Picture(wheel, "Hub", "Lottery/wheel_hub", Sized({150, 150}));
  AddPointer(wheel, disc);
  return disc;
}

/// A wheel on its stand, with its button or its countdown at the foot.
void BuildStall(LuckyWheel& wheel, SceneObject& body, const OddsDialog& odds, TallShift& spread) {
  const bool isFree = wheel.type == LuckyType::Free;
  SceneObject& stall = AddRect(body, isFree ? "FreeWheel" : "VideoWheel", Centered({isFree ? -480 : 480, 0}, {0, 0}));
  PopIn(stall, isFree ? 0 : 0.08F);
  Image& glow = Box(stall, "Glow", "Kit/glow", Centered(kWheelCentre, {1150, 1150}),
                    ShadesOf(isFree ? Hue::Blue : Hue::Pink).light);
  spread.Move(glow.Object(), kWheelRise, kWheelGrowth);
  Image& stand = Picture(stall, "Stand", "Lottery/wheel_stand", Centered(kButtonCentre + Vec2(0, 70), {600, 320}));
  spread.Move(stand.Object(), kFootDrop);
  wheel.disc = BuildDisc(stall, isFree ? "Lottery/wheel_free" : "Lottery/wheel_video");
  spread.Move(*wheel.disc->Parent(), kWheelRise, kWheelGrowth);
  wheel.slotColors = SlotColors(wheel.type);

  const Place foot = Centered(kButtonCentre, {420, 124});
  wheel.spinBtn =
      isFree ? TextButton(stall, "Spin", "FREE SPIN", Hue::Green, foot) : VideoButton(stall, "Spin", "SPIN", foot);
  wheel.leftTime = Plate(stall, "Wait", Centered(kButtonCentre, {420, 124}));
  Picture(*wheel.leftTime, "Icon", "Icons/clock", At(Anchor::kLeft, {20, 0}, {84, 84}));
  Label(*wheel.leftTime, "Caption", "Next spin in", Plain(kCompact), Fill({110, 6, 20, 72}));
  wheel.leftTimeText = Label(*wheel.leftTime, "Time", "", Golden(kLarge), Fill({110, 48, 20, 2}));
  wheel.finger = TappingHand(stall, kButtonCentre + Vec2(180, 10));
  wheel.confetti = Confetti(stall, kWheelCentre + Vec2(0, 200));
  for (SceneObject* part : {&wheel.spinBtn->Object(), &*wheel.leftTime, &*wheel.finger}) spread.Move(*part, kFootDrop);
  spread.Move(*wheel.confetti, kWheelRise);
  wheel.oddsCaption = odds.AddCaption(isFree ? "On the free wheel" : "On the video wheel");
}

/// A skin gets no reward popup, so it has a moment of its own. It stops no taps.
void BuildSkinSplash(UILucky& panel, SceneObject& root) {
  SceneObject& splash = ShownBriefly(AddRect(root, "NewSkin"), 2.5F);
  Image& dim = Dimmer(splash);
  dim.SetAlpha(0.9F);
  dim.SetRaycastTarget(false);
  SceneObject& prize = PopIn(AddRect(splash, "Prize", Sized({1000, 620})));
  Shine(prize, Sized({1100, 1100}));
  Twinkles(prize, {480, 200});
  panel.m_wonSkin = SkinPreview(prize, "Preview", Sized({900, 380}));
  TitleRibbon(prize, "NEW SKIN!", 700);
  panel.m_skinSplash = splash;
}

void WireOdds(UILucky& panel, const OddsDialog& odds) {
  panel.m_popup = Hidden(odds.dialog.root).Get<Canvas>();
  panel.m_popupCloseBtn = odds.dialog.close;
  for (Text* text : odds.prizes.FindAllInChildren<Text>(Search::IncludeInactive)) panel.m_bonusList.emplace_back(text);
  for (Text* text : odds.chances.FindAllInChildren<Text>(Search::IncludeInactive))
    panel.m_percentageList.emplace_back(text);
  panel.m_bonusColorList = odds.grounds;
  panel.m_bonusIconList = odds.icons;
}

}  // namespace

void BuildLuckySpin(GameUI& ui) {
  auto page = Page(ui.popups, "LuckySpinPopup", "LUCKY SPIN");
  auto& panel = ui.AddPanel<UILucky>(page.root);
  panel.m_closeBtn = page.back;
  panel.m_luckyItem = {"Slot", BuildSlot};
  CoinCounter(ui, page.root, CounterLayer::Panel);

  const OddsDialog odds(page.root, "WheelOdds", kSlots);
  WireOdds(panel, odds);
  auto& spread = page.body.Add<TallShift>();
  BuildStall(panel.m_freeWheel, page.body, odds, spread);
  BuildStall(panel.m_ADWheel, page.body, odds, spread);
  panel.m_popupOpenBtn = OddsButton(page.body, Centered(kButtonCentre, {250, kIconButtonSize.y}));
  spread.Move(panel.m_popupOpenBtn->Object(), kFootDrop);
  BuildSkinSplash(panel, page.root);

  panel.m_luckySpinBtn = LockedEntry(ui.EntrySlot(HubEntry::Spin), "Spin", "Icons/feature_spin", "Spin");
  panel.m_redDot = RedDot(*panel.m_luckySpinBtn->unlockButton);
}
