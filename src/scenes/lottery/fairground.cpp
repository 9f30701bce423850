/*
 * Makes the showy parts that lottery screens are put together from: chasing bulbs, confetti, a
 * tapping hand, a list of odds and a slot cabinet. Motion comes from functions given to Animate,
 * which work out the pose from the seconds passed to them rather than step by step. They hold
 * references to the objects they move, so such a function must not outlive its object. The dialog
 * and the cabinet are plain structs that build their objects in the constructor and keep
 * references for the caller to wire up.
 */
#include "scenes/lottery/fairground.h"

#include "engine/core/random.h"
#include "engine/ui/clip_rect.h"

using namespace theme;

namespace {

constexpr float kOddsLineHeight = 80;
constexpr float kOddsLineGap = 8;
constexpr float kOddsCaptionHeight = 64;
constexpr float kConfettiSeconds = 1.8F;

/// Keeps what was shown for a moment from playing again when its page is reopened.
class OffWhenHidden final : public Component {
 public:
  // Closing the page would otherwise leave the object's own active state on, and it would come
  // back together with the page.
  void OnDisable() override { Object().SetActive(false); }
};

// The throw is drawn once, when the piece is built, so a burst that is played again repeats the
// same flight.
void AddConfettiPiece(SceneObject& burst, Hue hue) {
  RandomGenerator& random = Random::Cosmetic();
  const Vec2 velocity = Direction(random.Range(0.F, 360.F)) * random.Range(250.F, 1500.F) + Vec2(0, 350);
  const float spin = random.Range(-500.F, 500.F);
  Image& piece = Box(burst, "Piece", "", Sized({30, 18}), ShadesOf(hue).body);
  piece.SetSolid(true);
  Animate(piece.Object(), [&piece, velocity, spin](float seconds) {
    constexpr float kDrag = 3.5F;
    // Drag lets the throw approach velocity / 3.5, so a speed of 1400 carries a piece at most 400.
    // The fall below grows with the square of the time and reaches about 421 after 1.8 seconds.
    const Vec2 thrown = velocity * (1 - std::exp(-kDrag * seconds)) / kDrag;
    piece.Object().SetLocalPosition(thrown - Vec2(0, 130 * seconds * seconds));
    piece.Object().SetLocalRotation(spin * seconds);
    // Squashing the height by a cosine looks like tumbling. At a spin of 500 the angle grows by 20
    // radians a second, about three turns.
    piece.Object().SetLocalScale({1, std::cos(spin * seconds / 25)});
    // Full until a third of a second before the end, then fading to nothing just as the burst is
    // switched off.
    piece.SetAlpha(Clamp01(3 * (kConfettiSeconds - seconds)));
  });
}

constexpr float kOddsWidth = 788;
constexpr float kChancesWidth = 230;

/// A column of lines, each on a ground of its own or on that of the line beside it.
SceneObject& OddsColumn(SceneObject& body, std::string name, Vec2 side, float width, int lines, bool grounded) {
  // A gap is counted for the last line too, so 8 lines take 8 * 88 = 704. The dialog's height uses
  // the same sum and has to change with it.
  const float height = static_cast<float>(lines) * (kOddsLineHeight + kOddsLineGap);
  SceneObject& column = Column(body, std::move(name), At(side, {0, 0}, {width, height}), kOddsLineGap);
  for (int i = 1; i <= lines; ++i) {
    Box(column, fmt::format("Line{}", i), grounded ? "Kit/box" : "", Sized({width, kOddsLineHeight}), kSand);
  }
  return column;
}

/// Gives each line of `prizes` its chip and its text, and hands on the lines' grounds and icons.
void FillPrizeLines(OddsDialog& odds) {
  constexpr float kChip = kOddsLineHeight - 6;
  for (SceneObject* line : odds.prizes.Children()) {
    // Grounds and icons are appended line by line, so the same index means the same prize in both
    // lists.
    odds.grounds.emplace_back(line->Get<Image>());
    Image& chip = Box(*line, "Chip", "Kit/circle", At(Anchor::kLeft, {6, 0}, Vec2(kChip)), kCream);
    Box(chip.Object(), "Rim", "Kit/ring", Fill(), kInk);
    odds.icons.emplace_back(Picture(chip.Object(), "Icon", "", Fill(Insets::All(5))));
    Label(*line, "Label", "", Inked(kNormal).Left(), Fill({kChip + 6 + kGap / 2, 0, kChancesWidth, 0}));
  }
}

DialogShape OddsShape(int lines) {
  const float height = static_cast<float>(lines) * (kOddsLineHeight + kOddsLineGap) + kOddsCaptionHeight + 150;
  return {.size = {900, height}, .hasActions = false};
}

// The order matters, since the lights run by index: up the left side, along the top from left to
// right, then down the right side.
List<Vec2> CabinetBulbs() {
  List<Vec2> bulbs;
  for (const float y : {-160.F, -100.F, 40.F, 100.F}) bulbs.emplace_back(-448, y);
  for (int i = -3; i <= 3; ++i) bulbs.emplace_back(60 * i, 285);
  for (const float y : {100.F, 40.F, -100.F, -160.F}) bulbs.emplace_back(448, y);
  return bulbs;
}

}  // namespace

