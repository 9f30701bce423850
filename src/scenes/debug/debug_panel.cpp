/*
 * Builds the debug overlay: an entry button, a page of cheat buttons, switches and a level list,
 * and a small frame rate plate. The components that run the entry button and the plate live on
 * hosts that stay active, while those for the page's contents sit inside the page itself. The
 * builders only create widgets and store them in the components' fields; what a press does is up
 * to those components.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/sorting_orders.h"
#include "scenes/theme/theme.h"
#include "ui/debug/ui_debug.h"
#include "ui/debug/ui_debug_level.h"
#include "ui/debug/ui_debug_playing.h"

using namespace theme;

namespace {

constexpr Vec2 kControlSize{290, 96};
constexpr float kControlGap = 14;

void BuildButtons(UIDebugPlaying& controls, SceneObject& grid) {
  const auto button = [&grid](std::string name, std::string text, Hue hue) {
    return TextButton(grid, std::move(name), std::move(text), hue, Sized(kControlSize));
  };
  controls.m_addCoinBtn = button("ManyCoins", "+10000 coins", Hue::Gold);
  controls.m_addDiamondBtn = button("FewCoins", "+100 coins", Hue::Gold);
  controls.m_addExpBtn = button("RaceCoins", "+1000 race", Hue::Gold);
  controls.m_addStarBtn = button("AddStars", "+30 stars", Hue::Gold);
  controls.m_addExp1Btn = button("Exp1", "+1 exp", Hue::Blue);
  controls.m_addExp5Btn = button("Exp5", "+5 exp", Hue::Blue);
  controls.m_addExp10Btn = button("Exp10", "+10 exp", Hue::Blue);
  controls.m_levelUp = button("LevelUp", "Level up", Hue::Blue);
  controls.m_addEnergyBtn = button("AddEnergy", "+1 energy", Hue::Gold);
  controls.m_winBtn = button("Win", "Win", Hue::Green);
  controls.m_loseBtn = button("Lose", "Lose", Hue::Pink);
}

void BuildSwitches(UIDebugPlaying& controls, SceneObject& row) {
  const auto toggle = [&row](std::string name, std::string text) -> Toggle& {
    // The card's name is made from a copy, because `name` is moved into the switch only at the
    // end; moving it earlier would leave the card or the switch misnamed.
    SceneObject& card = Card(row, name + "Card", Sized({kControlSize.x, 160}));
    Label(card, "Label", std::move(text), Caption(kSmall), TopBand(10, 50, 10));
    // The switch takes 64 to 144 of the card's 160 from the top, which clears the label's band,
    // ending at 60.
    return Switch(card, std::move(name), At(Anchor::kBottom, {0, 16}, {150, 80}));
  };
  controls.m_showInfoTog = toggle("FrameRate", "Frame rate");
  controls.m_screenScaleTog5_4 = toggle("Narrow", "Arena 5:4");
  controls.m_screenScaleTog16_9 = toggle("Wide", "Arena 16:9");
  controls.m_freeAD = toggle("FreeVideos", "Skip videos");
}

// Runs once for each level button made from the template. The label starts empty, and is handed to
// the item so that it can be filled in later.
void BuildLevelButton(SceneObject& object) {
  object.Rect().Set(Sized(kControlSize));
  const ButtonParts parts = TextButton(object, "Load", "", Hue::Violet, Fill());
  auto& item = object.Add<UIDebugLevelItem>();
  item.m_btn = parts;
  item.m_txt = parts.label;
}

void BuildLevels(SceneObject& card) {
  auto& levels = card.Add<UIDebugLevel>();
  Label(card, "Heading", "Level", Caption(kSmall), TopBand(16, 46, 10));
  levels.m_curLevelName = Label(card, "Current", "", Inked(kLarge), TopBand(60, 70, 10));
  levels.m_levelParent = ScrollList(card, "List", Fill({8, 140, 8, 12})).Content();
  levels.m_levelItem = {"Level", BuildLevelButton};
}

}  // namespace

void BuildDebugPanel(GameUI& ui) {
  SceneObject& layer = AddCanvas(ui.overlay, "Debug", SortingOrder::kDebug).Object();
  auto& debug = ui.AddHost<UIDebug>();
  debug.m_uiRoot = AddRect(layer, "Entry");
  debug.m_debugBtn = TextButton(*debug.m_uiRoot, "Toggle", "Debug", Hue::Pink, At(Anchor::kTop, {0, 14}, {170, 76}));

  // The page lies outside the root, so that a level can still be loaded after a win has hidden the button.
  const DialogParts page = Dialog(layer, "DebugPage", "DEBUG", {.size = {1680, 760}, .hasActions = false});
  page.root.Get<Canvas>().SetOverrideSorting(false);
  // Hidden before the controls are added beneath it, so that they do not wake until the page is
  // first shown.
  debug.m_debugPanel = Hidden(page.root);
  page.close->onClick.Add(&debug, &UIDebug::TogglePage);
  // Leaves 360 free on the right for the level card, which is 340 wide, so a gap of 20 remains
  // between them.
  SceneObject& left = AddRect(page.body, "Controls", Fill({0, 0, 360, 0}));
  auto& controls = left.Add<UIDebugPlaying>();
  // Eleven buttons in four columns make three rows, 3 × 96 + 2 × 14 = 316 high, which just fits
  // the band of 320. One more button still fits; a thirteenth would start a fourth row and run
  // into the switches at 350.
  BuildButtons(controls, Grid(left, "Buttons", TopBand(10, 320), 4, kControlGap));
  BuildSwitches(controls, Row(left, "Switches", TopBand(350, 160), kControlGap));
  Label(left, "Keys", "Keys:  1 two survivors   6 revive card   7 / 8 league score   9 boosts", Caption(kSmall),
        BottomBand(10, 60));
  BuildLevels(Card(page.body, "Levels", Between(Anchor::kBottomRight, Anchor::kTopRight, {-340, 10, 0, 0})));

  auto& info = ui.AddHost<UIDebugInfo>();
  info.m_uiRoot = Plate(layer, "Info", At(Anchor::kTop, {230, -4}, {250, 56}));
  info.m_fpsTxt = Label(*info.m_uiRoot, "Rate", "", Plain(kSmall));
}
