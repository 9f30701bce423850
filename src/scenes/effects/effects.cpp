/*
 * Builds what flies or pops up over the screens: items that travel to the coin counters, floating
 * texts and icons, sliding texts and the tip. The moving pieces are templates, filled in by the
 * components that spawn them, and those components sit on hosts that stay active. BuildFlights
 * reads the coin targets, so it has to run after the screens that register them.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/sorting_orders.h"
#include "scenes/theme/theme.h"
#include "ui/effects/popup_msg.h"
#include "ui/effects/ui_fly_effect_comp.h"
#include "ui/effects/ui_flying_manager.h"

using namespace theme;

namespace {

constexpr Vec2 kTextSize{1100, 90};

// A bare point with an empty image: sprite and size are left to whatever spawns the item.
void BuildFlyingItem(SceneObject& item) {
  item.Rect().Set(Sized({0, 0}));
  item.Add<Image>(nullptr);
}

void BuildFloatingText(SceneObject& object) {
  auto& text = object.Add<UIFlyText>();
  text.m_uiItemRoot = object;
  text.cg = object.Add<CanvasGroup>();
  text.m_flyTxt = Label(object, "Text", "", Golden(kLarge), Sized(kTextSize));
}

// The icon spans -134 to -6 and the count starts at 10, so the pair keeps a gap of 16 around the
// middle. Left alignment holds that gap however long the number is.
void BuildFloatingIcon(SceneObject& object) {
  auto& icon = object.Add<UIFlyImg>();
  icon.m_uiItemRoot = object;
  icon.m_flyImg = Picture(object, "Icon", "", Centered({-70, 0}, {128, 128}));
  icon.m_flyTxt = Label(object, "Count", "", Golden(kTitle).Left(), Centered({210, 0}, {400, 100}));
}

void BuildSlidingText(SceneObject& object) {
  auto& sliding = object.Add<UIFlyTextHorizontal>();
  sliding.m_canvasGroup = object.Add<CanvasGroup>();
  sliding.m_textRect = Box(object, "Plate", "Kit/box", Sized(kTextSize + Vec2(0, 30)), kInk.WithAlpha(0.92F)).Object();
  sliding.m_text = Label(*sliding.m_textRect, "Text", "", Outlined(kLarge), Fill(Insets::Sides(30, 0)));
}

void BuildFlights(GameUI& ui) {
  SceneObject& layer = AddCanvas(ui.popups, "flyingObjParent", SortingOrder::kFlights).Object();

  auto& mover = AddRect(layer, "Items").Add<UICurveMove>();
  mover.m_num = 6;
  mover.m_interval = 0.05F;
  mover.m_duration = 0.7F;
  mover.m_range = 320;
  mover.curve = Ease::InSine;

  auto& effects = ui.AddHost<UIFlyEffectComp>();
  effects.flyComp = mover;
  effects.flyText = AddRect(layer, "Texts").Add<UIFlyingText>();
  effects.flyText->textPref = {"FloatingText", BuildFloatingText};
  // The target lists are copies taken at this moment, sorted with the topmost layer first. A
  // counter registered later would never be flown to.
  effects.posPrefab = {{UIFlyEffectType::Item, ui.CoinTargets(), ui.RaceCoinTargets(), {"Item", BuildFlyingItem}}};

  auto& manager = ui.AddHost<UIFlyingManager>();
  manager.m_flyParent = layer;
  manager.m_center = AddRect(ui.popups, "CenterPoint", Sized({0, 0}));
  manager.m_flyIconPrefab = {"FloatingIcon", BuildFloatingIcon};
  manager.m_flyTextHorizontal = {"SlidingText", BuildSlidingText};
  manager.m_textFlyHeight = 170;
  manager.m_iconFlyTime = 1;
}

void BuildTip(GameUI& ui) {
  // The tip moves from its parent's centre, which lies clear of the player's snake.
  SceneObject& anchor = AddRect(ui.overlay, "Tips", Centered({0, 200}, {0, 0}));
  // Only the plate is hidden; PopupMsg lives on a host outside it, and so stays active to show it
  // again.
  SceneObject& plate = Hidden(Box(anchor, "Tip", "Kit/box", Sized({1100, 120}), kInk.WithAlpha(0.92F)).Object());
  auto& tip = ui.AddHost<PopupMsg>();
  tip.canvasGroup = plate.Add<CanvasGroup>();
  tip.txtMsg = Label(plate, "Text", "", Plain(kLarge), Fill(Insets::Sides(36, 0)));
}

}  // namespace

void BuildEffects(GameUI& ui) {
  BuildFlights(ui);
  BuildTip(ui);
}