// Each bulb lags the one before by a quarter of a cycle, so bulbs 0, 4 and 8 shine together. On a
// closed ring the number of spots should be a multiple of four, or the pattern breaks where the
// ends meet.
void ChasingLights(SceneObject& parent, const List<Vec2>& spots) {
  SceneObject& lights = AddRect(parent, "Lights");
  for (int i = 0; i < spots.Count(); ++i) {
    Image& glow = Box(lights, "Glow", "Kit/glow", Centered(spots[i], {104, 104}));
    Animate(glow.Object(), [&glow, i](float seconds) {
      glow.SetAlpha(Clamp01(1.5F * std::sin(7 * seconds - static_cast<float>(i) * kPi / 2)));
    });
  }
}

SceneObject& ShownBriefly(SceneObject& object, float seconds) {
  Hidden(object).Add<OffWhenHidden>();
  return Animate(object, [&object, seconds](float shown) {
    if (shown > seconds) object.SetActive(false);
  });
}

SceneObject& Confetti(SceneObject& parent, Vec2 offset) {
  constexpr int kPiecesAHue = 14;
  SceneObject& burst = ShownBriefly(AddRect(parent, "Confetti", Centered(offset, {0, 0})), kConfettiSeconds);
  for (int i = 0; i < kPiecesAHue; ++i) {
    for (const Hue hue : {Hue::Green, Hue::Gold, Hue::Blue, Hue::Pink, Hue::Violet}) AddConfettiPiece(burst, hue);
  }
  return burst;
}

SceneObject& TappingHand(SceneObject& parent, Vec2 offset) {
  // The tilt is on the holder, so the hand's tapping runs along the tilted axis and not straight
  // down the screen.
  SceneObject& hint = Hidden(AddRect(parent, "Finger", Centered(offset, {0, 0})));
  hint.SetLocalRotation(55);
  SceneObject& hand = Picture(hint, "Hand", "Icons/hand", Sized({140, 140})).Object();
  Animate(hand, [&hand](float seconds) { hand.SetLocalPosition({14, -62 - 26 * std::abs(std::sin(4 * seconds))}); });
  return hint;
}

Button& OddsButton(SceneObject& parent, const Place& place) {
  return IconTextButton(parent, "Odds", "Icons/info", "Odds", Hue::Blue, place).button;
}

// The columns are laid on the dialog's body, so `dialog` has to stay declared before them: members
// are initialised in the order of declaration.
OddsDialog::OddsDialog(SceneObject& parent, std::string name, int lines)
    : dialog(Dialog(parent, std::move(name), "ODDS", OddsShape(lines))),
      prizes(OddsColumn(dialog.body, "Prizes", Anchor::kBottomLeft, kOddsWidth, lines, true)),
      chances(OddsColumn(dialog.body, "Chances", Anchor::kBottomRight, kChancesWidth, lines, false)) {
  FillPrizeLines(*this);
  for (SceneObject* line : chances.Children()) {
    Label(*line, "Label", "", Inked(kNormal).Right(), Fill(Insets::Sides(kGap, 0)));
  }
}

SceneObject& OddsDialog::AddCaption(std::string text) const {
  return Label(dialog.body, "Caption", std::move(text), Caption(kSmall), TopBand(-6, kOddsCaptionHeight)).Object();
}

SlotCabinet::SlotCabinet(SceneObject& parent, Vec2 offset, std::string title)
    : body(Picture(parent, "Cabinet", "Lottery/slot_cabinet", Centered(offset, {1000, 620})).Object()),
      message(Label(body, "Message", "", Golden(kSmall + 4), Centered({0, -249}, {530, 52}))) {
  Label(body, "Title", std::move(title), Golden(kLarge), Centered({0, 228}, {400, 80}));
  ChasingLights(body, CabinetBulbs());
}

SceneObject& SlotCabinet::AddWindow(int index) const {
  // Indices 0, 1 and 2 give -270, 0 and 270, with 30 between windows. The names count from 1.
  const Place place = Centered({270 * (index - 1), -30}, {240, 296});
  return AddRect(body, fmt::format("Reel{}", index + 1), place).Add<ClipRect>().Object();
}

void SlotCabinet::AddLever(std::function<bool()> isRunning) const {
  constexpr float kArm = 240;
  constexpr float kPullSeconds = 0.7F;
  SceneObject& hinge = AddRect(body, "Lever", Centered({546, -80}, {0, 0}));
  SceneObject& arm =
      Box(hinge, "Arm", "Lottery/slot_arm", {.pivot = Anchor::kBottom, .sizeDelta = {28, kArm}}).Object();
  Picture(hinge, "Mount", "Lottery/slot_lever", Centered({-16, 0}, {104, 120}));
  SceneObject& knob = Picture(hinge, "Knob", "Lottery/slot_knob", Sized({96, 96})).Object();
  // While nothing runs, `idleAt` follows the clock and the swing stays 0. Once it stops following,
  // the swing peaks after 0.35 seconds at 2.4 radians, where the knob is at 240 * cos(2.4), about
  // -177, below the hinge. After 0.7 seconds the lever is up again and stays there, however long
  // the run lasts. Whatever `isRunning` refers to must live as long as the lever.
  Animate(hinge, [&arm, &knob, isRunning = std::move(isRunning), idleAt = 0.F](float seconds) mutable {
    if (!isRunning()) idleAt = seconds;
    // It swings toward the player: the arm shortens and the knob comes nearer.
    const float swing = 2.4F * std::sin(kPi * Clamp01((seconds - idleAt) / kPullSeconds));
    arm.SetLocalScale({1, std::cos(swing)});
    knob.SetLocalPosition({0, kArm * std::cos(swing)});
    knob.SetLocalScale(1 + 0.25F * std::sin(swing));
  });
}
