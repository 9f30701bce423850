/*
 * Builds the map of rooms, the chest that pays out a room's reward and the preview of that chest,
 * and wires each to its panel component. The map receives a builder for its cells, while the chest
 * and the preview get a fixed set of cells at once. Motion is split in two: the panel classes name
 * the animator states, and the functions given here turn a state's progress `t`, from 0 to 1, into
 * a pose.
 */
#include "engine/draw/sprites.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "framework/game_consts.h"
#include "home/room/bag/item_widgets.h"
#include "home/room/rewards/ui_room_map.h"
#include "home/room/rewards/ui_room_reward.h"
#include "scenes/game_ui.h"
#include "scenes/room/room_parts.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"
#include "state/house/obj_house.h"

using namespace theme;

namespace {

// Shared by the chest and its preview, whose row limits it: four cells of 200 and three plus signs
// of 80 take 1040 of its 1060.
constexpr int kRewardCells = 4;

// Serves as the builder in the map's `m_itemPrefab`, so it sets up one bare object and leaves
// pictures and texts empty for UIRoomMapItem.
void BuildMapCell(SceneObject& object) {
  object.Rect().Set(Sized({1100, 330}));
  auto& cell = object.Add<UIRoomMapItem>();
  cell.m_uiItemRoot = object;
  cell.m_frameImg = Card(object, "Frame", Fill()).Get<Image>();

  SceneObject& picture = AddRect(object, "Picture", At(Anchor::kLeft, {34, 0}, {400, 260}));
  cell.m_sceneImg = Picture(picture, "Scene", "");
  cell.m_lock = Hidden(AddRect(picture, "Locked"));
  // A grey second copy of the scene lies over the coloured one, so hiding `m_lock` alone uncovers
  // the room in colour.
  cell.m_grayImg = Picture(*cell.m_lock, "Scene", "");
  cell.m_grayImg->SetGrey(true);
  LockCover(*cell.m_lock);
  const Place corner = At(Anchor::kTopRight, {20, 20}, {90, 90});
  // This badge and the next share one corner, so both start hidden and at most one can show
  // clearly.
  cell.m_vague = Hidden(Picture(picture, "InProgress", "Icons/hammer", corner).Object());
  cell.m_completed = Hidden(Picture(picture, "Completed", "Icons/check", corner).Object());

  cell.m_titleTxt = Label(object, "Area", "", Caption(kSmall).Left(), At(Anchor::kTopLeft, {480, -36}, {560, 50}));
  cell.m_name = Label(object, "Name", "", Inked(kTitle).Left(), At(Anchor::kTopLeft, {480, -84}, {560, 90}));
  // Ends at 480 + 310 = 790, while the buttons start at 1100 - 34 - 250 = 816, which leaves 26
  // between them.
  cell.m_slider = Bar(object, "Bar", Hue::Green, At(Anchor::kBottomLeft, {480, 62}, {310, 56}));
  // Hidden switches off the whole bar, not just the label, and returns the bar's object as the
  // label's parent.
  cell.m_sliderTxt = Label(Hidden(cell.m_slider->Object()), "Percent", "", Outlined(kSmall));
  const Place action = At(Anchor::kBottomRight, {-34, 30}, {250, 120});
  // "Visit" and "Stay" take the same place, so only one of them is meant to be seen at a time.
  cell.m_enterRoomBtn = TextButton(object, "Visit", "Visit", Hue::Blue, action);
  cell.m_enteredRoomBtn = TextButton(object, "Stay", "Stay", Hue::Green, action);
}

void BuildMap(GameUI& ui) {
  const DialogParts dialog = Dialog(ui.popups, "RoomMap", "ROOMS", {.size = {1240, 540}, .hasActions = false});
  auto& map = ui.AddPanel<UIRoomMap>(dialog.root);
  map.m_closeButton = dialog.close;
  map.m_crollRect = ScrollList(dialog.body, "Rooms", Fill());
  map.m_crollRectPosList = {1};
  map.m_itemParent = map.m_crollRect->Content();
  map.m_itemPrefab = {"Room", BuildMapCell};

  // Sits on the dialog's root, so one alpha fades everything in it. The animator is on the same
  // object, which keeps the reference held by its states valid.
  auto& group = dialog.root.Add<CanvasGroup>();
  map.m_Animator = dialog.root.Add<Animator>();
  map.m_Animator->AddState({UIRoomMap::kOpenState, 0.15F, false, [&group](float t) { group.SetAlpha(t); }});
  map.m_Animator->AddState({UIRoomMap::kCloseState, 0.15F, false, [&group](float t) { group.SetAlpha(1 - t); }});
}

Animator& BuildChestBox(SceneObject& parent, const Place& place) {
  Image& chest = Picture(parent, "Chest", "Icons/chest_gold", place);
  // Sets both sprite and angle on every call, so a state looks right whichever state ran before
  // it. The states copy this function, as the local one is gone once the builder returns.
  const auto pose = [&chest](bool open, float degrees) {
    chest.SetSprite(Art(open ? "Icons/chest_gold_open" : "Icons/chest_gold"));
    chest.Object().SetLocalRotation(degrees);
  };
  auto& animator = chest.Object().Add<Animator>();
  // One full sine turn starts and ends at 0 degrees, so the sway of up to 3 degrees can repeat
  // without a jump.
  animator.AddState({UIRoomReward::kClosedState, 1.6F, true, [=](float t) { pose(false, 3 * std::sin(t * 2 * kPi)); }});
  // The factor 1 - t lets the shake die out at 0 degrees, where the open state holds the chest.
  // The sprite changes past t = 0.5, after 0.35 seconds, when the angle is 14 * 0.5 * sin(12.5),
  // about -0.5 degrees, so the chest is almost upright.
  animator.AddState(
      {UIRoomReward::kOpeningState, 0.7F, false, [=](float t) { pose(t > 0.5F, 14 * (1 - t) * std::sin(t * 25)); }});
  animator.AddState({UIRoomReward::kOpenState, 1, true, [=](float) { pose(true, 0); }});
  return animator;
}

void BuildChest(GameUI& ui) {
  SceneObject& root = PanelRoot(ui.popups, "RoomChest");
  auto& chest = ui.AddPanel<UIRoomReward>(root);
  Dimmer(root);
  chest.m_openEffect = Shine(root, Centered({0, -90}, {900, 900}));
  chest.m_boxAnim = BuildChestBox(root, Centered({0, -90}, {400, 400}));
  chest.m_text = Label(root, "Prompt", "", Outlined(kTitle), Centered({0, -380}, {900, 100}));

  SceneObject& row = Row(root, "Items", Centered({0, 280}, {1100, 220}));
  for (int i = 0; i < kRewardCells; ++i) chest.m_items.emplace_back(BoxItemCell(row, "Item", Sized({220, 220})));
  // Clamping 2t - 1 keeps the row at nothing for the first half, 0.35 of 0.7 seconds. That matches
  // the moment when the chest's picture opens, if both states start together.
  const auto grow = [&row](float t) { row.SetLocalScale(Eased(Ease::OutBack, Clamp01(2 * t - 1))); };
  chest.m_flyReward = row.Add<Animator>();
  chest.m_flyReward->AddState({UIRoomReward::kShowItemsState, 0.7F, false, grow});

  // Both buttons fill the screen, so a tap anywhere counts. "Claim" is built later and lies on
  // top, so "Open" gets taps only while "Claim" is inactive.
  chest.m_openBtn = BareButton(root, "Open", "", Fill());
  chest.m_claimBtn = BareButton(root, "Claim", "", Fill());
}

/// The player's stars against the price of the whole room.
void BuildStarGoal(SceneObject& parent) {
  const IconText amount = Amount(parent, "Stars", "", At(Anchor::kBottom, {20, 0}, {280, 76}));
  auto& goal = amount.root.Add<UIRegionGetAward>();
  goal.m_itemId = GameConsts::Star;
  // Counts every decoration, bought or not: prices of 1, 2 and 3 give 6. The sum is taken once,
  // for the room that is current during the build.
  for (const auto& decoration : PlayerHouse().currentRoom->decorations) goal.count += decoration->UnlockNeedStar();
  goal.m_img = amount.icon;
  goal.m_rateTxt = amount.text;
  goal.m_tick = Picture(amount.root, "Reached", "Icons/check", At(Anchor::kRight, {64, 0}, {64, 64}));
}

void BuildChestPreview(GameUI& ui) {
  const DialogParts dialog =
      Dialog(ui.popups, "ChestPreview", "ROOM CHEST", {.size = {1180, 600}, .hasActions = false});
  auto& preview = ui.AddPanel<UIRewardTips>(dialog.root);
  preview.m_closeBtn = dialog.close;
  preview.m_rewardTipsTxt = Label(dialog.body, "Text", "", Inked(kNormal), TopBand(10, 70));
  SceneObject& items = Row(dialog.body, "Items", Sized({1060, 200}), 0);
  for (int i = 0; i < kRewardCells; ++i) {
    SceneObject& row = Row(items, "Reward", Sized({0, 200}), 0);
    // Replaces the zero width above with that of the content: 200 + 80 = 280 for a cell with its
    // plus sign.
    row.Get<RowLayout>().fit = Fit::Width;
    auto& item = row.Add<UIRewardTipsItem>();
    item.m_uiItemRoot = row;
    item.m_item = BoxItemCell(row, "Item", Sized({200, 200}));
    // Every row gets a plus sign, the last one too, and its item holds it so that it can be
    // switched off.
    item.m_addImg = Label(row, "Plus", "+", Caption(kTitle), Sized({80, 100})).Object();
    preview.m_items.emplace_back(item);
  }
  BuildStarGoal(dialog.body);
}

}  // namespace

// The player's house must already have a current room, because the preview's star goal reads it
// without a check.
void BuildRoomRewards(GameUI& ui) {
  BuildMap(ui);
  BuildChest(ui);
  BuildChestPreview(ui);
}
